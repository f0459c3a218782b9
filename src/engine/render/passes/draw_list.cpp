/*
 * Gathers what a camera is to draw, sorts it, and issues it with neighbours joined into fewer
 * calls. The constructor works out the view's planes first, as renderers and queued draws are
 * tested against them, and sorts last, because the order holds pointers into the item list.
 * DrawBatched looks only at adjacent items, so how much it can join depends on that order. Equal
 * meshes become instances, while small different ones are merged into a mesh kept in a cache
 * between frames.
 */
#include "engine/render/passes/draw_list.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "engine/core/lifetime/statics.h"
#include "engine/render/gpu/device.h"
#include "engine/render/meshes/lod_group.h"

namespace atlas::engine::passes {
namespace {

// Hides every renderer of a group and then frees those of the chosen level, so one that serves in
// several levels shows whenever the chosen level has it. With no level chosen the whole group
// stays hidden. For a renderer in two groups, the group visited later decides.
std::unordered_set<const Renderer*> HiddenByLevel(const Camera& camera) {
    std::unordered_set<const Renderer*> hidden;
    for (const auto& [serial, group] : LiveSet<LodGroup>::All()) {
        for (const LodGroup::Level& level : group->Levels()) {
            for (const Ref<Renderer>& renderer : level.renderers) hidden.insert(renderer.Get());
        }
        if (const auto level = group->LevelFor(camera)) {
            for (const Ref<Renderer>& renderer : group->Levels()[*level].renderers) {
                hidden.erase(renderer.Get());
            }
        }
    }
    return hidden;
}

bool IsOpaque(const DrawItem* item) {
    return item->queue <= render_queue::kLastOpaque;
}

bool DrawsBefore(const DrawItem* a, const DrawItem* b) {
    if (a->queue != b->queue) return a->queue < b->queue;
    // The queues are equal here, so asking about one item is enough. Transparent items go farthest
    // first, so that nearer ones blend over them.
    if (!IsOpaque(a)) return a->distance > b->distance;
    // Opaque items sort by what batching compares, not by distance, so that those that can join
    // become neighbours. The coat leads, which puts the extra materials of all meshes after the
    // plain ones of the same queue.
    const auto key = [](const DrawItem& item) {
        return std::tuple(item.coat, item.material ? item.material->Serial() : 0,
                          item.mesh ? item.mesh->Serial() : 0, item.slot, item.mirrored);
    };
    return key(*a) < key(*b);
}

/// Whether `other` agrees with every value of `block` that cannot differ between instances.
bool UniformsAgree(const PropertyBlock& block, const PropertyBlock& other, const Shader& shader) {
    // Looks one way only: a value that just `other` has goes unnoticed, so callers ask both ways
    // round.
    return std::ranges::all_of(block.Entries(), [&](const PropertyBlock::Entry& entry) {
        if (std::ranges::count(shader.Instanced(), entry.id, &Shader::Property::id)) return true;
        const PropertyBlock::Value* value = other.Find(entry.id);
        return value && *value == entry.value;
    });
}

/// The renderer's limit for the material, if it has one that fits the mesh.
std::shared_ptr<const std::vector<std::uint32_t>> TrianglesFor(const Renderer& renderer, int slot,
                                                               const Mesh& mesh) {
    auto triangles = renderer.Triangles(slot);
    // Null means no limit, so a list that points past the vertices is dropped and the slot is
    // drawn as if the renderer had given none. With 100 vertices, index 99 fits and 100 does not.
    // The empty list is let through, since it has no maximum and means that nothing is drawn.
    if (triangles && !triangles->empty() &&
        std::ranges::max(*triangles) >= mesh.Data().positions.size()) {
        return nullptr;
    }
    return triangles;
}

/// The triangles of the mesh's indices from `begin` to `end` whose clusters are `seen`, in their
/// order.
std::shared_ptr<const std::vector<std::uint32_t>> SeenTriangles(const Mesh& mesh,
                                                                const std::vector<bool>& seen,
                                                                std::size_t begin,
                                                                std::size_t end) {
    const std::vector<std::uint32_t>& indices = mesh.Data().indices;
    const std::vector<std::uint16_t>& clusters = mesh.GetClusters().of_triangle;
    auto triangles = std::make_shared<std::vector<std::uint32_t>>();
    triangles->reserve(end - begin);
    // Triangles are numbered from the start of the index array, as the clusters number them. A
    // slot from 6 to 12 covers triangles 2 and 3.
    for (std::size_t at = begin - begin % 3; at + 3 <= end; at += 3) {
        if (seen[clusters[at / 3]]) {
            const auto first = indices.begin() + static_cast<std::ptrdiff_t>(at);
            triangles->insert(triangles->end(), first, first + 3);
        }
    }
    return triangles;
}

bool CanJoin(const DrawItem& a, const DrawItem& b) {
    // Only `b` is tested for a renderer: `a` must already be known to have one, as its block is
    // read below. Items with their own triangle lists stay apart because an instanced call draws
    // the same triangles for each instance.
    if (!b.renderer || a.mesh != b.mesh || a.material != b.material || a.slot != b.slot ||
        a.mirrored != b.mirrored || a.triangles || b.triangles) {
        return false;
    }
    const Shader& shader = *a.material->GetShader();
    return UniformsAgree(a.renderer->Block(), b.renderer->Block(), shader) &&
           UniformsAgree(b.renderer->Block(), a.renderer->Block(), shader);
}

/// Meshes larger than this are drawn by themselves: a merged copy would cost more to make than the
/// call that it saves.
constexpr std::size_t kMostMergedVertices = 4096;

bool SameAttributes(const MeshData& a, const MeshData& b) {
    // An attribute that only one of them has would come out shorter than the merged positions, and
    // the mesh would refuse the data.
    return a.normals.empty() == b.normals.empty() && a.uvs.empty() == b.uvs.empty() &&
           a.uvs2.empty() == b.uvs2.empty() && a.colors.empty() == b.colors.empty();
}

/// Whether the two materials give the shader the same values, but for its instanced properties.
bool ValuesAgree(const Material& a, const Material& b) {
    // The instanced properties are read from one shader for both, so the materials must share it.
    // CanMerge checks that first.
    const Shader& shader = *a.GetShader();
    const auto agree = [&](const Material& one, const Material& other) {
        return std::ranges::all_of(one.Values().Entries(), [&](const PropertyBlock::Entry& entry) {
            if (std::ranges::count(shader.Instanced(), entry.id, &Shader::Property::id))
                return true;
            const PropertyBlock::Value* value = other.Find(entry.id);
            return value && *value == entry.value;
        });
    };
    return agree(a, b) && agree(b, a);
}

/// Whether `b` draws as `a` does but over another small mesh, with nothing but the shader's
/// instanced properties to tell them apart, so that one call over both meshes gives the same
/// picture as a call for each.
bool CanMerge(const DrawItem& a, const DrawItem& b) {
    // The model matrices must be exactly equal, so this serves meshes that stand in the very same
    // place, such as the parts of one object.
    if (!a.renderer || !b.renderer || a.triangles || b.triangles || a.mirrored != b.mirrored ||
        a.model != b.model) {
        return false;
    }
    const Material& first = *a.material;
    const Material& second = *b.material;
    if (first.GetShader() != second.GetShader() || first.Keywords() != second.Keywords() ||
        first.State() != second.State()) {
        return false;
    }
    const MeshData& one = a.mesh->Data();
    const MeshData& other = b.mesh->Data();
    // Counts all the vertices even if only one slot is drawn, because the merged copy takes them
    // all.
    if (one.positions.size() > kMostMergedVertices ||
        other.positions.size() > kMostMergedVertices || !SameAttributes(one, other)) {
        return false;
    }
    const Shader& shader = *first.GetShader();
    return (&first == &second || ValuesAgree(first, second)) &&
           UniformsAgree(a.renderer->Block(), b.renderer->Block(), shader) &&
           UniformsAgree(b.renderer->Block(), a.renderer->Block(), shader);
}

/// The triangles of each item's slot, or of its whole mesh, over all their vertices in turn.
struct Merged {
    // Held, not just pointed to, so that the address of a part cannot pass to other data while the
    // entry is compared by it.
    std::vector<std::shared_ptr<const MeshData>> parts;
    std::vector<int> slots;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    // How many vertices each part brought, in the order of the parts, so that the merged draw can
    // tell them apart.
    std::vector<std::size_t> vertices;
    std::int64_t used = 0;
};

/// Those drawn in this frame or the last, most of them the same meshes again and again, up to
/// this many.
constexpr std::size_t kMostMerged = 64;
Static<std::vector<Merged>> g_merged;

// A slot that the mesh does not have becomes -1, which stands for the whole mesh, so equal draws
// compare equal in the cache.
int SlotDrawn(const DrawItem& item) {
    return item.slot >= 0 && item.slot < item.mesh->SlotCount() ? item.slot : -1;
}

// Finds the merged mesh for a run of items, or makes it. The result refers into the cache, which a
// later call may grow or rewrite, so it has to be used before the next call.
const Merged& MergedOf(DrawItems items) {
    const std::int64_t frame = FramesDrawn();
    std::vector<Merged>& all = *g_merged;
    const auto same = [&](const Merged& merged) {
        if (merged.parts.size() != items.size()) return false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Comparing pointers is enough, as mesh data is replaced and not changed in place.
            if (merged.parts[i] != items[i]->mesh->SharedData() ||
                merged.slots[i] != SlotDrawn(*items[i])) {
                return false;
            }
        }
        return true;
    };
    if (const auto found = std::ranges::find_if(all, same); found != all.end()) {
        found->used = frame;
        return *found;
    }

