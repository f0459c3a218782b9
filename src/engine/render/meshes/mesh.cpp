/*
 * Keeps triangles in memory, checked before a mesh takes them over. The constructors and SetData
 * all end in Adopt, which swaps the data and drops or marks stale what was derived from it.
 * Clusters are made only when asked for, and Of keeps a table so that the same data gives the same
 * mesh while that mesh lives.
 */
#include "engine/render/meshes/mesh.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <mutex>

#include "engine/core/lifetime/statics.h"
#include "engine/core/redraw.h"
#include "engine/render/gpu/device.h"
#include "engine/scene/resources.h"

namespace atlas::engine {
namespace {

constexpr int kSphereSegments = 32;
constexpr std::size_t kClusterTriangles = 512;
/// Culling fewer costs more than it saves.
constexpr std::size_t kFewestClusters = 8;

// Counted up before use, so the first mesh gets 1 and 0 stays free for the draw order, which uses
// it for an item without a mesh.
std::atomic<std::uint64_t> g_lastSerial;

void Validate(const MeshData& data) {
    const std::size_t count = data.positions.size();
    for (std::size_t size :
         {data.normals.size(), data.uvs.size(), data.uvs2.size(), data.colors.size()}) {
        // An empty attribute passes, as the mesh simply lacks it. One that is present needs a
        // value for each vertex.
        if (size != 0 && size != count) {
            throw std::invalid_argument("a mesh's attributes differ in length");
        }
    }
    if (std::ranges::any_of(data.indices, [&](std::uint32_t index) { return index >= count; })) {
        throw std::invalid_argument("a mesh's index is beyond its vertices");
    }
    for (int slot = 0; slot < data.SlotCount(); ++slot) {
        if (data.SlotBegin(slot) > data.SlotEnd(slot)) {
            throw std::invalid_argument("a mesh's slots are out of order");
        }
    }
}

/// A unit square whose front is towards `normal`, `lift` away from the origin that way.
void AddFace(MeshData& data, Vec3 normal, Vec3 up, float lift) {
    const Vec3 right = glm::cross(normal, up);
    // Taken before the corners are added, so that a box's second face refers to vertices 4 to 7.
    const std::uint32_t first = data.positions.size();
    for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        data.positions.push_back(normal * lift + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
        data.normals.push_back(normal);
        data.uvs.push_back(uv);
    }
    // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way round, so
    // the face has a single front.
    for (std::uint32_t corner : {0, 1, 2, 2, 3, 0}) data.indices.push_back(first + corner);
}

struct Shapes {
    Shapes() {
        MeshData square, box;
        AddFace(square, -kForward, kUp, 0);
        for (Vec3 side : {kRight, -kRight, kForward, -kForward}) AddFace(box, side, kUp, 0.5f);
        // The lids need another up: theirs is parallel to kUp, and the cross product in AddFace
        // would be zero.
        for (Vec3 lid : {kUp, -kUp}) AddFace(box, lid, kForward, 0.5f);
        quad = std::make_shared<Mesh>(std::move(square));
        cube = std::make_shared<Mesh>(std::move(box));
    }

