/*
 * Prepares a mesh once so that the triangles under a dab can be found quickly. The constructor
 * copies the mesh, widens its unwrap with skirts, sorts the triangles into a tree of boxes and
 * rewrites the index list in tree order. Within then walks the nodes from front to back, skipping
 * whole subtrees outside the projector's cube, and gathers indices, source faces and the scale of
 * the dab in paint pixels. Nodes, indices and m_faces all rely on that one triangle order.
 */
#include "records/paint_surface.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "records/dab.h"

namespace atlas {
namespace {

/// In paint pixels: bilinear filtering reaches one pixel along both axes at once.
constexpr float kSkirtWidth = 1.5f;
constexpr std::size_t kLeafTriangles = 8;
constexpr std::uint32_t kSkirt = ~0u;

// Twice the signed area of the triangle that the two vectors span, positive when `b` lies
// counterclockwise of `a`.
float Cross(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct Edge {
    /// The same for both triangles that share the edge in the unwrap.
    std::uint64_t key;
    // Welded vertex numbers, so neighbouring border edges name the same vertex at their common end
    // and share one hem vertex there.
    std::uint32_t from, to, opposite;
};

/// For each vertex, the first that has its texture coordinates.
std::vector<std::uint32_t> Welded(const std::vector<engine::Vec2>& uvs) {
    std::unordered_map<std::uint64_t, std::uint32_t> first(uvs.size());
    std::vector<std::uint32_t> welded(uvs.size());
    for (std::uint32_t i = 0; i < uvs.size(); ++i) {
        // The bits of both floats form the key, so only coordinates that are exactly alike are
        // welded.
        const auto key = std::bit_cast<std::uint64_t>(std::array{uvs[i].x, uvs[i].y});
        welded[i] = first.try_emplace(key, i).first->second;
    }
    return welded;
}

// Finds the edges that only one triangle uses. Without the welding, vertices that are split for
// their normals but have equal texture coordinates would make an inner edge look like a border.
std::vector<Edge> IslandEdges(const engine::MeshData& mesh) {
    const std::vector<std::uint32_t> welded = Welded(mesh.uvs);
    std::vector<Edge> edges, outer;
    edges.reserve(mesh.indices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](int step) {
            // Steps around the triangle that holds index i: for i = 4, steps 0, 1 and 2 read
            // places 4, 5 and 3.
            return welded[mesh.indices[i - i % 3 + (i + step) % 3]];
        };
        const std::uint64_t low = std::min(corner(0), corner(1)),
                            high = std::max(corner(0), corner(1));
        edges.push_back({high << 32 | low, corner(0), corner(1), corner(2)});
    }
    // Sorting puts equal keys side by side, so looking at both neighbours is enough to tell
    // whether an edge is shared.
    std::ranges::sort(edges, {}, &Edge::key);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const bool shared = (i > 0 && edges[i - 1].key == edges[i].key) ||
                            (i + 1 < edges.size() && edges[i + 1].key == edges[i].key);
        if (!shared) outer.push_back(edges[i]);
    }
    return outer;
}

/// The skirts meet in mitres: where they overlapped, thin paint would be laid on twice.
void AddSkirts(engine::MeshData& mesh) {
    const std::vector<Edge> edges = IslandEdges(mesh);
    std::map<std::uint32_t, engine::Vec2> outward;
    for (const Edge& edge : edges) {
        const engine::Vec2 along = mesh.uvs[edge.to] - mesh.uvs[edge.from];
        engine::Vec2 out = engine::Normalized(engine::Vec2(along.y, -along.x) * float(kPaintSide));
        // The third corner lies inside the island, so a normal on its side is turned round. This
        // makes the result independent of the winding, which mirrored islands reverse.
        if (Cross(along, mesh.uvs[edge.opposite] - mesh.uvs[edge.from]) < 0) out = -out;
        outward[edge.from] += out;
        outward[edge.to] += out;
    }
    std::unordered_map<std::uint32_t, std::uint32_t> hem;
    for (const auto& [vertex, sum] : outward) {
        // Scales the summed normals so that the hem lies a full skirt width from both edges. At a
        // right angle (1, 0) and (0, 1) give (1, 1); on a straight border twice (1, 0) gives (1,
        // 0). The lower bound of 1 keeps sharp tips within twice the skirt width and avoids a
        // division by zero when the normals cancel.
        const engine::Vec2 mitre = sum * 2.0f / std::max(glm::dot(sum, sum), 1.0f);
        hem[vertex] = mesh.positions.size();
        // The hem stays at its vertex's place in space and moves only in the unwrap, which is how
        // the skirt takes the paint of its edge.
        mesh.positions.push_back(mesh.positions[vertex]);
        mesh.normals.push_back(mesh.normals[vertex]);
        mesh.uvs.push_back(mesh.uvs[vertex] + mitre * (kSkirtWidth / kPaintSide));
    }
    for (const Edge& e : edges) {
        mesh.indices.insert(mesh.indices.end(),
                            {e.from, e.to, hem[e.to], e.from, hem[e.to], hem[e.from]});
    }
}

/// False too for anything that is not a number.
bool MeetsCube(engine::Vec3 low, engine::Vec3 high) {
    return glm::all(glm::lessThanEqual(low, engine::Vec3(1))) &&
           glm::all(glm::greaterThanEqual(high, engine::Vec3(-1)));
}

}  // namespace

struct PaintSurface::Triangle {
    std::array<std::uint32_t, 3> corners;
    engine::Vec3 middle;
    std::uint32_t face = kSkirt;
};

