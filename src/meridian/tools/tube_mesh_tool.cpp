/*
 * Sorts a mesh's vertices into connected elements in one pass over its triangles: corners are
 * welded to earlier vertices at the same place through a hash grid, then given one class per
 * triangle. Classes that a triangle joins are merged by redirecting shared handles, without
 * rewriting the vertices. classifyMesh has to run first, since the drawing and printing methods
 * read the mesh and the handles that it fills in.
 */
#include "meridian/tools/tube_mesh_tool.h"

#include "engine/render/effects/debug_draw.h"
#include "engine/render/renderer.h"

namespace atlas {
namespace {

constexpr float kWeldDistanceSquared = 1e-10f;
/// What a cell of the grid would hold if the mesh filled its bounds evenly.
constexpr int kVerticesPerCell = 10;
constexpr int kWindowGrowth = 60;

/// A flat or tiny mesh has cells of no size or of no end, and its quotients are not finite.
std::int64_t Saturated(float value) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Casting NaN or an out-of-range float to an integer is undefined, so those values are caught
    // first. As a float the maximum rounds up to 2^63, itself out of range, hence >= below.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(Limits::max())) return Limits::max();
    if (value <= static_cast<float>(Limits::min())) return Limits::min();
    return static_cast<std::int64_t>(value);
}

std::string Precisely(engine::Vec3 v) {
    return fmt::format("({:.9f}, {:.9f}, {:.9f})", v.x, v.y, v.z);
}

}  // namespace

struct TubeMeshTool::elementReal : elementRefrence {
    explicit elementReal(int number) : id(number) {}
    int getElementID() const override { return id; }
    bool isReal() const override { return true; }
    void PointTo(Element) override {}

    int id;
};

// The handle that vertices share. Redirecting it moves all its holders at once, whereas a bare
// elementReal ignores PointTo.
struct TubeMeshTool::elementPointer : elementRefrence {
    explicit elementPointer(Element target) : inner(std::move(target)) {}
    int getElementID() const override { return inner->getElementID(); }
    bool isReal() const override { return false; }
    void PointTo(Element t) override {
        if (engine::TraceEnabled())
            engine::LogTrace("Point from {}to another{}", getElementID(), t->getElementID());
        // Only the last pointer before the elementReal is turned, so whatever is already chained
        // to it follows.
        if (inner->isReal()) {
            inner = std::move(t);
        } else {
            inner->PointTo(std::move(t));
        }
    }

    Element inner;
};

void TubeMeshTool::classifyMesh(bool log) {
    const std::shared_ptr<engine::Mesh> source = GetComponent<engine::MeshRenderer>()->GetMesh();
    if (!source) throw std::runtime_error(Object().Name() + " has no mesh");
    mesh = source->SharedData();
    index_to_elements.assign(mesh->positions.size(), nullptr);
    if (log)
        engine::LogInfo("verticle count{} subMeshCount:{}", mesh->positions.size(),
                        mesh->SlotCount());

    initEliminate();
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const int ia = mesh->indices[i], ib = mesh->indices[i + 1], ic = mesh->indices[i + 2];
        // All three corners are welded before the triangle is classified, so that classifyElement
        // can pick up an element inherited from a twin.
        for (int index : {ia, ib, ic}) eliminateDupilicate(WorldVertex(index), index);
        classifyElement(ia, ib, ic);
        verifyElement(ia, ib, ic);
    }
}

void TubeMeshTool::initEliminate() {
    const engine::Bounds bounds = mesh->ComputeBounds();
    const engine::Vec3 size = bounds.Size();
    // With 1000 vertices in a 10 by 10 by 10 box there are 100 cells of volume 10, about 2.15 on a
    // side. The division is an integer one and gives 0 below ten vertices.
    const auto cells = static_cast<float>(mesh->positions.size() / kVerticesPerCell);
    deltasz = std::cbrt(size.x * size.y * size.z / cells);
    boundorg = bounds.min;
}

