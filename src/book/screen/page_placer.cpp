#include "book/screen/page_placer.h"

#include "shell/ui/main_layout.h"

namespace atlas {
namespace {

/// The toolbars, the two rows at the top, and the operator menu.
constexpr engine::Insets kBars{
    kToolbarWidth, kTopBarHeight + engine::theme::kControlHeight + engine::theme::kSmallGap,
    kToolbarWidth,
    engine::theme::kMargin + engine::theme::kControlHeight + engine::theme::kSmallGap};
/// Around the point and its label, in canvas units.
constexpr float kClearance = 22;
/// From the middle of a marker's label to the end of its name, in the label's own space.
constexpr float kLabelReach = 0.05f;
constexpr float kLargestScale = 1.1f, kSmallestScale = 0.5f;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

}  // namespace

void PagePlacer::StayClearOf(engine::Ref<engine::SceneObject> point) {
    m_point = std::move(point);
    m_placedIn.reset();
    LateUpdate();
}

void PagePlacer::LateUpdate() {
    const engine::UiRect& parent = engine::UiRect::Of(*Object().Parent());
    const engine::Rect room = kBars.Inside(parent.LocalRect());
    const std::optional<engine::Rect> spot = Spot(parent);
    // It moves only when it has to: nobody can read a page that drifts with the view.
    constexpr engine::Insets kLeeway{kClearance / 2};
    if (m_placedIn != room || (spot && Overlap(kLeeway.Inside(*spot), m_place))) Place(room, spot);
}

std::optional<engine::Rect> PagePlacer::Spot(const engine::UiRect& parent) const {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!m_point || !camera) return std::nullopt;
    engine::Bounds box;
    const auto enclose = [&](engine::Vec3 world) {
        const engine::Vec3 seen = camera->WorldToScreen(world);
        if (seen.z > 0) box.Enclose(engine::Vec3(parent.ScreenToLocal(engine::Vec2(seen)), 0));
    };
    enclose(m_point->Position());
    for (const engine::Ref<engine::SceneObject>& label : m_point->Children()) {
        for (const float end : {-kLabelReach, kLabelReach})
            enclose(label->ToWorld(engine::kRight * end));
    }
    if (box.Empty()) return std::nullopt;
    return engine::Rect::FromCorners(engine::Vec2(box.min) - kClearance,
                                     engine::Vec2(box.max) + kClearance);
}

void PagePlacer::Place(const engine::Rect& room, const std::optional<engine::Rect>& spot) {
    struct Side {
        engine::Rect area;
        /// Where in it the panel stands, as fractions.
        engine::Vec2 corner;
    };
    std::vector<Side> sides{{room, {1, 0.5f}}};
    if (spot) {
        const engine::Vec2 low = glm::clamp(spot->Min(), room.Min(), room.Max());
        const engine::Vec2 high = glm::clamp(spot->Max(), room.Min(), room.Max());
        sides = {{engine::Rect::FromCorners({high.x, room.y}, room.Max()), {1, 0.5f}},
                 {engine::Rect::FromCorners(room.Min(), {low.x, room.Max().y}), {0, 0.5f}},
                 {engine::Rect::FromCorners(room.Min(), {room.Max().x, low.y}), {0.5f, 0}},
                 {engine::Rect::FromCorners({room.x, high.y}, room.Max()), {0.5f, 1}}};
    }

    const engine::Vec2 size = engine::UiRect::Of(Object()).Size();
    const auto scale_in = [&](const Side& side) {
        const engine::Vec2 fit = side.area.Size() / size;
        return std::clamp(std::min(fit.x, fit.y), kSmallestScale, kLargestScale);
    };
    // The first of those that are as good as equal, so that rounding does not pick the side.
    constexpr float kAsGood = 0.98f;
    const float largest = scale_in(std::ranges::max(sides, {}, scale_in));
    const Side best = *std::ranges::find_if(
        sides, [&](const Side& side) { return scale_in(side) >= largest * kAsGood; });

    const engine::Vec2 shown = size * scale_in(best);
    const engine::Vec2 min = best.area.Min() + (best.area.Size() - shown) * best.corner;
    m_place = engine::Rect::FromCorners(min, min + shown);
    m_placedIn = room;
    Object().SetLocalScale(engine::Vec3(scale_in(best)));
    Object().SetLocalPosition(engine::Vec3(m_place.Center(), 0));
}

}  // namespace atlas
