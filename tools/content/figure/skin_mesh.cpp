/*
 * Turns the mannequin's quads into a triangle mesh, refines it and hands out meshes to draw.
 * FromQuads or Shell supply triangles and normals, Refine adds vertices and colours, and Unwrapped
 * and Simplified read the outcome without changing it. Positions, normals and colours run
 * parallel, one entry per vertex, so whatever adds a vertex must extend each array in use. Texture
 * coordinates belong to triangle corners instead, which lets one vertex serve both sides of a seam
 * until Gather splits it.
 */
#include "content/figure/skin_mesh.h"

#include <meshoptimizer.h>

#include <numeric>
#include <utility>

namespace atlas::content {
namespace {

using Edge = std::pair<int, int>;
using Triangle = SkinMesh::Triangle;

/// The linings are the only islands of the unwrap with fewer quads.
constexpr int kSmallestOuterIsland = 500;
/// The seals are unwrapped side by side in a corner that the skin leaves free.
constexpr engine::Vec2 kFirstSealUv{0.70f, 0.98f};
constexpr float kSealUvRadius = 0.005f;
/// How far off the surface an error of full contrast counts as being.
constexpr float kRefinedColorWeight = 0.5f, kSimplifiedColorWeight = 0.09f;

// A union-find over texture coordinate indices joins the quads that share one, so a seam parts
// islands even where positions are shared. An island of 499 quads is dropped and one of 500 stays.
std::vector<Mannequin::Quad> OuterQuads(const Mannequin& body) {
    std::vector<int> parent(body.uvs.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto island = [&](int uv) {
        while (parent[uv] != uv) uv = parent[uv] = parent[parent[uv]];
        return uv;
    };
    for (const auto& quad : body.skin) {
        for (int uv : quad.uvs) parent[island(uv)] = island(quad.uvs[0]);
    }
    std::map<int, int> sizes;
    for (const auto& quad : body.skin) ++sizes[island(quad.uvs[0])];
    std::vector<Mannequin::Quad> outer = body.skin;
    std::erase_if(
        outer, [&](const auto& quad) { return sizes[island(quad.uvs[0])] < kSmallestOuterIsland; });
    return outer;
}

/// Each in the order that a triangle closing it must take.
std::vector<std::vector<int>> Holes(const std::vector<Triangle>& triangles) {
    // Directed edges: one inside the mesh occurs in both directions, once from each neighbour, so
    // an edge without its reverse lies on a rim.
    std::set<Edge> edges;
    for (const Triangle& t : triangles) {
        for (int i = 0; i < 3; ++i) edges.emplace(t.vertices[i], t.vertices[(i + 1) % 3]);
    }
    std::map<int, int> next;
    for (const auto& [from, to] : edges) {
        // Stored backwards, since a closing triangle must run against its neighbour. A lone
        // triangle 0, 1, 2 yields the rim 0, 2, 1. A vertex has room for one successor, so rims
        // must not meet at a vertex.
        if (!edges.contains({to, from})) next[to] = from;
    }
    std::vector<std::vector<int>> holes;
    while (!next.empty()) {
        std::vector<int>& rim = holes.emplace_back();
        // Visited vertices leave the map, so on coming back to the start the extraction finds
        // nothing and the rim ends.
        for (auto step = next.extract(next.begin()); step; step = next.extract(step.mapped())) {
            rim.push_back(step.key());
        }
    }
    return holes;
}

/// The middle of the curve that leaves both ends square to their normals.
engine::Vec3 CurvedMiddle(const SkinMesh& mesh, Edge edge) {
    const auto [a, b] = edge;
    // The midpoint of a cubic whose end tangents are the chord flattened onto each tangent plane.
    // For a chord (2, 0) with normals leaning outwards by 45 degrees at both ends, the middle
    // rises by 2 / 8 = 0.25; on a flat surface it stays on the chord.
    const engine::Vec3 chord = mesh.positions[b] - mesh.positions[a];
    return mesh.positions[a] + chord / 2.0f +
           (mesh.normals[b] * glm::dot(chord, mesh.normals[b]) -
            mesh.normals[a] * glm::dot(chord, mesh.normals[a])) /
               8.0f;
}

float EdgeError(const SkinMesh& mesh, Edge edge,
                const std::function<engine::Vec3(engine::Vec3)>& paint) {
    const auto [a, b] = edge;
    const engine::Vec3 from = mesh.positions[a], to = mesh.positions[b];
    float contrast = 0;
    // Three samples, as a spot of paint in the middle of an edge would not show in the colours of
    // its ends.
    for (const float t : {0.25f, 0.5f, 0.75f}) {
        contrast =
            std::max(contrast, engine::Distance(paint(engine::Lerp(from, to, t)),
                                                engine::Lerp(mesh.colors[a], mesh.colors[b], t)));
    }
    // Contrast is weighted by length, so halving an edge lowers its error even across a sharp
    // border. A contrast of 0.2 over a length of 0.1 adds 0.2 * 0.1 * 0.5 = 0.01.
    return engine::Distance(CurvedMiddle(mesh, edge), (from + to) / 2.0f) +
           contrast * engine::Distance(from, to) * kRefinedColorWeight;
}

/// Cuts the triangle at its longest halved edge, and the two pieces likewise.
void Cut(const Triangle& t, const std::map<Edge, int>& middles, SkinMesh& mesh) {
    int side = -1, middle = 0;
    float longest = -1;
    for (int i = 0; i < 3; ++i) {
        const int a = t.vertices[i], b = t.vertices[(i + 1) % 3];
        // The keys have the lower vertex first, so both neighbours of an edge find the same middle
        // and no crack opens.
        const auto found = middles.find(std::minmax(a, b));
        const float length = engine::Distance(mesh.positions[a], mesh.positions[b]);
        if (found != middles.end() && length > longest)
            std::tie(side, middle, longest) = std::tuple(i, found->second, length);
    }
    // The recursion ends here: edges to a new middle are not in the map, and each cut uses up one
    // halved edge. Three halved edges thus make four triangles.
    if (side < 0) return mesh.triangles.push_back(t);
    // Replacing one end of the cut edge in each piece keeps the winding: a, b, c with middle m
    // becomes m, b, c and a, m, c.
    for (const int corner : {side, (side + 1) % 3}) {
        Triangle piece = t;
        piece.vertices[corner] = middle;
        piece.uvs[corner] = (t.uvs[side] + t.uvs[(side + 1) % 3]) / 2.0f;
        Cut(piece, middles, mesh);
    }
}

/// The mesh of the given corners in an order that is quick to draw. `uvs` may be empty.
engine::MeshData Gather(const SkinMesh& skin, const std::vector<unsigned>& corners,
                        const std::vector<engine::Vec2>& uvs) {
    engine::MeshData mesh;
    std::map<std::tuple<unsigned, float, float>, std::uint32_t> known;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const unsigned vertex = corners[i];
        const engine::Vec2 uv = uvs.empty() ? engine::Vec2() : uvs[i];
        // The size is read before the vertex is added, so it is the new vertex's index. Without
        // texture coordinates the key depends on the vertex alone, and seams close again.
        const auto [entry, fresh] = known.try_emplace({vertex, uv.x, uv.y}, mesh.positions.size());
        mesh.indices.push_back(entry->second);
        if (!fresh) continue;
        mesh.positions.push_back(skin.positions[vertex]);
        mesh.normals.push_back(skin.normals[vertex]);
        if (!uvs.empty()) mesh.uvs.push_back(uv);
        if (!skin.colors.empty()) mesh.colors.emplace_back(skin.colors[vertex], 1);
    }
    meshopt_optimizeVertexCache(mesh.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                mesh.positions.size());
    return mesh;
}

std::vector<unsigned> Corners(const SkinMesh& skin) {
    std::vector<unsigned> corners;
    for (const Triangle& t : skin.triangles)
        corners.insert(corners.end(), t.vertices.begin(), t.vertices.end());
    return corners;
}

}  // namespace

SkinMesh SkinMesh::FromQuads(const Mannequin& body, std::span<const Mannequin::Quad> quads) {
    // All positions are copied, even those that no given quad uses, to keep the numbering; Gather
    // later leaves out the unused ones.
    SkinMesh mesh{.positions = body.positions};
    for (const auto& [corners, uv] : quads) {
        const auto& v = corners;
        const auto diagonal = [&](int i) {
            return engine::Distance(body.positions[v[i]], body.positions[v[i + 2]]);
        };
        const int first = diagonal(0) <= diagonal(1) ? 0 : 1;
        // Starting at 0 gives corners 0, 1, 2 and 2, 3, 0; starting at 1 gives 1, 2, 3 and 3, 0,
        // 1.
        for (const int a : {first, first + 2}) {
            const int b = (a + 1) % 4, c = (a + 2) % 4;
            mesh.triangles.push_back(
                {{v[a], v[b], v[c]}, {body.uvs[uv[a]], body.uvs[uv[b]], body.uvs[uv[c]]}});
        }
    }
    mesh.ComputeNormals();
    return mesh;
}

SkinMesh SkinMesh::Shell(const Mannequin& body) {
    SkinMesh mesh = FromQuads(body, OuterQuads(body));
    engine::Vec2 hub_uv = kFirstSealUv;
    for (const std::vector<int>& rim : Holes(mesh.triangles)) {
        // The hub's number is taken before the hub exists; its position is added after the loop,
        // once the bounds of the rim are complete.
        const int count = static_cast<int>(rim.size()),
                  hub = static_cast<int>(mesh.positions.size());
        const auto rim_uv = [&](int i) {
            // The remainder brings the last corner back to exactly the coordinates of the first,
            // so Gather can merge the two.
            const float angle = -2 * engine::kPi * (i % count) / count;
            return hub_uv + engine::Vec2(std::cos(angle), std::sin(angle)) * kSealUvRadius;
        };
        engine::Bounds bounds;
        for (int i = 0; i < count; ++i) {
            bounds.Enclose(mesh.positions[rim[i]]);
            mesh.triangles.push_back(
                {{hub, rim[i], rim[(i + 1) % count]}, {hub_uv, rim_uv(i), rim_uv(i + 1)}});
        }
        mesh.positions.emplace_back(bounds.Center().x, bounds.Center().y, bounds.min.z);
        mesh.normals.push_back(engine::kForward);
        hub_uv.x += 3 * kSealUvRadius;
    }
    return mesh;
}

void SkinMesh::ComputeNormals() {
    // Corners are shared across seams, so the shading is smooth there too. Every normal is
    // replaced, which is why Shell adds its hubs and their normals only afterwards.
    engine::MeshData mesh{.positions = positions, .indices = Corners(*this)};
    mesh.ComputeNormals();
    normals = std::move(mesh.normals);
}

void SkinMesh::Refine(std::size_t limit, const std::function<engine::Vec3(engine::Vec3)>& paint) {
    colors.clear();
    for (const engine::Vec3& p : positions) colors.push_back(paint(p));
    // Of the triangles still to spend.
    for (const float share : {0.45f, 0.55f, 0.65f, 1.0f}) {
        std::vector<std::pair<float, Edge>> ranked;
        for (const Triangle& t : triangles) {
            for (int i = 0; i < 3; ++i) {
                const Edge edge{t.vertices[i], t.vertices[(i + 1) % 3]};
                // Takes an inner edge from just one of its two triangles, and in the order that
                // Cut looks it up.
                if (edge.first < edge.second)
                    ranked.emplace_back(EdgeError(*this, edge, paint), edge);
            }
        }
        std::ranges::sort(ranked, std::greater());
        // An inner edge adds two triangles, hence the half. From 2000 triangles with a limit of
        // 10000, the first round halves 8000 * 0.45 / 2 = 1800 edges and reaches 5600. The limit
        // must not be below the present count, because the subtraction is unsigned.
        ranked.resize(std::min(ranked.size(),
                               static_cast<std::size_t>((limit - triangles.size()) * share / 2)));

        std::map<Edge, int> middles;
        for (const auto& [error, edge] : ranked) {
            middles[edge] = static_cast<int>(positions.size());
            positions.push_back(CurvedMiddle(*this, edge));
            normals.push_back(engine::Normalized(normals[edge.first] + normals[edge.second]));
            colors.push_back(paint(positions.back()));
        }
        // The old list is moved out first, since Cut appends to the same member. The next round
        // ranks the new edges afresh.
        for (const Triangle& t : std::exchange(triangles, {})) Cut(t, middles, *this);
    }
}

engine::MeshData SkinMesh::Unwrapped() const {
    // In the same order as Corners, because Gather pairs the two lists by index.
    std::vector<engine::Vec2> uvs;
    for (const Triangle& t : triangles) uvs.insert(uvs.end(), t.uvs.begin(), t.uvs.end());
    return Gather(*this, Corners(*this), uvs);
}

engine::MeshData SkinMesh::Simplified(std::size_t limit) const {
    // The simplifier knows only shape, so it is shown the colours as relief.
    std::vector<engine::Vec3> embossed = positions;
    for (std::size_t i = 0; i < colors.size(); ++i)
        embossed[i] += normals[i] * colors[i].y * kSimplifiedColorWeight;
    const std::vector<unsigned> corners = Corners(*this);
    std::vector<unsigned> kept(corners.size());
    // Three indices make a triangle, so a limit of 1000 asks for 3000. The result indexes the
    // original vertices, so Gather takes the true positions and the relief never reaches the mesh.
    kept.resize(meshopt_simplify(kept.data(), corners.data(), corners.size(), &embossed[0].x,
                                 embossed.size(), sizeof(engine::Vec3), limit * 3, 1, 0, nullptr));
    return Gather(*this, kept, {});
}

}  // namespace atlas::content