void TubeMeshTool::eliminateDupilicate(engine::Vec3 p, int index) {
    const engine::Vec3 at = (p - boundorg) / deltasz;
    // Cell (1, 2, 3) gives 3 | 2 << 16 | 1 << 32 = 4295098371. Different cells may share a key,
    // which only lengthens the list: the distance test below decides.
    std::vector<SPoint>& cell =
        duplicatePoints[Saturated(at.z) | Saturated(at.y) << 16 | Saturated(at.x) << 32];
    // An index comes back with each triangle that uses it, and must not become its own twin.
    if (std::ranges::find(cell, index, &SPoint::index) != cell.end()) return;

    const auto twin = std::ranges::find_if(cell, [&](const SPoint& seen) {
        return glm::dot(seen.p - p, seen.p - p) < kWeldDistanceSquared;
    });
    if (twin != cell.end()) {
        // A twin in the same triangle has no element yet; the triangle is about to give both one.
        if (const Element element = index_to_elements[twin->index]) addToClass(index, element);
        additonEdge.emplace_back(index, twin->index);
    }
    cell.push_back({p, index});
}

void TubeMeshTool::classifyElement(int ia, int ib, int ic) {
    Element element;
    for (int index : {ia, ib, ic}) {
        if (!element) element = index_to_elements[index];
    }
    if (!element) {
        engine::LogError("classifyElement {},{},{} new class {}", ia, ib, ic, element_class_id);
        element =
            std::make_shared<elementPointer>(std::make_shared<elementReal>(element_class_id++));
    }
    for (int index : {ia, ib, ic}) addToClass(index, element);
}

// Say (0,1,2) is class 0 and (3,4,5) is class 1. Triangle (2,3,6) then picks class 0: vertex 6
// takes that handle, and redirecting the handle of 3 moves 4 and 5 too.
void TubeMeshTool::addToClass(int i, const Element& toclass) {
    Element& own = index_to_elements[i];
    if (!own) {
        own = toclass;
    } else if (own->getElementID() != toclass->getElementID()) {
        // Equal ids never get here: both chains would end at the same elementReal, and joining
        // them could close a loop that getElementID never leaves.
        own->PointTo(toclass);
    }
}

bool TubeMeshTool::InOneElement(int ia, int ib, int ic) const {
    return ElementOf(ia) == ElementOf(ib) && ElementOf(ia) == ElementOf(ic);
}

void TubeMeshTool::verifyElement(int ia, int ib, int ic) const {
    if (!InOneElement(ia, ib, ic)) engine::LogError("verifyElement error{}{}{}", ia, ib, ic);
}

// With 90 indices in the slot, successive calls end the window at 3, 63 and 90, then start again
// at 3.
void TubeMeshTool::drawElement(bool log) {
    const int count = mesh->SlotEnd(0);
    for (int i = 0; i + 2 < std::min(throld, count); i += 3) {
        const int ia = mesh->indices[i], ib = mesh->indices[i + 1], ic = mesh->indices[i + 2];
        if (log) engine::LogTrace("{},{},{}", ia, ib, ic);
        if (!InOneElement(ia, ib, ic)) {
            engine::LogError("Assert error{}{}{}clsIDa {}clsIDb {}clsIDc {}", ia, ib, ic,
                             ElementOf(ia), ElementOf(ib), ElementOf(ic));
        }
        engine::DebugDraw::Polyline(
            std::array{WorldVertex(ia), WorldVertex(ib), WorldVertex(ic), WorldVertex(ia)},
            engine::Rgb(10 * (i / 3 + 1)));
    }
    throld = throld >= count ? 3 : std::min(throld + kWindowGrowth, count);
}

void TubeMeshTool::printElements() const {
    std::set<int> mElementClasses;
    for (const Element& element : index_to_elements) {
        if (element) mElementClasses.insert(element->getElementID());
    }
    engine::LogInfo("classes {}", mElementClasses.size());
}

// Positions are in the mesh's own space, with nine decimals so that gaps near the weld distance
// still show.
void TubeMeshTool::printAddtionEdge() const {
    std::string line = "additonEdge:";
    for (engine::IVec2 pair : additonEdge) {
        line += fmt::format("({0}:{2},{1}:{3})", pair.x, pair.y, Precisely(mesh->positions[pair.x]),
                            Precisely(mesh->positions[pair.y]));
    }
    engine::LogInfo("{}", line);
}

void TubeMeshTool::drawHole(const MidLine::Ring& ring) const {
    for (MidLine::Edge edge : ring) {
        const auto [a, b] = MidLine::Utility::splitVerticleAB(edge);
        engine::DebugDraw::Line(WorldVertex(a), WorldVertex(b), engine::colors::kRed);
    }
}

void TubeMeshTool::Update() {
    for (const MidLine::Ring& ring : mHoles) drawHole(ring);
}

}  // namespace atlas
