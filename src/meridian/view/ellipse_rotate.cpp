/*
 * Moves an object along two ellipses around a figure, alternating a level one with an upright one,
 * and reports the point it faces. Start measures the ellipses once from the marker objects, while
 * the target points are read from the markers again each frame. Each Update places the object,
 * advances the angle, then turns it and calls the delegate.
 */
#include "meridian/view/ellipse_rotate.h"

#include "engine/core/clock.h"

namespace atlas {
namespace {

// Degrees a second.
constexpr float kHorizontalSpeed = 10, kVerticalSpeed = 5;
/// How far out the orbits lie, as multiples of the figure's reach and of its half depth.
constexpr float kLongAxisScale = 1.5f, kShortAxisScale = 1.8f;

}  // namespace

engine::Vec2 EllipseRotate::ellipse::point(float angle) const {
    const float radians = angle / 180 * engine::kPi;
    return {m_R * std::cos(radians), m_r * std::sin(radians)};
}

void EllipseRotate::Setup(FTriggerPoint f) {
    m_angle = 0;
    m_count = 0;
    m_FTriggerPoint = std::move(f);
}

void EllipseRotate::Start() {
    const engine::Vec3 top = baihui->Position(), bottom = yongquan->Position();
    const engine::Vec3 front = shanzhong->Position(), back = zhiyang->Position();
    const engine::Vec3 chest = (front + back) / 2.0f;
    // Half the height times 1.5, by half the depth times 1.8: a figure 16 high and 2 deep gets
    // half axes of 12 and 1.8.
    m_ellipV = {(top.y - bottom.y) * 0.5f * kLongAxisScale,
                (back.z - front.z) * 0.5f * kShortAxisScale};
    m_centerV = {0, (top.y + bottom.y) / 2, chest.z};
    m_ellipH = {(front.x - zhongchong->Position().x) * kLongAxisScale, m_ellipV.m_r};
    m_centerH = {0, chest.y, chest.z};
}

void EllipseRotate::Update() {
    const bool vertical = m_count % 2 == 1;
    engine::Vec3 target = vertical ? PlaceVertical() : PlaceHorizontal();
    // The level orbit begins at 90 degrees, in front. The half with positive x is skipped by
    // adding 180, which leaves 180 degrees at 10 a second, or 18 seconds; the upright orbit takes
    // 72.
    if (!vertical && target.x > 0) {
        // The paired meridians are drawn on the figure's right only.
        m_angle += 180;
        target = PlaceHorizontal();
    }
    m_angle += engine::Clock::Delta() * (vertical ? kVerticalSpeed : kHorizontalSpeed);
    if (std::abs(m_angle) > 360) {
        m_angle = 0;
        ++m_count;
    }
    // Needs the position just set by the Place method. Forward then points away from the figure,
    // which is the normal passed on below.
    Object().SetRotation(engine::LookRotation(Object().Position() - target));
    if (m_FTriggerPoint) m_FTriggerPoint(target, Object().Forward());
}

engine::Vec3 EllipseRotate::PlaceHorizontal() {
    const engine::Vec2 on_ellipse = m_ellipH.point(m_angle + m_starth);
    const engine::Vec3 position = m_centerH - engine::Vec3(on_ellipse.x, 0, on_ellipse.y);
    Object().SetPosition(position);
    const engine::Vec3 fingertip = zhongchong->Position();
    const float reach = std::abs(fingertip.x);
    return {std::clamp(position.x, -reach, reach), fingertip.y, baihui->Position().z};
}

engine::Vec3 EllipseRotate::PlaceVertical() {
    const engine::Vec2 on_ellipse = m_ellipV.point(m_angle + m_startv);
    const engine::Vec3 position = m_centerV + engine::Vec3(0, -on_ellipse.x, on_ellipse.y);
    Object().SetPosition(position);
    const engine::Vec3 top = baihui->Position(), bottom = yongquan->Position();
    if (position.y > top.y) return top;
    // With this test and the one above, equal heights of top and bottom return before the division
    // below.
    if (position.y <= bottom.y) return bottom;
    return {engine::Lerp(top.x, bottom.x, (top.y - position.y) / (top.y - bottom.y)), position.y,
            top.z};
}

}  // namespace atlas