    // One that has not been drawn for a frame lends its mesh, and its buffers on the GPU.
    auto stale =
        std::ranges::find_if(all, [&](const Merged& merged) { return merged.used < frame - 1; });
    // Drawing outside the frames, which do not count, reuses the longest unused.
    if (stale == all.end() && all.size() >= kMostMerged)
        stale = std::ranges::min_element(all, {}, &Merged::used);
    // The cache grows only when no entry is idle and there is room. In frame 10 an entry last used
    // in frame 8 is taken over, while one from frame 9 is kept.
    if (stale == all.end()) stale = all.insert(all.end(), Merged());
    Merged& merged = *stale;
    merged.parts.clear();
    merged.slots.clear();
    merged.vertices.clear();
    merged.used = frame;
    MeshData data;
    for (const DrawItem* item : items) {
        const MeshData& part = item->mesh->Data();
        const int slot = SlotDrawn(*item);
        merged.parts.push_back(item->mesh->SharedData());
        merged.slots.push_back(slot);
        merged.vertices.push_back(part.positions.size());
        // Read before this part's positions are added. After a first part of 24 vertices, index 0
        // of the second becomes 24.
        const auto base = static_cast<std::uint32_t>(data.positions.size());
        const std::size_t begin = slot < 0 ? 0 : part.SlotBegin(slot);
        const std::size_t end = slot < 0 ? part.indices.size() : part.SlotEnd(slot);
        for (std::size_t i = begin; i < end; ++i) data.indices.push_back(base + part.indices[i]);
        const auto append = [](auto& into, const auto& from) {
            into.insert(into.end(), from.begin(), from.end());
        };
        append(data.positions, part.positions);
        append(data.normals, part.normals);
        append(data.uvs, part.uvs);
        append(data.uvs2, part.uvs2);
        append(data.colors, part.colors);
    }
    merged.mesh->SetData(std::move(data));
    return merged;
}

}  // namespace

