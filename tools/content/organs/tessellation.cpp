/*
 * Turns a distance field into a triangle mesh within a budget. In Tessellate, Net weaves a fine
 * surface on a grid, Simplify thins it out, and the later steps clear away leftovers and turn
 * edges to fit the shape better. They all work on one Tessellation whose triangles are indices
 * into its points, so points can be renumbered only together with the triangles. SmoothNormals is
 * for the finished surface and evaluates the shape once more.
 */
#include "content/organs/tessellation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <meshoptimizer.h>

namespace atlas::content::organs {
namespace {

using glm::ivec3;
using glm::uvec3;
using glm::vec3;

/// Puts one point in every grid cell that the surface passes through and joins them up (surface
/// nets). It crawls from cell to cell, so only samples beside the surface are ever taken.
class Net {
public:
    // Leaves at least about two cells free around the bounds. An extent of 10 with a grain of 1
    // gives 16 samples, from 2.5 below to 2.5 above. NAN marks a value not yet sampled.
    Net(const Shape& shape, float grain)
        : m_Shape(shape),
          m_Grain(grain),
          m_Origin(shape.Bounds().low - 2.5f * grain),
          m_Size(ivec3((shape.Bounds().high - m_Origin) / grain) + 4),
          m_Values(size_t(m_Size.x) * m_Size.y * m_Size.z, NAN),
          m_Points(m_Values.size(), kNone) {}

    // Scans rows four cells apart for crossings and crawls over the piece found at each. A piece
    // is found only if one of the rows passes through it. The result is moved out, so a Net serves
    // once.
    Tessellation Weave() && {
        constexpr int kSeedSpacing = 4;
        for (int z = 1; z + 1 < m_Size.z; z += kSeedSpacing) {
            for (int y = 1; y + 1 < m_Size.y; y += kSeedSpacing) {
                for (int x = 0; x + 1 < m_Size.x;) {
                    // Half the distance, in cells, can be skipped even if the field overstates it
                    // twofold. A distance of 3 with a grain of 0.5 skips 3 cells.
                    const int clear = int(0.5f * std::abs(Value({x, y, z})) / m_Grain);
                    // On a piece that was crawled before, the seed already has its point, nothing
                    // is pending and Crawl adds nothing.
                    if (clear < 2 && Crosses({x, y, z}, 0)) Crawl({x, y, z});
                    x += std::max(clear, 1);
                }
            }
        }
        return std::move(m_Surface);
    }

private:
    static constexpr unsigned kNone = ~0u;
    static constexpr float kSmallestPiece = 0.2f;  // cubic centimetres

    // Wraps round after z, so the two axes that follow any axis keep the same handedness.
    static ivec3 Step(int axis) { return {axis % 3 == 0, axis % 3 == 1, axis % 3 == 2}; }
    size_t Index(ivec3 at) const { return (size_t(at.z) * m_Size.y + at.y) * m_Size.x + at.x; }

    float Value(ivec3 at) {
        float& value = m_Values[Index(at)];
        if (std::isnan(value)) {
            const ivec3 inset = glm::min(at, m_Size - 1 - at);
            const bool border = std::min({inset.x, inset.y, inset.z}) == 0;
            // The border counts as outside whatever the shape says. This closes the surface within
            // the grid and keeps the neighbour lookups in range.
            value = border ? m_Grain : m_Shape.Distance(m_Origin + vec3(at) * m_Grain);
        }
        return value;
    }

    bool Crosses(ivec3 at, int axis) { return (Value(at) < 0) != (Value(at + Step(axis)) < 0); }

    unsigned PointOf(ivec3 cell) {
        unsigned& point = m_Points[Index(cell)];
        if (point == kNone) {
            // The point is a placeholder until Visit places it. Queuing the cell only here means
            // that it is visited once.
            point = unsigned(m_Surface.points.size());
            m_Surface.points.emplace_back();
            m_Pending.push_back(cell);
        }
        return point;
    }

