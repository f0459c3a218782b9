#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/maths.h"

namespace atlas {

/// Cuts one tube of triangles into its rings of edges: an open end first, then each ring one edge
/// further along. A closed surface has none; what is no tube gives rings that mean little.
class MidLine {
public:
    /// An edge, with its smaller vertex index in the high half and its larger in the low.
    using Edge = std::int64_t;
    using Ring = std::vector<Edge>;

    struct Utility {
        static constexpr Edge combineVerticleAB(int a, int b) { return Edge(a) << 32 | b; }
        static constexpr int splitVerticleA(Edge e) { return static_cast<int>(e >> 32); }
        static constexpr int splitVerticleB(Edge e) { return static_cast<int>(e); }
        static constexpr std::pair<int, int> splitVerticleAB(Edge e) {
            return {splitVerticleA(e), splitVerticleB(e)};
        }
        static constexpr Edge swapAB(Edge e) {
            return combineVerticleAB(splitVerticleB(e), splitVerticleA(e));
        }
    };

    /// Three indices for each triangle, and the pairs of vertices that count as one.
    MidLine(std::vector<int> elementTriangles, std::span<const engine::IVec2> additonEdge);
    virtual ~MidLine() = default;

    void calculateHoles();
    /// The first ring's edges are in walking order, the others' sorted.
    const std::vector<Ring>& Holes() const { return mHoles; }
    /// The smaller index of the first pair that names the vertex; the vertex itself if none does.
    int uniqueIndex(int index) const;

protected:
    /// The loop through the lowest of the edges that belong to one triangle only.
    virtual std::optional<Ring> getOneHole(const std::set<Edge>& boundary) const;
    static void printHole(const Ring& ring);

private:
    void AddTriangle(std::array<int, 3> corners, std::set<Edge>& boundary);
    std::optional<Ring> getNextHole(const Ring& ring);
    /// Takes the first edge at `b` out of the list and gives its other end.
    static std::optional<int> findNextVertex(Ring& edges, int b);
    /// The other ends of the unused edges at a vertex.
    std::vector<int> Neighbours(int vertex) const;
    void removeEdgeSorted(Edge e);

    std::vector<int> triangles_index;
    std::unordered_map<int, int> m_welded;
    /// The edges not yet used, and the same with their halves exchanged: so the edges at a vertex
    /// are one run in each.
    std::set<Edge> m_edgesSorted, m_edgesReverseSorted;
    std::vector<Ring> mHoles;
};

/// The earlier form. It reads the boundary in one ascending pass, so it follows the first ring only
/// as far as the vertex indices grow along it; without a boundary it gives one empty ring.
class SortedMidLine : public MidLine {
public:
    using MidLine::MidLine;

private:
    std::optional<Ring> getOneHole(const std::set<Edge>& boundary) const override;
};

}  // namespace atlas