// The replacement is held without ownership, through an empty owner, so the caller has to keep
// that material alive for as long as the list is in use.
DrawList::DrawList(Camera& camera, const Material* replacement)
    : m_eye(camera.Object().Position()), m_replacement(std::shared_ptr<void>(), replacement) {
    // Transposed so that indexing gives rows. A point lies within an axis when its clip coordinate
    // is between -w and w, and each side of that is one plane whose dot product with the point
    // must not be negative. The planes are not normalised, as only the sign is used.
    const Mat4 rows = glm::transpose(camera.ProjectionMatrix() * camera.ViewMatrix());
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[2 * axis] = rows[3] + rows[axis];
        m_planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    AddRenderers(camera);
    AddQueued(camera);
    // A custom draw brings its own function and no material, so a replacement would have nothing
    // to replace.
    if (!replacement) AddCustom(camera);
    Sort();
}

void DrawList::AddRenderers(const Camera& camera) {
    const auto hidden = HiddenByLevel(camera);
    m_items.reserve(LiveSet<Renderer>::All().size());
    for (const auto& [serial, renderer] : LiveSet<Renderer>::All()) {
        if (!camera.Sees(renderer->Object().Layer()) || hidden.contains(renderer)) continue;
        const Bounds bounds = renderer->WorldBounds();
        // Tested before the geometry is asked for, since some renderers build theirs anew for each
        // camera.
        if (!InView(bounds)) continue;
        const Renderer::Geometry geometry = renderer->GeometryFor(camera);
        if (!geometry.mesh) continue;
        const Mesh& mesh = *geometry.mesh;
        const std::optional<std::vector<bool>> seen = ClustersInView(mesh, geometry.model, bounds);

        const int slots = mesh.SlotCount();
        // Materials beyond the mesh's slots are further coats over the whole mesh. With 2 slots
        // and 4 materials, the items have slots 0, 1, -1 and -1 and coats 0, 0, 1 and 2.
        for (int i = 0; i < renderer->MaterialCount(); ++i) {
            auto material = renderer->SharedMaterial(i);
            if (!material) continue;
            auto triangles = TrianglesFor(*renderer, i, mesh);
            // A limit set by the renderer takes precedence, and clusters are then not used for
            // that material.
            if (!triangles && seen) {
                const bool own = i < slots;
                triangles =
                    SeenTriangles(mesh, *seen, own ? mesh.Data().SlotBegin(i) : 0,
                                  own ? mesh.Data().SlotEnd(i) : mesh.Data().indices.size());
            }
            if (triangles && triangles->empty()) continue;
            // A negative determinant means that the model turns the winding round: a scale of (-1,
            // 1, 1) does, (-1, -1, 1) does not.
            Add({.mesh = geometry.mesh,
                 .material = std::move(material),
                 .slot = i < slots ? i : -1,
                 .coat = std::max(i + 1 - slots, 0),
                 .bounds = bounds,
                 .renderer = renderer,
                 .model = geometry.model,
                 .mirrored = glm::determinant(glm::mat3(geometry.model)) < 0,
                 .triangles = std::move(triangles)});
        }
    }
}