    void Visit(ivec3 cell) {
        glm::vec4 sum{0};
        for (int axis = 0; axis < 3; ++axis) {
            const ivec3 u = Step(axis + 1), v = Step(axis + 2);
            for (const ivec3& at : {cell, cell + u, cell + v, cell + u + v}) {
                if (!Crosses(at, axis)) continue;
                // Where the line between both samples passes zero: -0.2 and 0.6 give 0.25.
                const float t = Value(at) / (Value(at) - Value(at + Step(axis)));
                sum += glm::vec4(vec3(at) + t * vec3(Step(axis)), 1);
                // The four cells round a crossed edge are joined by one quad. Asking for their
                // points also queues the new ones, which is how the crawl spreads.
                unsigned quad[] = {PointOf(at - u - v), PointOf(at - v), PointOf(at),
                                   PointOf(at - u)};
                // Four cells see this edge, but only the one it starts from adds the quad.
                if (at != cell) continue;
                // The quad faces along the axis, which is outward if the edge starts inside.
                // Otherwise its turn is reversed.
                if (Value(at) >= 0) std::swap(quad[1], quad[3]);
                m_Surface.triangles.emplace_back(quad[0], quad[1], quad[2]);
                m_Surface.triangles.emplace_back(quad[0], quad[2], quad[3]);
            }
        }
        // The mean of the crossings on the cell's edges. A queued cell has at least one, so sum.w
        // is not zero.
        m_Surface.points[PointOf(cell)] = m_Origin + vec3(sum) / sum.w * m_Grain;
    }

    void Crawl(ivec3 seed) {
        const size_t first = m_Surface.triangles.size();
        const unsigned anchor = PointOf(seed);
        while (!m_Pending.empty()) {
            const ivec3 cell = m_Pending.back();
            m_Pending.pop_back();
            Visit(cell);
        }
        // Adds up signed pyramids from the anchor to the triangles. This has to wait until the
        // crawl ends, since points are placeholders before that.
        float volume = 0;
        for (const uvec3& t : std::span(m_Surface.triangles).subspan(first)) {
            volume += glm::dot(m_Surface.AreaNormal(t),
                               m_Surface.points[t.x] - m_Surface.points[anchor]) /
                      3;
        }
        // Also drops closed hollows, whose volume comes out negative. Their points stay behind
        // until DropUnusedPoints.
        if (volume < kSmallestPiece) m_Surface.triangles.resize(first);
    }