PaintSurface::PaintSurface(const engine::MeshData& source, UvSet set) {
    auto mesh = std::make_shared<engine::MeshData>();
    // Set before the early return, so Data is never null. An empty surface has no nodes, and
    // Within returns an empty patch for it.
    m_data = mesh;
    mesh->uvs = set == UvSet::Second && !source.uvs2.empty() ? source.uvs2 : source.uvs;
    if (mesh->uvs.empty() || source.indices.empty()) {
        *mesh = {};
        return;
    }
    mesh->positions = source.positions;
    mesh->normals = source.normals;
    mesh->indices = source.indices;
    if (mesh->normals.empty()) mesh->ComputeNormals();
    AddSkirts(*mesh);

    std::vector<Triangle> triangles(mesh->TriangleCount());
    for (std::size_t i = 0; i < mesh->indices.size(); ++i) {
        triangles[i / 3].corners[i % 3] = mesh->indices[i];
        triangles[i / 3].middle += mesh->positions[mesh->indices[i]] / 3.0f;
    }
    // AddSkirts only appends, so the source triangles still come first. They must be numbered
    // before AddNode reorders them.
    for (std::uint32_t face = 0; face < source.TriangleCount(); ++face) {
        triangles[face].face = face;
    }
    AddNode(*mesh, triangles, 0, triangles.size());
    for (std::size_t i = 0; i < mesh->indices.size(); ++i) {
        mesh->indices[i] = triangles[i / 3].corners[i % 3];
    }
    m_faces.reserve(triangles.size());
    for (const Triangle& triangle : triangles) m_faces.push_back(triangle.face);
}

// Adds the node for `count` triangles from `first`, then its subtree. Halving by count rather than
// by position ends the recursion even when all middles coincide: 20 triangles become 10 and 10,
// then leaves of 5.
void PaintSurface::AddNode(const engine::MeshData& mesh, std::vector<Triangle>& all,
                           std::size_t first, std::size_t count) {
    const auto begin = all.begin() + first, end = begin + count;
    engine::Bounds box;
    for (auto triangle = begin; triangle != end; ++triangle) {
        for (const std::uint32_t corner : triangle->corners) box.Enclose(mesh.positions[corner]);
    }
    const std::size_t index = m_nodes.size();
    const engine::Vec3 size = box.Size();
    // The node is reached by index from here on, since the recursion grows m_nodes and may move
    // its elements.
    m_nodes.push_back({.center = box.Center(), .extent = size / 2.0f});
    if (count <= kLeafTriangles) {
        m_nodes[index].first = first;
        m_nodes[index].count = count;
    } else {
        const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        std::ranges::nth_element(begin, begin + count / 2, end, {},
                                 [axis](const Triangle& t) { return t.middle[axis]; });
        AddNode(mesh, all, first, count / 2);
        AddNode(mesh, all, first + count / 2, count - count / 2);
    }
    m_nodes[index].next = m_nodes.size();
}

PaintSurface::Patch PaintSurface::Within(const engine::Mat4& to_projector) const {
    // The absolute values of the matrix turn a box's half size into that of the upright box around
    // it after the transform, so the test below never drops a box that reaches the cube.
    const glm::mat3 spread(glm::abs(engine::Vec3(to_projector[0])),
                           glm::abs(engine::Vec3(to_projector[1])),
                           glm::abs(engine::Vec3(to_projector[2])));
    const engine::MeshData& mesh = *m_data;
    Patch patch;
    float unwrapped_area = 0, projected_area = 0;
    for (std::uint32_t at = 0; at < m_nodes.size();) {
        const Node& node = m_nodes[at];
        const engine::Vec3 center = engine::TransformPoint(to_projector, node.center),
                           reach = spread * node.extent;
        if (!MeetsCube(center - reach, center + reach)) {
            at = node.next;
            continue;
        }
        // The next node is the first child or, after a leaf, whatever follows it. Inner nodes have
        // a count of 0, so the loop below passes over them.
        ++at;
        for (std::uint32_t triangle = node.first; triangle < node.first + node.count; ++triangle) {
            const std::uint32_t* v = &mesh.indices[triangle * 3];
            const engine::Vec3 a = engine::TransformPoint(to_projector, mesh.positions[v[0]]);
            const engine::Vec3 b = engine::TransformPoint(to_projector, mesh.positions[v[1]]);
            const engine::Vec3 c = engine::TransformPoint(to_projector, mesh.positions[v[2]]);
            if (!MeetsCube(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)))) continue;
            patch.indices.insert(patch.indices.end(), v, v + 3);
            if (m_faces[triangle] != kSkirt) patch.faces.push_back(m_faces[triangle]);
            projected_area += std::abs(Cross(engine::Vec2(b - a), engine::Vec2(c - a)));
            unwrapped_area +=
                std::abs(Cross(mesh.uvs[v[1]] - mesh.uvs[v[0]], mesh.uvs[v[2]] - mesh.uvs[v[0]]));
        }
    }
    // The doubled areas cancel in the ratio, whose root is the unwrap length per projector unit;
    // the cube is 2 units wide. Areas of 0.01 and 4 give 0.05, and so 204.8 pixels. With no
    // projected area the result stays 0.
    if (projected_area > 0) {
        patch.pixels_across = 2 * kPaintSide * std::sqrt(unwrapped_area / projected_area);
    }
    return patch;
}

}  // namespace atlas
