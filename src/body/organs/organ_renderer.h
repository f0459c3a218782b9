#pragma once

#include "engine/render/renderer.h"

namespace atlas {

/// An organ's mesh, drawn with fewer triangles where the organ looks small. Without a GPU every
/// triangle costs, however few pixels it covers, and an organ in a whole-body view covers few.
/// Both levels have the same vertices, so the baked picture and the looks fit either.
class OrganRenderer : public engine::MeshRenderer {
public:
    OrganRenderer(const std::shared_ptr<engine::Mesh>& mesh,
                  std::shared_ptr<engine::Material> material);

    /// The lighter level, in the same slots.
    const std::shared_ptr<engine::Mesh>& CoarseMesh() const { return m_Coarse; }

    Geometry GeometryFor(const engine::Camera& camera) override;

private:
    std::shared_ptr<engine::Mesh> m_Coarse;
};

}  // namespace atlas