    const Shape& m_Shape;
    float m_Grain;
    // The order of these members matters: the size is computed from the origin, and both arrays
    // from the size.
    vec3 m_Origin;
    ivec3 m_Size;
    std::vector<float> m_Values;
    std::vector<unsigned> m_Points;
    std::vector<ivec3> m_Pending;
    Tessellation m_Surface;
};

void Simplify(Tessellation& surface, int budget) {
    unsigned* indices = &surface.triangles.front().x;
    // Writes the shorter index list over the old one. The error limit of 1 is relative to the
    // mesh's extent, so in practice the budget decides. The result can stay above it where no
    // further collapse is possible.
    const size_t count =
        meshopt_simplify(indices, indices, 3 * surface.triangles.size(), &surface.points.front().x,
                         surface.points.size(), sizeof(vec3), 3 * size_t(budget), 1.0f, 0, nullptr);
    surface.triangles.resize(count / 3);
}

/// Where a thin part has collapsed, triangles are left back to back, enclosing nothing.
void DropFins(Tessellation& surface) {
    // A set ignores the order of corners, so two triangles facing opposite ways compare equal.
    const auto corners = [](uvec3 t) { return std::set{t.x, t.y, t.z}; };
    std::map<std::set<unsigned>, int> uses;
    for (const uvec3& t : surface.triangles) ++uses[corners(t)];
    std::erase_if(surface.triangles, [&](uvec3 t) { return uses[corners(t)] > 1; });
}

void DropUnusedPoints(Tessellation& surface) {
    // Renumbers the points in order of first use, in place, and returns how many are used. Needs
    // at least one triangle.
    surface.points.resize(meshopt_optimizeVertexFetch(
        surface.points.data(), &surface.triangles.front().x, 3 * surface.triangles.size(),
        surface.points.data(), surface.points.size(), sizeof(vec3)));
}

/// Swaps the diagonal of two triangles wherever the other one follows the shape more closely.
void TurnEdges(Tessellation& surface, const Shape& shape) {
    auto owner = surface.EdgeOwners();
    const auto& p = surface.points;
    // The distance of the edge's midpoint from the surface, plus a little for length. An edge 2 cm
    // long whose middle is 0.1 cm off costs 0.16.
    const auto cost = [&](unsigned a, unsigned b) {
        return std::abs(shape.Distance((p[a] + p[b]) / 2.0f)) + 0.03f * glm::distance(p[a], p[b]);
    };
    // A triangle turns at most once in a pass, because the owners of its outer edges are out of
    // date afterwards.
    std::vector<bool> turned(surface.triangles.size());
    for (size_t i = 0; i < surface.triangles.size(); ++i) {
        for (int k = 0; k < 3 && !turned[i]; ++k) {
            const uvec3 t = surface.triangles[i];
            const unsigned a = t[k], b = t[(k + 1) % 3], c = t[(k + 2) % 3];
            const auto across = owner.find({b, a});
            // Taking only a < b handles a shared edge from one side. An edge without a neighbour
            // stays as it is.
            if (a > b || across == owner.end() || turned[across->second]) continue;
            const uvec3 other = surface.triangles[across->second];
            // The corner left over: with corners 4, 7 and 9 and an edge from 4 to 9, it is 7.
            const unsigned d = other.x + other.y + other.z - a - b;
            // If c and d are already joined, turning would create a second edge between them.
            if (c == d || owner.contains({c, d}) || cost(c, d) >= cost(a, b)) continue;

            const uvec3 left{a, d, c}, right{d, b, c};
            const vec3 facing = surface.AreaNormal(t) + surface.AreaNormal(other);
            // Each new triangle must carry more than a tenth of the pair's joint facing, which
            // rules out folded and very thin ones.
            const float least = 0.1f * glm::dot(facing, facing);
            if (glm::dot(surface.AreaNormal(left), facing) <= least ||
                glm::dot(surface.AreaNormal(right), facing) <= least) {
                continue;
            }
            surface.triangles[i] = left;
            surface.triangles[across->second] = right;
            turned[i] = turned[across->second] = true;
            // Records the new edge in both directions, so that a later turn in this pass does not
            // create it again.
            owner[{c, d}] = owner[{d, c}] = i;
        }
    }
}

}  // namespace

// Edges are directed, so the neighbour across an edge (a, b) is found under (b, a). Where two
// triangles share a directed edge, the later one is kept.
std::map<std::pair<unsigned, unsigned>, size_t> Tessellation::EdgeOwners() const {
    std::map<std::pair<unsigned, unsigned>, size_t> owners;
    for (size_t i = 0; i < triangles.size(); ++i) {
        for (int k = 0; k < 3; ++k) owners[{triangles[i][k], triangles[i][(k + 1) % 3]}] = i;
    }
    return owners;
}

Tessellation Tessellate(const Shape& shape, float grain, int budget) {
    Tessellation surface = Net(shape, grain).Weave();
    if (!surface.triangles.empty()) Simplify(surface, budget);
    DropFins(surface);
    // The steps below take the first triangle, so an empty surface must leave here, together with
    // any stray points.
    if (surface.triangles.empty()) return {};
    DropUnusedPoints(surface);
    // Repeated because each pass turns a triangle only once and starts from fresh edge owners.
    for (int pass = 0; pass < 3; ++pass) TurnEdges(surface, shape);
    std::erase_if(surface.triangles,
                  [&](uvec3 t) { return glm::length(surface.AreaNormal(t)) < 1e-5f; });
    return surface;
}

std::vector<vec3> SmoothNormals(const Tessellation& surface, const Shape& shape, float grain) {
    std::vector<vec3> normals(surface.points.size(), vec3(0));
    for (const uvec3& t : surface.triangles) {
        for (int k = 0; k < 3; ++k) normals[t[k]] += surface.AreaNormal(t);
    }
    // The shape's own normal is the smoother one; the triangles' keeps it honest in creases.
    for (size_t i = 0; i < normals.size(); ++i) {
        // The floor turns a point without triangles into a zero vector instead of NAN, which
        // leaves the shape's normal alone.
        const vec3 faceted = normals[i] / std::max(glm::length(normals[i]), 1e-9f);
        // The factor below 1 keeps the sum from vanishing: even opposite normals leave a length of
        // 0.2.
        normals[i] = glm::normalize(shape.Normal(surface.points[i], grain) + 0.8f * faceted);
    }
    return normals;
}

}  // namespace atlas::content::organs
