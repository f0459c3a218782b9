#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// While enabled, carries its object round the figure, facing away from it: half a level ellipse
/// past the right hand, then a whole upright one over head and feet, and so on by turns.
class EllipseRotate : public engine::Component {
public:
    using FTriggerPoint = engine::Delegate<void(engine::Vec3 point, engine::Vec3 normal)>;

    /// The figure's top, bottom, front, back and right fingertip.
    engine::Ref<engine::SceneObject> baihui, yongquan, shanzhong, zhiyang, zhongchong;

    /// Goes back to the beginning. `f`, if any, is told each frame what is looked at, and from
    /// which side.
    void Setup(FTriggerPoint f);

private:
    struct ellipse {
        float m_R = 0, m_r = 0;

        engine::Vec2 point(float angle) const;
    };

    void Start() override;
    void Update() override;
    /// Both place the object for the current angle, and return the point that it is to look at.
    engine::Vec3 PlaceHorizontal();
    engine::Vec3 PlaceVertical();

    ellipse m_ellipV, m_ellipH;
    engine::Vec3 m_centerV, m_centerH;
    // In degrees.
    float m_startv = 225, m_starth = 90;
    float m_angle = 0;
    /// Orbits completed.
    int m_count = 0;
    FTriggerPoint m_FTriggerPoint;
};

}  // namespace atlas