void DrawList::AddQueued(Camera& camera) {
    // Stands in for a draw that names no camera, so that such a draw matches each camera that
    // asks.
    const Ref<Camera> self = camera;
    for (const auto& draw : QueuedDraws()) {
        if (draw->camera.value_or(self) == self && camera.Sees(draw->layer) &&
            InView(*draw->bounds)) {
            Add({.mesh = draw->mesh,
                 .material = draw->material,
                 .slot = draw->slot,
                 .bounds = *draw->bounds,
                 .queued = draw});
        }
    }
    // This camera's own draws leave the queue even if their layer or bounds kept them out. Those
    // for every camera stay, as others may still need them.
    std::erase_if(QueuedDraws(),
                  [&](const auto& draw) { return draw->camera && *draw->camera == self; });
}

void DrawList::AddCustom(Camera& camera) {
    std::vector<CustomDraw> draws;
    Guarded([&] { FrameHooks().in_scene.Fire(camera, draws); });
    for (CustomDraw& draw : draws) {
        // A distance that is not a number would break the ordering that the sort relies on.
        if (!draw.draw || !IsFinite(draw.position)) continue;
        // Goes past Add, which reads the queue from a material that this item does not have.
        m_items.push_back({.queue = draw.queue,
                           .distance = Distance(m_eye, draw.position),
                           .custom = std::move(draw.draw)});
    }
}

void DrawList::Add(DrawItem item) {
    // Set before the queue is read, so that the item sorts by the replacement's queue and not its
    // own.
    if (m_replacement) item.material = m_replacement;
    item.queue = item.material->Queue();
    item.distance = Distance(m_eye, item.bounds.Center());
    m_items.push_back(std::move(item));
}

