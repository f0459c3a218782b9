#include "content/figure/course.h"
#include "engine/core/text.h"

namespace atlas::content {
namespace {

using Step = Course::Step;

/// The camera follows the normals undamped, and would spin near the vertical.
constexpr float kSteepestDegrees = 62;
/// The flag runs on top of the drawn line.
constexpr float kLift = 0.01f;

/// A direction as its bearing round the vertical and its elevation, in radians. The bearing is
/// counted on from `near`, so a line of them never jumps by a turn.
engine::Vec2 Angles(engine::Vec3 direction, float near) {
    const float steepest = glm::radians(kSteepestDegrees);
    const float bearing = std::atan2(direction.x, direction.z);
    const float elevation = std::atan2(direction.y, std::hypot(direction.x, direction.z));
    return {near + std::remainder(bearing - near, 2 * engine::kPi),
            std::clamp(elevation, -steepest, steepest)};
}

engine::Vec3 Direction(engine::Vec2 angles) {
    return {std::sin(angles.x) * std::cos(angles.y), std::sin(angles.y),
            std::cos(angles.x) * std::cos(angles.y)};
}

/// Directions that turn gently along the line and stay on the outside of the skin. Smoothing the
/// angles, not the vectors, takes them round the vertical instead of across it.
std::vector<engine::Vec3> ViewNormals(const std::vector<Step>& steps) {
    std::vector<engine::Vec2> angles;
    for (const Step& here : steps) {
        engine::Vec3 sum;
        for (const Step& other : steps)
            sum += other.normal *
                   engine::Clamp01(0.4f - engine::Distance(other.position, here.position));
        // Where the skin is level, lean to the figure's own side and front.
        angles.push_back(Angles(engine::Normalized(sum) + engine::Vec3(0.1f, 0, 0.15f),
                                angles.empty() ? 0 : angles.back().x));
    }
    for (int pass = 0; pass < 500; ++pass) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const engine::Vec2 mean =
                (angles[i == 0 ? 1 : i - 1] + angles[i + 1 == steps.size() ? i - 1 : i + 1]) / 2.0f;
            const engine::Vec3 direction = Direction(mean);
            const float shortfall = std::max(0.0f, 0.35f - glm::dot(direction, steps[i].normal));
            angles[i] = Angles(direction + steps[i].normal * (0.002f + 0.4f * shortfall), mean.x);
        }
    }
    std::vector<engine::Vec3> normals;
    std::ranges::transform(angles, std::back_inserter(normals), Direction);
    return normals;
}

void WriteVectors(const engine::Path& path, const std::vector<engine::Vec3>& vectors, float scale) {
    std::string text = fmt::format("{}\n", vectors.size());
    for (const engine::Vec3& v : vectors) {
        const engine::Vec3 world = InWorld(v) * scale;
        text += fmt::format("{:.4f},{:.4f},{:.4f}\n", world.x, world.y, world.z);
    }
    engine::WriteFileAtomically(path, text);
}

}  // namespace

void WriteFlowFiles(const std::vector<Course>& courses, const engine::Path& package) {
    const engine::Path splines = package / "spline220118", normals = package / "normal220118";
    // A spline's name holds its length, so an edit would leave the old file behind.
    std::filesystem::remove_all(splines);

    std::vector<std::string> entries{
        "all|dan|gan|fei|dachang|wei|pi|xin|xiaochang|pangguang|shen|xinbao|sanjiao"};
    for (const Meridian& meridian : kMeridians) {
        std::vector<std::string> parts;
        for (const Course& course : courses) {
            if (course.meridian != &meridian || course.role == Course::Role::Still) continue;
            parts.push_back(course.name);
            const std::string file =
                fmt::format("jingxue_{}_{}_{}_{}_{}.txt", meridian.code, parts.size(),
                            course.role == Course::Role::Main ? 'y' : 'n', course.steps.size(),
                            course.role == Course::Role::Waiting ? 'y' : 'n');
            entries.push_back(course.name + "|" + file);
            std::vector<engine::Vec3> points;
            for (const Step& step : course.steps)
                points.push_back(step.position + step.normal * kLift);
            WriteVectors(splines / file, points, 10);
            WriteVectors(normals / (course.name + "_normal.txt"), ViewNormals(course.steps), 1);
        }
        if (parts.size() > 1)
            entries.push_back(fmt::format("{}|{}", meridian.code, engine::Join(parts, "|")));
    }
    engine::WriteFileAtomically(splines / "nametable.txt", engine::Join(entries, ","));
}

}  // namespace atlas::content
