/*
 * Moves a camera rig of two objects, a pivot at the point looked at and a camera below it, by
 * touch or by stored poses. One finger pans and two fingers turn the pivot or shift the camera
 * along its axis. While the redirect holds, clicks and one-finger drags go to registered receivers
 * instead, and a long press can suspend this until the camera has been left alone for a while.
 * Each change of the pose ends by firing the moved event.
 */
#include "input/camera/touch_camera_controller.h"

#include <charconv>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "shell/services/singleton.h"
#include "shell/text/vector_text.h"

namespace atlas {
namespace {

/// Degrees within which a target counts as facing straight up, so that no roll is tried.
constexpr float kSteepestRoll = 20;
// The last step lands on the target without a wait after it, so ten steps take nine waits, 0.9 s.
constexpr int kLerpSteps = 10;
constexpr float kLerpStepSeconds = 0.1f;

/// Seven significant digits, padded to nine decimals.
std::string PoseNumber(float value) {
    // Rounding first removes the noise of a float: 1.1f would print as 1.100000024, but becomes
    // 1.100000e+00 and then 1.100000000. A tiny negative value would end as a negative zero, so
    // its sign is dropped.
    const std::string rounded = fmt::format("{:.6e}", value);
    double exact = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), exact);
    const std::string text = fmt::format("{:.9f}", exact);
    return text == "-0.000000000" ? text.substr(1) : text;
}

std::string PoseText(std::initializer_list<float> components) {
    std::vector<std::string> numbers;
    for (float component : components) numbers.push_back(PoseNumber(component));
    return "(" + engine::Join(numbers, ", ") + ")";
}

std::string PoseText(engine::Vec3 v) {
    return PoseText({v.x, v.y, v.z});
}

std::string PoseText(engine::Quat q) {
    return PoseText({q.x, q.y, q.z, q.w});
}

}  // namespace

void CameraControllerWithTouchSoucer::Awake() {
    Singleton<ICameraController>::SetInstance(this);
    // The other methods use both objects without a check, so the rig must have children on these
    // paths.
    pivot = Object().FindChild("Pivot");
    cam = Object().FindChild("Pivot/Camera");
}

void CameraControllerWithTouchSoucer::OnEnable() {
    const auto source = ITouchSourcer::SingleTon::Instance();
    source->AddListener(m_oneFinger);
    source->AddListener(m_twoFingers);
}

void CameraControllerWithTouchSoucer::OnDisable() {
    const auto source = ITouchSourcer::SingleTon::Instance();
    // There may be no touch source left by the time this is switched off.
    if (!source) return;
    source->RemoveListener(m_oneFinger);
    source->RemoveListener(m_twoFingers);
}

void CameraControllerWithTouchSoucer::OneFinger::OnClick(engine::Vec2 pos) {
    if (owner.Redirecting()) owner.m_redirect_click.Fire(pos);
}

void CameraControllerWithTouchSoucer::OneFinger::OnLongPress(engine::Vec2) {
    if (!owner.Redirecting() || !owner.m_redirect_adaption) return;
    engine::LogError("OnLongPress m_tempforbidden_redirect = true");
    owner.m_tempforbidden_redirect = true;
    // The countdown runs from this moment, and MovedByTouch pushes it forward as long as the
    // suspension lasts.
    owner.m_opreate_time = engine::Clock::Now();
    owner.StartRoutine(owner.RestoreRedirect(ForbiddenRedirectInterval));
}

void CameraControllerWithTouchSoucer::OneFinger::OnTransform(engine::Vec2 pos,
                                                             engine::Vec3 distance) {
    // A drag that has a receiver leaves the camera where it is; with none registered it falls
    // through and pans.
    if (owner.Redirecting() && !owner.m_redirect_transform.Empty()) {
        owner.m_redirect_transform.Fire(pos, distance);
        return;
    }
    engine::LogError("ITouchListener1.OnTransform move");
    // The distance is given along the pivot's own axes. With the pivot turned half round its y
    // axis, (1, 0, 0) moves it by -1 along x.
    owner.pivot->SetLocalPosition(owner.pivot->LocalPosition() +
                                  owner.pivot->Rotation() * distance);
    owner.MovedByTouch();
}

