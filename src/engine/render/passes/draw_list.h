#pragma once

#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/passes/frame_state.h"
#include "engine/render/renderer.h"

namespace atlas::engine::passes {

/// One material over one mesh, or a custom draw.
struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    int slot = -1;
    /// 0, or which surplus material of its renderer this is, from 1.
    int coat = 0;
    int queue = 0;
    /// From the camera.
    float distance = 0;
    Bounds bounds;

    // One of these three is set.
    const Renderer* renderer = nullptr;
    std::shared_ptr<const QueuedDraw> queued;
    std::function<void(const DrawPass&)> custom;

    // For a renderer.
    Mat4 model{1};
    bool mirrored = false;
    /// In place of the slot or the mesh: the renderer's limit for the material, or those of a
    /// large mesh that are in view.
    std::shared_ptr<const std::vector<std::uint32_t>> triangles;
};

using DrawItems = std::span<const DrawItem* const>;

/// All that one rendering of a camera shows, in the order of drawing.
class DrawList {
public:
    /// Takes the draws that were queued for this camera alone off the queue.
    DrawList(Camera& camera, const Material* replacement);
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    DrawItems All() const { return m_order; }
    DrawItems Opaque() const { return All().first(m_opaqueCount); }
    DrawItems Transparent() const { return All().subspan(m_opaqueCount); }

private:
    void AddRenderers(const Camera& camera);
    void AddQueued(Camera& camera);
    void AddCustom(Camera& camera);
    /// Fills in what follows from the item's material and bounds.
    void Add(DrawItem item);
    bool InView(const Bounds& bounds) const;
    /// Which clusters of a large mesh that reaches out of view are in it; none for a mesh that
    /// is small or wholly in view, which is drawn whole.
    std::optional<std::vector<bool>> ClustersInView(const Mesh& mesh, const Mat4& model,
                                                    const Bounds& bounds) const;
    void Sort();

    Vec3 m_eye;
    /// Their fronts face the inside of the view.
    std::array<Vec4, 6> m_planes;
    std::shared_ptr<const Material> m_replacement;
    std::vector<DrawItem> m_items;
    std::vector<const DrawItem*> m_order;
    std::size_t m_opaqueCount = 0;
};

/// Draws the items in order, neighbours that can be batched in one call. `common` gives every draw
/// its clip, silhouette flag and state, except that each material keeps its own cull mode.
void DrawBatched(const DrawPass& pass, DrawItems items, const DrawOptions& common = {});

}  // namespace atlas::engine::passes
