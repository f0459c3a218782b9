/*
 * Drives two cameras through one see object, which is placed either by the flag's reports or by
 * EllipseRotate. The state decides which of them may move it: observe acts only when passive, and
 * OnPoint is hooked up only while orbiting.
 */
#include "meridian/view/follow_observer.h"

#include "body/acupoints/dictionary.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "input/camera/camera_controller.h"
#include "meridian/view/ellipse_rotate.h"
#include "shell/services/singleton.h"

namespace atlas {
namespace {

// From the see object, in world units.
constexpr float kCloseUpDistance = 1, kFollowDistance = 13, kOrbitDistance = 20;

}  // namespace

TwoCameraObserver::TwoCameraObserver(const FollowViewParts& parts)
    : m_camer1(parts.objsee),
      m_realCamera1(parts.camerasee),
      m_jingluo(parts.jingluo),
      m_xuewei(parts.xuewei),
      m_function(parts.function),
      m_dict(parts.dict) {
    m_realCamera1->SetEnabled(true);
    engine::SceneObject& eye = m_realCamera1->Object();
    eye.SetParent(m_camer1);
    // The eye stands on the see object's forward side and looks back at it.
    eye.SetLocalPosition(engine::kForward * kCloseUpDistance);
    eye.LookAt(m_camer1->Position());
}

void TwoCameraObserver::SetState(STATE s) {
    // The shift below is relative, so repeating a state would move the eye a second time.
    if (std::exchange(m_state, s) == s) return;
    const bool orbits = s == PROACTIVE;
    engine::SceneObject& eye = m_realCamera1->Object();
    // Orbiting moves the eye one unit along its view, from the close-up place to the see object
    // itself; going passive backs it out again.
    eye.SetPosition(eye.Position() + eye.Forward() * (orbits ? 1 : -1.0f) * kCloseUpDistance);

    const engine::Ref<EllipseRotate> orbit = m_camer1->GetComponent<EllipseRotate>();
    orbit->Setup(orbits ? EllipseRotate::FTriggerPoint(this, &TwoCameraObserver::OnPoint)
                        : nullptr);
    orbit->SetEnabled(orbits);
}

void TwoCameraObserver::observe(engine::Vec3 pos, engine::Vec3 normal, engine::Vec3 up) {
    if (m_state != PASSIVE) return;
    m_camer1->SetPosition(pos);
    // A zero vector gives no direction to turn to, so the previous rotation stays.
    if (engine::Normalized(normal) != engine::Vec3())
        m_camer1->SetRotation(engine::LookRotation(normal));
    Singleton<ICameraController>::Instance()->CameraLookAt(m_camer1, up, kFollowDistance);
}

void TwoCameraObserver::observerXueWei(const std::string& name) {
    // For "AB_3" this looks up "AB", then the whole name below. Without an underscore, find
    // returns npos and substr takes the whole name.
    const auto meridian = m_dict->LookupChinese(name.substr(0, name.find('_')));
    if (!meridian) return;
    const auto point = m_dict->LookupChinese(name);
    // Only the meridian caption changes here; the last point and its function stay on show.
    if (!point) return m_jingluo->SetText("过  " + *meridian);
    m_jingluo->SetText(*meridian);
    m_xuewei->SetText(*point);
    m_function->SetText(m_dict->LookupFuntion(*point).value_or(""));
}

void TwoCameraObserver::OnPoint(engine::Vec3, engine::Vec3) {
    Singleton<ICameraController>::Instance()->CameraLookAt(m_camer1, engine::kUp, kOrbitDistance);
}

}  // namespace atlas
