#include "book/screen/page_placer.h"

#include "shell/ui/main_layout.h"

namespace atlas {
namespace {

/// The toolbars, the two rows at the top, and the operator menu.
constexpr Insets kBars{kToolbarWidth, kTopBarHeight + theme::kControlHeight + theme::kSmallGap,
                       kToolbarWidth, theme::kMargin + theme::kControlHeight + theme::kSmallGap};
/// Around the point and its label, in canvas units.
constexpr float kClearance = 22;
/// From the middle of a marker's label to the end of its name, in the label's own space.
constexpr float kLabelReach = 0.05f;
constexpr float kLargestScale = 1.1f, kSmallestScale = 0.5f;

bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

}  // namespace

void PagePlacer::StayClearOf(Ref<SceneObject> point) {
    m_point = std::move(point);
    m_placedIn.reset();
    LateUpdate();
}

void PagePlacer::LateUpdate() {
    const UiRect& parent = UiRect::Of(*Object().Parent());
    const Rect room = kBars.Inside(parent.LocalRect());
    const std::optional<Rect> spot = Spot(parent);
    // It moves only when it has to: nobody can read a page that drifts with the view.
    constexpr Insets kLeeway{kClearance / 2};
    if (m_placedIn != room || (spot && Overlap(kLeeway.Inside(*spot), m_place))) Place(room, spot);
}

std::optional<Rect> PagePlacer::Spot(const UiRect& parent) const {
    const Ref<Camera> camera = Camera::Main();
    if (!m_point || !camera) return std::nullopt;
    Bounds box;
    const auto enclose = [&](Vec3 world) {
        const Vec3 seen = camera->WorldToScreen(world);
        if (seen.z > 0) box.Enclose(Vec3(parent.ScreenToLocal(Vec2(seen)), 0));
    };
    enclose(m_point->Position());
    for (const Ref<SceneObject>& label : m_point->Children()) {
        for (const float end : {-kLabelReach, kLabelReach}) enclose(label->ToWorld(kRight * end));
    }
    if (box.Empty()) return std::nullopt;
    return Rect::FromCorners(Vec2(box.min) - kClearance, Vec2(box.max) + kClearance);
}

void PagePlacer::Place(const Rect& room, const std::optional<Rect>& spot) {
    struct Side {
        Rect area;
        /// Where in it the panel stands, as fractions.
        Vec2 corner;
    };
    std::vector<Side> sides{{room, {1, 0.5f}}};
    if (spot) {
        const Vec2 low = glm::clamp(spot->Min(), room.Min(), room.Max());
        const Vec2 high = glm::clamp(spot->Max(), room.Min(), room.Max());
        sides = {{Rect::FromCorners({high.x, room.y}, room.Max()), {1, 0.5f}},
                 {Rect::FromCorners(room.Min(), {low.x, room.Max().y}), {0, 0.5f}},
                 {Rect::FromCorners(room.Min(), {room.Max().x, low.y}), {0.5f, 0}},
                 {Rect::FromCorners({room.x, high.y}, room.Max()), {0.5f, 1}}};
    }

    const Vec2 size = UiRect::Of(Object()).Size();
    const auto scale_in = [&](const Side& side) {
        const Vec2 fit = side.area.Size() / size;
        return std::clamp(std::min(fit.x, fit.y), kSmallestScale, kLargestScale);
    };
    // The first of those that are as good as equal, so that rounding does not pick the side.
    constexpr float kAsGood = 0.98f;
    const float largest = scale_in(std::ranges::max(sides, {}, scale_in));
    const Side best = *std::ranges::find_if(
        sides, [&](const Side& side) { return scale_in(side) >= largest * kAsGood; });

    const Vec2 shown = size * scale_in(best);
    const Vec2 min = best.area.Min() + (best.area.Size() - shown) * best.corner;
    m_place = Rect::FromCorners(min, min + shown);
    m_placedIn = room;
    Object().SetLocalScale(Vec3(scale_in(best)));
    Object().SetLocalPosition(Vec3(m_place.Center(), 0));
}

}  // namespace atlas
