/*
 * Finds a centre line for each tube in a mesh and shows it as a ribbon whose width follows the
 * tube's radius. Start tries the cache first; if that fails, it cuts each mesh element into rings
 * with MidLine, averages every ring into a point and writes the cache. Either way mlines ends up
 * filled, and both the ribbons and the debug lines are made from it. The second component does the
 * ring step alone, on one slot, and makes no lines.
 */
#include "meridian/tools/line_from_mesh.h"

#include <bit>
#include <cstring>

#include "engine/render/effects/debug_draw.h"

namespace atlas {
namespace {

// The width keys hold radii, so a ring of radius 0.2 gets a width of 0.3.
constexpr float kWidthMultiplier = 1.5f;

// The cache: an int32 count of lines; for each an int32 count of points, a float length, and the
// points as four floats each.
static_assert(std::endian::native == std::endian::little && sizeof(engine::Vec4) == 16);
// A line of one point takes 4 + 4 + 16 = 24 bytes, so 48 remaining bytes can hold two lines at
// most.
constexpr std::size_t kSmallestLineBytes =
    sizeof(std::int32_t) + sizeof(float) + sizeof(engine::Vec4);

// Appends the raw bytes of the value, so T has to be trivially copyable.
template <class T>
void Put(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T Take(std::string_view& bytes) {
    if (bytes.size() < sizeof(T)) throw std::runtime_error("the cache ends early");
    T value;
    // Copying avoids any demand on the alignment of the file's bytes.
    std::memcpy(static_cast<void*>(&value), bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return value;
}

/// A count of at least `least` things, for each of which the rest of the file has to have room.
int TakeCount(std::string_view& bytes, int least, std::size_t bytes_each) {
    const auto count = Take<std::int32_t>(bytes);
    engine::LogInfo("{}", count);
    // The sign is tested before the cast, which would turn a negative count into a huge one.
    // Dividing the remaining size, instead of multiplying the count, cannot overflow, and the
    // check comes before any caller resizes a vector by the count.
    if (count < least || static_cast<std::size_t>(count) > bytes.size() / bytes_each) {
        throw std::runtime_error(fmt::format("the cache holds the impossible count {}", count));
    }
    return count;
}

}  // namespace

void LineFromMesh::Start() {
    // Has to be set before calculateCenterLine, which turns the lines by it. Lines from the cache
    // keep the direction they were saved with.
    xin_position = Object().ToLocal(xin_transform->Position());
    classifyMesh(true);
    mMidLineFile = Object().Name() + ".midline";
    if (!loadLines(mMidLineFile)) calculateCenterLine();
    createLineRender();
    drawElement(false);
    printElements();
    printAddtionEdge();
}

void LineFromMesh::Update() {
    TubeMeshTool::Update();
    // Converted anew each frame, so these follow a moving object, while the ribbons keep the
    // positions they got in Start.
    for (const Line& line : mlines)
        engine::DebugDraw::Polyline(InWorld(line), engine::colors::kGreen);
}

bool LineFromMesh::loadLines(const engine::Path& path) {
    try {
        const std::string file = engine::ReadFile(path);
        std::string_view bytes = file;
        // Zero lines are accepted, so a mesh that gave none is not cut again at the next start.
        mlines.resize(TakeCount(bytes, 0, kSmallestLineBytes));
        for (Line& line : mlines) {
            // The reading order, count, length, points, has to match saveLines.
            line.points.resize(TakeCount(bytes, 1, sizeof(engine::Vec4)));
            line.length = Take<float>(bytes);
            for (engine::Vec4& point : line.points) point = Take<engine::Vec4>(bytes);
        }
        return true;
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        // A file that fails halfway leaves some lines behind, and calculateCenterLine appends to
        // this list, so it has to be emptied.
        mlines.clear();
        return false;
    }
}

void LineFromMesh::saveLines(const engine::Path& path) const {
    std::string bytes;
    const auto put_count = [&](std::size_t count) {
        Put(bytes, static_cast<std::int32_t>(count));
        engine::LogInfo("{}", count);
    };
    put_count(mlines.size());
    for (const Line& line : mlines) {
        put_count(line.points.size());
        Put(bytes, line.length);
        for (engine::Vec4 point : line.points) Put(bytes, point);
    }
    try {
        engine::WriteFileAtomically(std::filesystem::absolute(path), bytes);
    } catch (const std::exception& error) {
        // A failed write is only logged: the lines in memory are still good for this run.
        engine::LogFailure("{}", error.what());
    }
}

void LineFromMesh::calculateCenterLine() {
    engine::LogError("calculateCenterLine by class");
    std::vector<int> elements;
    std::map<int, std::vector<int>> mElementTriangle;
    // Testing the remaining distance ignores one or two leftover indices and never steps past the
    // end.
    for (auto corner = mesh->indices.begin(); mesh->indices.end() - corner >= 3; corner += 3) {
        std::vector<int>& triangles = mElementTriangle[ElementOf(*corner)];
        // Records each element at its first triangle, because the map would order them by number:
        // triangles of elements 5, 2, 5 give 5, 2.
        if (triangles.empty()) elements.push_back(ElementOf(*corner));
        triangles.insert(triangles.end(), corner, corner + 3);
    }

    for (int element : elements) {
        MidLine tube(std::move(mElementTriangle[element]), additonEdge);
        tube.calculateHoles();
        // A tube without holes adds no line, so mlines can be shorter than elements. It also means
        // that each line has at least one point, as front() and back() below require.
        if (tube.Holes().empty()) continue;
        mlines.push_back(calMidLine(tube.Holes()));
        mHoles.insert(mHoles.begin(), tube.Holes().begin(), tube.Holes().end());
    }
    for (Line& line : mlines) {
        const auto reach = [&](engine::Vec4 end) {
            return engine::Distance(engine::Vec3(end), xin_position);
        };
        // With ends 5 and 2 away the line is reversed. The radii move along, being the fourth
        // component of each point, and the length is unaffected.
        if (reach(line.points.front()) > reach(line.points.back())) {
            std::ranges::reverse(line.points);
        }
    }
    saveLines(mMidLineFile);
}

// Makes one point of each ring, adding up the length from centre to centre. No ring may be empty,
// since its size is a divisor and its first edge gives the radius.
LineFromMesh::Line LineFromMesh::calMidLine(const std::vector<MidLine::Ring>& rings) const {
    const std::vector<engine::Vec3>& vertices = mesh->positions;
    Line line;
    for (const MidLine::Ring& ring : rings) {
        engine::Vec3 centre;
        for (MidLine::Edge edge : ring) {
            const auto [a, b] = MidLine::Utility::splitVerticleAB(edge);
            centre += vertices[a] + vertices[b];
        }
        // In a closed ring every vertex ends two edges, so three edges add six ends, and dividing
        // by 6 gives the mean of the three vertices.
        centre /= 2.0f * ring.size();
        // Measured at a single vertex, so it is exact only for a round ring.
        const float radius =
            engine::Distance(vertices[MidLine::Utility::splitVerticleA(ring[0])], centre);
        engine::LogTrace("calMidLine({:.9f}, {:.9f}, {:.9f}, {:.9f})", centre.x, centre.y, centre.z,
                         radius);
        if (!line.points.empty())
            line.length += engine::Distance(engine::Vec3(line.points.back()), centre);
        line.points.emplace_back(centre, radius);
    }
    return line;
}

void LineFromMesh::createLineRender() {
    for (const Line& line : mlines) {
        std::vector<engine::Vec3> positions = InWorld(line);
        std::vector<engine::RibbonRenderer::WidthKey> widths;
        float along = 0;
        for (std::size_t j = 0; j < positions.size(); ++j) {
            if (j > 0) along += engine::Distance(positions[j - 1], positions[j]);
            // Points at 0, 1 and 4 along a length of 4 get keys 0, 0.25 and 1. A line of one point
            // has length 0 and gets key 0, which avoids the division.
            widths.push_back({line.length > 0 ? along / line.length : 0, line.points[j].w});
            engine::LogTrace("p.w{}", line.points[j].w);
        }
        engine::LogInfo("widthCurve{}", widths.size());

        engine::SceneObject& copy = engine::Instantiate(proType->Object());
        // A template is often kept switched off, so that it shows nothing itself.
        copy.SetActive(true);
        // The positions are already in the world, so the copy drops the template's own place and
        // rotation.
        copy.SetPosition({});
        copy.SetRotation({});
        const engine::Ref<engine::LineRenderer> renderer =
            copy.GetComponent<engine::LineRenderer>();
        renderer->SetPositions(std::move(positions));
        renderer->SetWidthCurve(std::move(widths), kWidthMultiplier);
        engine::LogInfo("line");
        mLineRenders.push_back(renderer);
    }
}

std::vector<engine::Vec3> LineFromMesh::InWorld(const Line& line) const {
    std::vector<engine::Vec3> positions;
    for (engine::Vec4 point : line.points)
        positions.push_back(Object().ToWorld(engine::Vec3(point)));
    return positions;
}

void LineFromMesh1::Start() {
    classifyMesh(true);
    calculateCenterLine();
    drawElement(false);
    printElements();
}

void LineFromMesh1::calculateCenterLine() {
    const auto first = mesh->indices.begin();
    // One tube needs no sorting by element: the slot's index range is passed whole.
    SortedMidLine tube({first, first + mesh->SlotEnd(0)}, additonEdge);
    tube.calculateHoles();
    mHoles = tube.Holes();
}

}  // namespace atlas
