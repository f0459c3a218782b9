#pragma once

#include "engine/ui/canvas/ui_rect.h"

namespace atlas {

/// Stands its panel, which has one fixed size and is scaled as a whole, in the roomiest part of its
/// parent that leaves the bars and one point of the body in view.
class PagePlacer : public engine::Component {
public:
    /// May be empty.
    void StayClearOf(engine::Ref<engine::SceneObject> point);

private:
    void OnEnable() override { m_placedIn.reset(); }
    void LateUpdate() override;
    /// The box to keep free, in the parent's space; none while the point is out of sight.
    std::optional<engine::Rect> Spot(const engine::UiRect& parent) const;
    void Place(const engine::Rect& room, const std::optional<engine::Rect>& spot);

    engine::Ref<engine::SceneObject> m_point;
    std::optional<engine::Rect> m_placedIn;
    engine::Rect m_place;
};

}  // namespace atlas