void CameraControllerWithTouchSoucer::OneFinger::OnTransformCompleted(engine::Vec2 pos,
                                                                      engine::Vec3 distance) {
    if (!owner.Redirecting() || owner.m_redirect_transform_completed.Empty()) return;
    engine::LogError("m_redirect_transform_completed m_redirect_transform");
    owner.m_redirect_transform_completed.Fire(pos, distance);
}

void CameraControllerWithTouchSoucer::TwoFingers::OnTransform(engine::Vec2, engine::Vec3) {
    engine::LogInfo("ITouchListener2.OnTransform");
}

void CameraControllerWithTouchSoucer::TwoFingers::OnRotate(engine::Vec2, engine::Quat rotation) {
    engine::LogInfo("OnRotate");
    // The camera hangs below the pivot, so this swings it round the point looked at and keeps its
    // distance.
    owner.pivot->Rotate(rotation);
    owner.MovedByTouch();
}

void CameraControllerWithTouchSoucer::TwoFingers::OnSelfRotate(engine::Vec2,
                                                               engine::Quat rotation) {
    engine::LogInfo("OnSelfRotate");
    owner.pivot->Rotate(rotation);
    owner.MovedByTouch();
}

void CameraControllerWithTouchSoucer::TwoFingers::OnScale(engine::Vec2, float scale) {
    engine::LogInfo("OnScale");
    // From where CameraLookAt puts the camera, behind the pivot, a positive scale brings it
    // nearer.
    owner.cam->SetLocalPosition(owner.cam->LocalPosition() + engine::kForward * scale);
    owner.MovedByTouch();
}

void CameraControllerWithTouchSoucer::MovedByTouch() {
    // Only touches prolong the suspension; poses set through Apply or CameraLookAt do not pass
    // through here.
    if (m_tempforbidden_redirect) m_opreate_time = engine::Clock::Now();
    m_OnCameraMoved.Fire();
}

// Sleeps, then checks whether the camera was touched meanwhile. With an interval of 2 s, a long
// press at 10 and a last touch at 11.5, it wakes at 12, finds 1.5 s remaining and ends at 13.5. It
// also ends at its next waking if the redirect or the suspension was switched off.
engine::Routine CameraControllerWithTouchSoucer::RestoreRedirect(float interval) {
    float remaining = interval;
    do {
        co_await engine::Seconds{remaining};
        remaining = m_opreate_time + interval - engine::Clock::Now();
    } while (m_redirect && m_tempforbidden_redirect && remaining > 0);
    m_tempforbidden_redirect = false;
}

void CameraControllerWithTouchSoucer::RedirectTransform(DelegateTransform receiver) {
    m_redirect_transform.Add(std::move(receiver));
}

void CameraControllerWithTouchSoucer::RedirectTransformCompleted(DelegateTransform receiver) {
    m_redirect_transform_completed.Add(std::move(receiver));
}

void CameraControllerWithTouchSoucer::RedirectClick(DelegateClick receiver) {
    m_redirect_click.Add(std::move(receiver));
}

void CameraControllerWithTouchSoucer::CancelRedirectTransform(const DelegateTransform& receiver) {
    m_redirect_transform.Remove(receiver);
}

void CameraControllerWithTouchSoucer::CancelRedirectTransformCompleted(
    const DelegateTransform& receiver) {
    m_redirect_transform_completed.Remove(receiver);
}

void CameraControllerWithTouchSoucer::CancelRedirectClick(const DelegateClick& receiver) {
    m_redirect_click.Remove(receiver);
}

void CameraControllerWithTouchSoucer::DisableRedirect() {
    m_redirect_transform.Clear();
    m_redirect_transform_completed.Clear();
    m_redirect_click.Clear();
    m_redirect = false;
}

