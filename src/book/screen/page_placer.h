#pragma once

#include "engine/ui/canvas/ui_rect.h"

namespace atlas {

/// Stands its panel, which has one fixed size and is scaled as a whole, in the roomiest part of its
/// parent that leaves the bars and one point of the body in view.
class PagePlacer : public Component {
public:
    /// May be empty.
    void StayClearOf(Ref<SceneObject> point);

private:
    void OnEnable() override { m_placedIn.reset(); }
    void LateUpdate() override;
    /// The box to keep free, in the parent's space; none while the point is out of sight.
    std::optional<Rect> Spot(const UiRect& parent) const;
    void Place(const Rect& room, const std::optional<Rect>& spot);

    Ref<SceneObject> m_point;
    std::optional<Rect> m_placedIn;
    Rect m_place;
};

}  // namespace atlas