    std::shared_ptr<Mesh> quad, cube;
    std::shared_ptr<Mesh> sphere = std::make_shared<Mesh>(SphereData(kSphereSegments));
};
Static<Shapes> g_shapes;

// Goes depth first and takes a node's own mesh before any of its children's. Null when the whole
// branch has none.
std::shared_ptr<const MeshData> FirstMesh(const ModelNode& node) {
    if (node.mesh) return node.mesh;
    for (const ModelNode& child : node.children) {
        if (auto found = FirstMesh(child)) return found;
    }
    return nullptr;
}

/// Halves `triangles` across their longest side until each part is small enough for a cluster.
void Cluster(const MeshData& data, const std::vector<Vec3>& middles,
             std::span<std::uint32_t> triangles, Mesh::Clusters& clusters) {
    if (triangles.size() <= kClusterTriangles) {
        // The number is read before the box is added, so it is the index of that new box.
        const auto cluster = static_cast<std::uint16_t>(clusters.bounds.size());
        Bounds& bounds = clusters.bounds.emplace_back();
        for (const std::uint32_t triangle : triangles) {
            clusters.of_triangle[triangle] = cluster;
            for (int corner = 0; corner < 3; ++corner) {
                // Encloses whole corners, not the middles used for splitting, so that no part of a
                // triangle sticks out of its cluster's box.
                bounds.Enclose(data.positions[data.indices[3 * triangle + corner]]);
            }
        }
        return;
    }
    Bounds around;
    for (const std::uint32_t triangle : triangles) around.Enclose(middles[triangle]);
    const Vec3 size = around.Size();
    const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    const auto half = triangles.begin() + triangles.size() / 2;
    // Only the two sides of the median matter, so a full sort is not needed. Splitting by count
    // rather than by place ends the recursion even if all the middles coincide: 4096 triangles
    // become 2048, 1024, then 512, giving eight clusters.
    std::ranges::nth_element(triangles, half, {},
                             [&](std::uint32_t triangle) { return middles[triangle][axis]; });
    Cluster(data, middles, triangles.first(triangles.size() / 2), clusters);
    Cluster(data, middles, triangles.subspan(triangles.size() / 2), clusters);
}

}  // namespace

Mesh::Mesh() : Mesh(MeshData()) {}

Mesh::Mesh(MeshData data) : Mesh(std::make_shared<const MeshData>(std::move(data))) {}

Mesh::Mesh(std::shared_ptr<const MeshData> data) : m_serial(++g_lastSerial) {
    if (!data) throw std::invalid_argument("a mesh needs data");
    Adopt(std::move(data));
}

void Mesh::SetData(MeshData data) {
    Adopt(std::make_shared<const MeshData>(std::move(data)));
    Redraw::Request();
}

void Mesh::Adopt(std::shared_ptr<const MeshData> data) {
    // Comes first, so that a throw leaves the mesh with its old data, bounds and clusters.
    Validate(*data);
    m_data = std::move(data);
    m_bounds = m_data->ComputeBounds();
    m_clusters.reset();
    if (m_buffers) m_buffers->stale = true;
}

const Mesh::Clusters& Mesh::GetClusters() const {
    if (m_clusters) return *m_clusters;
    // Filled in before the early return, so that an empty result is remembered too and is not
    // worked out at each call.
    m_clusters.emplace();
    const MeshData& data = *m_data;
    const std::size_t count = data.TriangleCount();
    // Below 4096 triangles nothing is split. A part is halved only above 512, so no cluster has
    // fewer than 256 triangles and there are at most 2 * count / 512 of them, which has to fit the
    // 16-bit cluster numbers.
    if (count < kFewestClusters * kClusterTriangles ||
        2 * count / kClusterTriangles >= std::numeric_limits<std::uint16_t>::max()) {
        return *m_clusters;
    }
    std::vector<Vec3> middles(count);
    std::vector<std::uint32_t> triangles(count);
    for (std::uint32_t triangle = 0; triangle < count; ++triangle) {
        triangles[triangle] = triangle;
        for (int corner = 0; corner < 3; ++corner) {
            middles[triangle] += data.positions[data.indices[3 * triangle + corner]] / 3.0f;
        }
    }
    m_clusters->of_triangle.resize(count);
    Cluster(data, middles, triangles, *m_clusters);
    return *m_clusters;
}

std::shared_ptr<Mesh> Mesh::Of(const std::shared_ptr<const MeshData>& data) {
    // Holds nothing alive, so it needs no reset; locked because workers preload meshes.
    static std::mutex mutex;
    static std::map<const MeshData*, std::weak_ptr<Mesh>> known;
    const std::lock_guard lock(mutex);
    std::weak_ptr<Mesh>& entry = known[data.get()];
    std::shared_ptr<Mesh> mesh = entry.lock();
    // The table goes by address, but a mesh found there may have been given other data by SetData
    // since. It then no longer stands for this data and a new one takes its entry.
    if (mesh && mesh->SharedData() == data) return mesh;
    entry = mesh = std::make_shared<Mesh>(data);
    // Swept only when a mesh is added. The new entry survives because the local pointer already
    // holds its mesh.
    std::erase_if(known, [](const auto& other) { return other.second.expired(); });
    return mesh;
}

std::shared_ptr<Mesh> Mesh::LoadResource(const std::string& path) {
    const auto model = Resources::Load<Model>(path);
    const auto data = model ? FirstMesh(model->root) : nullptr;
    return data ? Of(data) : nullptr;
}

std::shared_ptr<Mesh> Mesh::Quad() {
    return g_shapes->quad;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    return g_shapes->cube;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
    return g_shapes->sphere;
}

MeshData SphereData(int segments) {
    const std::uint32_t columns = std::max(segments, 3), rows = std::max(segments / 2, 2);
    MeshData data;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        // One column more than there are segments: the last lies on the first but has a u of 1, so
        // the texture does not run backwards across the seam. With 32 segments that makes 33 by 17
        // vertices.
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vec2 uv(float(column) / columns, float(row) / rows);
            const float around = 2 * kPi * uv.x, radius = std::sin(kPi * uv.y);
            const Vec3 normal(-radius * std::sin(around), -std::cos(kPi * uv.y),
                              radius * std::cos(around));
            data.positions.push_back(normal * 0.5f);
            data.normals.push_back(normal);
            data.uvs.push_back(uv);
            if (row == rows || column == columns) continue;
            const std::uint32_t at = row * (columns + 1) + column, above = at + columns + 1;
            // At a pole a whole row of vertices falls on one point, so one triangle of each square
            // there would have no area and is left out. With 32 segments, 16 rows give 32 * (15 +
            // 15) = 960 triangles.
            if (row + 1 < rows) data.indices.insert(data.indices.end(), {at, above, above + 1});
            if (row > 0) data.indices.insert(data.indices.end(), {above + 1, at + 1, at});
        }
    }
    return data;
}

}  // namespace atlas::engine