void CameraControllerWithTouchSoucer::SetRedirectAdaption(bool on) {
    m_redirect_adaption = on;
    // Ends a running suspension at once instead of leaving it to the waiting routine.
    if (!on) m_tempforbidden_redirect = false;
}

void CameraControllerWithTouchSoucer::CameraLookAt(const engine::Ref<engine::SceneObject>& target,
                                                   engine::Vec3 up, float distance) {
    if (!target) return;
    const engine::Vec3 front = target->Forward();
    pivot->SetPosition(target->Position());
    cam->SetLocalPosition({0, 0, -distance});
    cam->SetLocalRotation(engine::Quat());
    // The pivot looks against the target's front, which puts the camera before the target. For a
    // target at the origin facing +Z and a distance of 2, the camera stands at (0, 0, 2) and looks
    // back along -Z.
    pivot->SetRotation(engine::LookRotation(-front));
    if (engine::Angle(front, up) > kSteepestRoll) {
        // The cross products drop whatever part of each vector lies along `front`, so the angle
        // between them is roll alone. It reads the pivot's up, and so must come after the rotation
        // above.
        const float roll = engine::Angle(glm::cross(up, front), glm::cross(pivot->Up(), front));
        pivot->Rotate(engine::AngleAxis(roll, engine::kForward));
    }
    m_OnCameraMoved.Fire();
}

ICameraController::CameraState CameraControllerWithTouchSoucer::DumpState() const {
    const Pose pose = CurrentPose();
    // The order is a contract with Parse: pivot position and rotation in the world, then camera
    // position and rotation relative to the pivot.
    return {{PoseText(pose.pivot_position), PoseText(pose.pivot_rotation),
             PoseText(pose.camera_position), PoseText(pose.camera_rotation)}};
}

void CameraControllerWithTouchSoucer::SetCameraState(const CameraState& state) {
    Apply(Parse(state));
}

void CameraControllerWithTouchSoucer::LerpTo(const CameraState& state) {
    // The state is parsed before the routine starts, so a bad one throws to the caller and nothing
    // moves.
    StartRoutine(Animate(Parse(state)));
}

CameraControllerWithTouchSoucer::Pose CameraControllerWithTouchSoucer::Parse(
    const CameraState& state) {
    const std::vector<std::string>& text = state.state;
    // Elements beyond the fourth are ignored.
    if (text.size() < 4) {
        throw std::out_of_range(fmt::format("a camera pose has 4 elements, not {}", text.size()));
    }
    return {Utility::ParseVector3(text[0]), Utility::ParseQuaternion(text[1]),
            Utility::ParseVector3(text[2]), Utility::ParseQuaternion(text[3])};
}

CameraControllerWithTouchSoucer::Pose CameraControllerWithTouchSoucer::CurrentPose() const {
    return {pivot->Position(), pivot->Rotation(), cam->LocalPosition(), cam->LocalRotation()};
}

void CameraControllerWithTouchSoucer::Apply(const Pose& pose) {
    pivot->SetPosition(pose.pivot_position);
    pivot->SetRotation(pose.pivot_rotation);
    cam->SetLocalPosition(pose.camera_position);
    cam->SetLocalRotation(pose.camera_rotation);
    m_OnCameraMoved.Fire();
}

// Takes the target by value, since the routine outlives the call. Each step is worked out from the
// pose at the start, not from the current one, so a touch in between is overwritten by the next
// step. The end applies the target itself, free of rounding from the interpolation.
engine::Routine CameraControllerWithTouchSoucer::Animate(Pose target) {
    const Pose start = CurrentPose();
    for (int step = 1; step < kLerpSteps; ++step) {
        const float t = static_cast<float>(step) / kLerpSteps;
        Apply({engine::Lerp(start.pivot_position, target.pivot_position, t),
               engine::Lerp(start.pivot_rotation, target.pivot_rotation, t),
               engine::Lerp(start.camera_position, target.camera_position, t),
               engine::Lerp(start.camera_rotation, target.camera_rotation, t)});
        co_await engine::Seconds{kLerpStepSeconds};
    }
    Apply(target);
}

}  // namespace atlas
