#pragma once

#include <vector>

#include "engine/media/model.h"
#include "engine/media/picture.h"

namespace atlas::content::organs {

/// A mesh in world pose, with normals and vertex colours, and the picture on its unwrap.
struct Sitter {
    std::shared_ptr<const engine::MeshData> mesh;
    engine::Picture colours;
    /// Laid over the colours, unless it is empty.
    engine::Picture paint;
};

/// The part `view` of the sitters, from the front and lit, on a clear ground.
engine::Picture Likeness(const std::vector<Sitter>& sitters, const engine::Rect& view,
                         engine::IVec2 size);

/// The same with the sitters filling a square.
engine::Picture Portrait(const std::vector<Sitter>& sitters, int side = 160);
/// The same picture, greyer and darker.
engine::Picture Muted(engine::Picture portrait);

}  // namespace atlas::content::organs
