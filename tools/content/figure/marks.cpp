#include "content/figure/marks.h"

#include "engine/core/text.h"

namespace atlas::content {
namespace {

/// The camera stands 2 away from a point and 4 from a region; it wants some room about it.
constexpr float kViewDistance = 4.2f, kViewHalfAngle = 9;
/// Nearer the vertical than this, which way is up on the screen would be a matter of chance.
constexpr float kLeastLeanDegrees = 16;

/// Labels hover above the lines.
constexpr float kLabelClearance = 0.03f;

/// The part of a label that its writing covers.
engine::Vec2 WritingSize(const Mark& mark) {
    return kLabelSize *
           engine::Vec2(engine::ToUtf32(mark.point->name).size() > 2 ? 0.94f : 0.76f, 0.82f);
}

engine::Vec3 Spoke(int i, int count) {
    const float angle = 2 * engine::kPi * i / count;
    return {std::cos(angle), std::sin(angle), 0};
}

/// The normal of the skin round about, so that a wrinkle does not turn the camera.
engine::Vec3 BroadNormal(const Surface& skin, engine::Vec3 position) {
    engine::Vec3 sum = skin.Nearest(position).normal;
    const engine::Quat frame = engine::LookRotation(sum);
    for (int i = 0; i < 8; ++i) sum += skin.Nearest(position + frame * Spoke(i, 8) * 0.05f).normal;
    if (std::abs(position.x) < 0.01f) sum.x = 0;
    // Labels stand upright for their own camera. On level skin, such as the crown or the instep,
    // neighbours are all seen from one side, or their labels would lie every which way.
    const engine::Vec3 normal = engine::Normalized(sum);
    const float level = glm::smoothstep(0.45f, 0.85f, std::abs(normal.y));
    return engine::Normalized(
        normal + engine::Vec3(-0.5f * normal.x, 0, normal.z < -0.3f ? -0.5f : 0.6f) * level);
}

bool IsGoodView(const Surface& skin, engine::Vec3 position, engine::Vec3 direction) {
    if (std::abs(direction.y) > std::cos(glm::radians(kLeastLeanDegrees))) return false;
    const engine::Quat frame = engine::LookRotation(direction);
    const engine::Vec3 origin = position + direction * 0.004f;
    for (int i = 0; i < 8; ++i) {
        const engine::Vec3 ray =
            frame * (engine::AngleAxis(kViewHalfAngle, Spoke(i, 8)) * engine::kForward);
        if (skin.Cast(origin, ray, kViewDistance)) return false;
    }
    return !skin.Cast(origin, direction, kViewDistance);
}

/// The direction nearest the normal from which the point is in plain view; of equals, the one
/// most to the front.
std::optional<engine::Vec3> ViewDirection(const Surface& skin, engine::Vec3 position) {
    constexpr int kSpokes = 24;
    const engine::Vec3 normal = BroadNormal(skin, position);
    const engine::Quat frame = engine::LookRotation(normal);
    for (float tilt = 0; tilt <= 80; tilt += 4) {
        std::optional<engine::Vec3> best;
        for (int i = 0; i < (tilt == 0 ? 1 : kSpokes); ++i) {
            const engine::Vec3 direction =
                frame * (engine::AngleAxis(tilt, Spoke(i, kSpokes)) * engine::kForward);
            if ((!best || direction.z > best->z) && IsGoodView(skin, position, direction))
                best = direction;
        }
        if (best) return best;
    }
    return std::nullopt;
}

/// The places round a marker where its label could go, the most natural first, each lifted until
/// no skin hides it.
std::vector<engine::Vec3> LabelSites(const Mark& mark, const Surface& skin) {
    constexpr engine::Vec2 kSides[] = {
        {-1, 0},       {1, 0},         {0, 1},     {0, -1},     {-0.85f, 0.6f}, {-0.85f, -0.6f},
        {0.85f, 0.6f}, {0.85f, -0.6f}, {-0.5f, 1}, {-0.5f, -1}, {0.5f, 1},      {0.5f, -1}};
    constexpr float kHighest = 0.6f;
    const engine::Vec3 forward = mark.rotation * engine::kForward;
    std::vector<engine::Vec3> sites;
    for (const engine::Vec2& side : kSides) {
        const engine::Vec3 site =
            mark.position +
            mark.rotation *
                engine::Vec3(side * (WritingSize(mark) / 2.0f + kMarkerRadius + 0.004f), 0);
        float lift = 0;
        for (int x = -3; x <= 3; ++x) {
            for (int y = -1; y <= 1; ++y) {
                const engine::Vec3 under =
                    site +
                    mark.rotation * engine::Vec3(kLabelSize * engine::Vec2(x / 6.0f, y / 2.0f), 0);
                if (const auto hit = skin.Cast(under + forward * kHighest, -forward, kHighest)) {
                    lift = std::max(lift, glm::dot(hit->position - under, forward));
                }
            }
        }
        sites.push_back(site + forward * (lift + kLabelClearance));
    }
    return sites;
}

/// How much a label at `site` covers the other markers and labels, seen from its point's camera.
float Clutter(const Mark& mark, engine::Vec3 site, const std::vector<const Mark*>& neighbours) {
    const auto shared_area = [&](engine::Vec3 other, engine::Vec2 size) {
        const engine::Vec2 apart =
            glm::abs(engine::Vec2(glm::inverse(mark.rotation) * (other - site)));
        const engine::Vec2 shared =
            glm::clamp((WritingSize(mark) + size) / 2.0f - apart, engine::Vec2(0), size);
        return shared.x * shared.y / (size.x * size.y);
    };
    float clutter = 0;
    for (const Mark* other : neighbours) {
        clutter += 1.5f * shared_area(other->position, engine::Vec2(2 * kMarkerRadius)) +
                   2 * shared_area(other->label_position, WritingSize(*other)) +
                   // A label that touches another marker might be taken for that one's.
                   0.3f * shared_area(other->position, engine::Vec2(5 * kMarkerRadius));
    }
    return clutter;
}

void ArrangeLabels(std::vector<Mark>& marks, const Surface& skin) {
    std::vector<std::vector<engine::Vec3>> sites;
    std::vector<std::vector<const Mark*>> neighbours;
    for (Mark& mark : marks) {
        sites.push_back(LabelSites(mark, skin));
        mark.label_position = sites.back().front();
        neighbours.emplace_back();
        for (const Mark& other : marks) {
            const bool same_side =
                glm::dot(mark.rotation * engine::kForward, other.rotation * engine::kForward) > 0;
            if (&other != &mark && same_side &&
                engine::Distance(other.position, mark.position) < 0.45f) {
                neighbours.back().push_back(&other);
            }
        }
    }
    for (int round = 0; round < 8; ++round) {
        for (std::size_t i = 0; i < marks.size(); ++i) {
            Mark& mark = marks[i];
            float least = engine::kInfinity, unnaturalness = 0;
            for (const engine::Vec3& site : sites[i]) {
                const float lift = glm::dot(site - mark.position, mark.rotation * engine::kForward);
                const float cost = Clutter(mark, site, neighbours[i]) + 2 * lift + unnaturalness;
                if (cost < least) std::tie(least, mark.label_position) = std::pair(cost, site);
                unnaturalness += 0.02f;
            }
        }
    }
}

}  // namespace

std::vector<Mark> PlaceMarks(const std::vector<Acupoint>& points, Placer& placer,
                             const Surface& skin) {
    for (const Acupoint& point : points) placer.Define(point.number, point.rule, {point.source});
    std::vector<Mark> marks;
    for (const Acupoint& point : points) {
        const engine::Vec3 position = skin.Nearest(placer.Locate(point.number)).position;
        const auto view = ViewDirection(skin, position);
        if (!view) Row{point.source}.Fail(point.number + " cannot be seen from any side");
        marks.push_back({&point, position, engine::LookRotation(*view)});
    }
    ArrangeLabels(marks, skin);
    return marks;
}

}  // namespace atlas::content