std::optional<std::vector<bool>> DrawList::ClustersInView(const Mesh& mesh, const Mat4& model,
                                                          const Bounds& bounds) const {
    const auto inside = [&](const Vec4& plane) {
        return glm::dot(plane, Vec4(bounds.Center(), 1)) -
                   glm::dot(glm::abs(Vec3(plane)), bounds.Size() * 0.5f) >=
               0;
    };
    // When the whole box is inside, no cluster can be out of view, so none are made or tested.
    // Returning nothing also leaves the item without a triangle list, which would keep it from
    // being batched.
    if (std::ranges::all_of(m_planes, inside)) return std::nullopt;
    const Mesh::Clusters& clusters = mesh.GetClusters();
    if (clusters.bounds.empty()) return std::nullopt;
    std::vector<bool> seen(clusters.bounds.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        seen[i] = InView(clusters.bounds[i].Transformed(model));
    }
    if (std::ranges::all_of(seen, std::identity())) return std::nullopt;
    return seen;
}

// Asks of each plane whether the box's farthest reach towards the inside gets there. For the plane
// (1, 0, 0, 5), a centre at x = -6 with a half size of 2 gives -6 + 5 + 2 = 1 and passes; a half
// size of 0.5 gives -0.5 and fails. A large box near a corner may pass unseen, which costs a draw
// but loses none.
bool DrawList::InView(const Bounds& bounds) const {
    if (bounds.Empty()) return false;
    const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
    return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
        return glm::dot(plane, Vec4(center, 1)) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

// Nothing may be added to the items after this, as growing the list would leave the pointers
// dangling. The sort is stable, so items that compare equal keep the order in which they were
// gathered.
void DrawList::Sort() {
    m_order.reserve(m_items.size());
    for (const DrawItem& item : m_items) m_order.push_back(&item);
    std::ranges::stable_sort(m_order, DrawsBefore);
    // The queue is the first sort key, so the opaque items are all at the front and their count is
    // also where the others begin.
    m_opaqueCount = std::ranges::count_if(m_order, IsOpaque);
}

void DrawBatched(const DrawPass& pass, DrawItems items, const DrawOptions& common) {
    std::vector<DrawPass::Instance> instances;
    std::vector<const Material*> materials;
    for (std::size_t next = 0; next < items.size();) {
        const DrawItem& item = *items[next++];
        if (item.custom) {
            Guarded([&] { item.custom(pass); });
            continue;
        }

        DrawOptions options = common;
        options.slot = item.slot;
        // A state given by the caller overrides the material's, except for culling, which still
        // follows each item's own material.
        if (options.state) options.state->cull = item.material->State().cull;
        if (item.queued) {
            options.block = &item.queued->block;
            pass.DrawInstanced(*item.mesh, *item.material, item.queued->models, options);
            continue;
        }

        options.block = &item.renderer->Block();
        if (item.triangles) {
            pass.DrawTriangles(*item.mesh, *item.triangles, *item.material, item.model, options);
            continue;
        }
        instances.assign(1, {&item.model, options.block});
        materials.assign(1, item.material.get());
        std::size_t last = next - 1;
        // Stops at once if the next item could be an instance of the same mesh, which needs no
        // merged copy. Otherwise the run grows as long as each newcomer matches both its neighbour
        // and the first item.
        while (next < items.size() && !CanJoin(*items[last], *items[next]) &&
               CanMerge(*items[last], *items[next]) && CanMerge(item, *items[next])) {
            instances.push_back({&items[next]->model, &items[next]->renderer->Block()});
            materials.push_back(items[next]->material.get());
            last = next++;
        }
        if (instances.size() > 1) {
            // The run ends just before `next`. Three items from index 4 leave `next` at 7, and 7 -
            // 3 leads back to 4.
            const Merged& merged =
                MergedOf(items.subspan(next - instances.size(), instances.size()));
            if (gpu::Device* device = gpu::Device::Current()) {
                // The merged mesh holds only the triangles of the slots wanted, so all of it is
                // drawn.
                options.slot = -1;
                device->DrawMerged(pass, *merged.mesh, materials, instances, merged.vertices,
                                   options);
            }
            continue;
        }
        // Reached only when nothing was merged. An item that nothing joins is drawn here too, as a
        // batch of one.
        for (; next < items.size() && CanJoin(item, *items[next]); ++next) {
            instances.push_back({&items[next]->model, &items[next]->renderer->Block()});
        }
        pass.DrawBatch(*item.mesh, *item.material, instances, options);
    }
}

}  // namespace atlas::engine::passes
