/*
 * Peels a tube of triangles into rings of edges, starting from an open end. AddTriangle fills a
 * boundary set, from which getOneHole takes the first ring, and two sorted sets of all edges,
 * which getNextHole uses up as it goes from the latest ring to the next. The peeling ends when no
 * further ring is found. calculateHoles is for one call per object, as a second would append the
 * same rings again.
 */
#include "meridian/tools/mid_line.h"

#include <algorithm>

namespace atlas {
namespace {

using Keys = MidLine::Utility;

constexpr char kOpenHole[] = "the hole is not closed";

// Ordering the ends gives an edge one key whichever way it is met: (7,3) and (3,7) both become 3
// in the high half and 7 in the low. Indices must not be negative, or the low half would spill
// into the high one.
MidLine::Edge EdgeBetween(int a, int b) {
    return Keys::combineVerticleAB(std::min(a, b), std::max(a, b));
}

}  // namespace

MidLine::MidLine(std::vector<int> elementTriangles, std::span<const engine::IVec2> additonEdge)
    : triangles_index(std::move(elementTriangles)) {
    for (engine::IVec2 pair : additonEdge) {
        // emplace leaves an existing entry alone, so the first pair wins: after (5,2), a later
        // (5,1) still leaves 5 at 2.
        for (int vertex : {pair.x, pair.y}) m_welded.emplace(vertex, std::min(pair.x, pair.y));
    }
}

int MidLine::uniqueIndex(int index) const {
    const auto welded = m_welded.find(index);
    return welded == m_welded.end() ? index : welded->second;
}

void MidLine::calculateHoles() {
    std::set<Edge> boundary;
    for (std::size_t i = 0; i + 2 < triangles_index.size(); i += 3) {
        AddTriangle({triangles_index[i], triangles_index[i + 1], triangles_index[i + 2]}, boundary);
    }
    // The step reads mHoles.back(), so each ring has to be stored before the next is sought.
    for (auto ring = getOneHole(boundary); ring; ring = getNextHole(mHoles.back())) {
        printHole(*ring);
        mHoles.push_back(std::move(*ring));
    }
}

void MidLine::AddTriangle(std::array<int, 3> corners, std::set<Edge>& boundary) {
    for (int& corner : corners) corner = uniqueIndex(corner);
    std::ranges::sort(corners);
    const auto [a, b, c] = corners;
    // The corners are sorted, so equal ones are neighbours and two comparisons find them. Such a
    // triangle would give an edge from a vertex to itself.
    if (a == b || b == c)
        return engine::LogError("a:{0},b{1},c{2} is welded flat, and left out", a, b, c);

    for (Edge edge : {EdgeBetween(a, b), EdgeBetween(a, c), EdgeBetween(b, c)}) {
        // Toggling keeps the edges met an odd number of times. Triangles (0,1,2) and (1,2,3)
        // cancel 1-2 and leave 0-1, 0-2, 1-3 and 2-3.
        if (boundary.erase(edge) == 0) boundary.insert(edge);
        m_edgesSorted.insert(edge);
        m_edgesReverseSorted.insert(Keys::swapAB(edge));
    }
    if (!engine::TraceEnabled()) return;
    engine::LogTrace("a:{0},b{1},c{2}", a, b, c);
    printHole({boundary.begin(), boundary.end()});
    engine::LogTrace("m_edges.Count:{}", m_edgesSorted.size());
}

// Walks from edge to edge until it is back at the start. For 0-1, 0-2, 1-2 it takes 0-1, then 1-2,
// then 0-2. Each step uses up an edge of the copy, so the walk ends even on a broken boundary,
// whose partial ring is still returned.
std::optional<MidLine::Ring> MidLine::getOneHole(const std::set<Edge>& boundary) const {
    if (boundary.empty()) return std::nullopt;
    Ring ring{*boundary.begin()};
    Ring left(std::next(boundary.begin()), boundary.end());
    auto [start, current] = Keys::splitVerticleAB(ring.front());
    while (current != start) {
        const std::optional<int> next = findNextVertex(left, current);
        if (!next) {
            engine::LogError(kOpenHole);
            break;
        }
        ring.push_back(EdgeBetween(current, *next));
        current = *next;
    }
    return ring;
}

std::optional<int> MidLine::findNextVertex(Ring& edges, int b) {
    for (auto edge = edges.begin(); edge != edges.end(); ++edge) {
        const auto [smaller, larger] = Keys::splitVerticleAB(*edge);
        if (smaller != b && larger != b) continue;
        // Both ends were copied above, because erasing invalidates the iterator.
        edges.erase(edge);
        return smaller == b ? larger : smaller;
    }
    return std::nullopt;
}

// Takes out the ring's own edges, then those leading onwards, and collects the edges among the
// vertices reached. From ring 0, 1, 2 joined to 3, 4, 5 it returns 3-4, 3-5 and 4-5.
std::optional<MidLine::Ring> MidLine::getNextHole(const Ring& ring) {
    std::set<int> current, next;
    for (Edge edge : ring) {
        // Done for the whole ring first, or its own vertices would count as neighbours and land in
        // `next`.
        removeEdgeSorted(edge);
        current.insert({Keys::splitVerticleA(edge), Keys::splitVerticleB(edge)});
    }
    // The edges back to the ring before have gone already, so these all lead onwards.
    for (int vertex : current) {
        for (int other : Neighbours(vertex)) {
            removeEdgeSorted(EdgeBetween(vertex, other));
            next.insert(other);
        }
    }
    Ring found;
    for (int vertex : next) {
        for (int other : Neighbours(vertex)) {
            if (!next.contains(other)) continue;
            found.push_back(EdgeBetween(vertex, other));
            // Removed at once, or the edge would be found again from its other end.
            removeEdgeSorted(found.back());
        }
    }
    if (found.empty()) return std::nullopt;
    engine::LogTrace("newHole");
    printHole(found);
    std::ranges::sort(found);
    return found;
}

// Returns a copy, so callers may remove edges while they go through it. With edges 2-5 and 5-8,
// vertex 5 gives 8 from the first set and 2 from the second.
std::vector<int> MidLine::Neighbours(int vertex) const {
    std::vector<int> others;
    for (const std::set<Edge>* edges : {&m_edgesSorted, &m_edgesReverseSorted}) {
        for (auto edge = edges->lower_bound(Keys::combineVerticleAB(vertex, 0));
             edge != edges->end() && Keys::splitVerticleA(*edge) == vertex; ++edge) {
            others.push_back(Keys::splitVerticleB(*edge));
        }
    }
    return others;
}

// Expects the smaller vertex first and keeps both sets in step. An edge already gone is no error;
// getNextHole relies on this for rings whose edges it removed when it found them.
void MidLine::removeEdgeSorted(Edge e) {
    m_edgesSorted.erase(e);
    m_edgesReverseSorted.erase(Keys::swapAB(e));
}

void MidLine::printHole(const Ring& ring) {
    if (!engine::TraceEnabled()) return;
    std::string line = "hole:";
    for (Edge edge : ring) {
        line += fmt::format("({0},{1})", Keys::splitVerticleA(edge), Keys::splitVerticleB(edge));
    }
    engine::LogTrace("{}", line);
}

std::optional<MidLine::Ring> SortedMidLine::getOneHole(const std::set<Edge>& boundary) const {
    printHole({boundary.begin(), boundary.end()});
    if (boundary.empty()) {
        engine::LogError(kOpenHole);
        // An empty ring, unlike nullopt, is stored by calculateHoles; the search from it then
        // finds nothing and ends.
        return Ring();
    }
    Ring ring{*boundary.begin()};
    auto [start, current] = Keys::splitVerticleAB(ring.front());
    // No later edge can end at `start`, which is the lowest vertex of the whole boundary.
    for (auto edge = std::next(boundary.begin()); edge != boundary.end(); ++edge) {
        if (Keys::splitVerticleA(*edge) != current) continue;
        ring.push_back(*edge);
        current = Keys::splitVerticleB(*edge);
    }
    // The closing edge has the lowest vertex as its smaller end, so it sorts before the edges that
    // lead to its other end and needs a lookup of its own. For 0-1, 0-3, 1-2, 2-3 the pass stops
    // at 3, and 0-3 closes the ring.
    if (const Edge closing = EdgeBetween(start, current); boundary.contains(closing)) {
        ring.push_back(closing);
    } else {
        engine::LogError(kOpenHole);
    }
    return ring;
}

}  // namespace atlas
