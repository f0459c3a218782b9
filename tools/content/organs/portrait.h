#pragma once

#include <vector>

#include "engine/media/model.h"
#include "engine/media/picture.h"

namespace atlas::content::organs {

/// A mesh in world pose, with normals and vertex colours, and the picture on its unwrap.
struct Sitter {
    std::shared_ptr<const MeshData> mesh;
    Picture colours;
};

/// The sitters from the front, lit, filling a clear square.
Picture Portrait(const std::vector<Sitter>& sitters);
/// The same picture, greyer and darker.
Picture Muted(Picture portrait);

}  // namespace atlas::content::organs
