#pragma once

#include "engine/render/meshes/mesh.h"

namespace atlas::engine {

/// For a renderer that builds its triangles for each camera: puts them into its mesh, or into a new
/// one while someone else, a copy of the renderer or a camera at work, still needs the old.
inline const std::shared_ptr<Mesh>& Refill(std::shared_ptr<Mesh>& mesh, MeshData data) {
    if (mesh.use_count() != 1) mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(data));
    return mesh;
}

}  // namespace atlas::engine
