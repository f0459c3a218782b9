/*
 * Moves a flag along a line of points and reports start, restart, completion and stop. Init loads
 * the points and SetUpLine measures them; if no normals are stored, a NormalProber is held, and
 * StartLoop, StopLoop and Update are passed to it until its complete handler calls UseNormals.
 * From then on StartLoop arms the walk through Rewind, and Update advances it frame by frame until
 * EndWalk. m_isStart says that a walk is wanted, m_currentStart whether it has had its first
 * frame.
 */
#include "meridian/looper/single_looper.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/render/effects/ribbon_renderer.h"
#include "engine/scene/resources.h"
#include "meridian/looper/flags.h"
#include "meridian/looper/looper_factory.h"
#include "meridian/looper/normal_prober.h"
#include "meridian/looper/vector_list.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

constexpr char kType[] = "JinLuoSingleLooper";
constexpr int kFewestPoints = 3;

}  // namespace

void JinLuoSingleLooper::Init(const std::string& name, const std::string& data) {
    m_Name = name;
    const std::vector<std::string> fields = engine::Split(data, "_");
    // In "jingxue_pangguang_2_n_473_y" field 3 is "n" and field 5 is "y": a branch that waits for
    // a trigger. A field that the name lacks counts as no.
    const auto says_yes = [&](int field) {
        return field < std::ssize(fields) && fields[field] == "y";
    };
    m_isMain = says_yes(ATTR_MAIN);
    if (!m_isMain) setHideOnStopManual(true);
    m_isWantTrigger = says_yes(ATTR_TRRIGER);

    const auto spline = engine::Resources::Load<engine::TextResource>(data);
    std::optional<std::vector<engine::Vec3>> points =
        spline ? ParseSpline(spline->text) : std::nullopt;
    if (!points || points->empty()) {
        engine::LogError("{} {} cannot load its line from {}", kType, name, data);
    } else if (m_verticles.empty()) {
        // SetUpLine appends to m_subLength and adds to m_length, so a line that is already there
        // must not be set up again.
        SetUpLine(std::move(*points));
    }
}

void JinLuoSingleLooper::SetUpLine(std::vector<engine::Vec3> points) {
    m_verticles = std::move(points);
    for (std::size_t i = 1; i < m_verticles.size(); ++i) {
        m_subLength.push_back(engine::Distance(m_verticles[i - 1], m_verticles[i]));
        m_length += m_subLength.back();
    }
    JinLuoLooperFactory& factory = JinLuoLooperFactory::GIntance();
    if (m_isMain) factory.RecordLen(m_Name, m_length);

    m_NormalProber = factory.CreateNormalProber();
    m_NormalProber->init(m_Name, m_verticles, m_subLength);
    if (m_NormalProber->isProbed()) {
        UseNormals(*m_NormalProber->ftechNormal());
    } else {
        m_NormalProber->m_SendCompleteHandler = {this,
                                                 [this](const std::vector<engine::Vec3>& normals) {
                                                     // UseNormals lets go of the prober that holds this
                                                     // very lambda; the copy in Update keeps both alive
                                                     // until the call is over. The start was reported
                                                     // when probing began, so Rewind alone sets off the
                                                     // walk.
                                                     UseNormals(normals);
                                                     Rewind();
                                                 }};
        m_NormalProber->m_SendStartHandler = {this, [this] { TriggerStart(Object(), m_Name); }};
        m_NormalProber->m_SendRestartHandler = {this, [this] { TriggerRestart(Object(), m_Name); }};
    }
    engine::LogInfo("{} length is: {}", Object().Name(), m_length);
}

void JinLuoSingleLooper::UseNormals(std::vector<engine::Vec3> normals) {
    m_Normals = std::move(normals);
    m_NormalProber.reset();
    MakeFlag();
    if (m_isWantTrigger) MakeSublineCollider();
}

void JinLuoSingleLooper::MakeFlag() {
    if (m_flag) return;
    m_flag = JinLuoLooperFactory::CreateLoopFlag(m_verticles.front(), Object().Rotation());
    m_flag->SetName(FlagName());
    m_flag->AddComponent<engine::SphereCollider>(kFlagRadius, engine::SphereCollider::Trigger);
    m_flag->AddComponent<engine::TriggerBody>();
    m_flag->AddComponent<LiuZhuCollider>().SetTriggerEnterHandler(
        {this, &JinLuoSingleLooper::OnFlagTouches});
    m_flag->SetLayer(engine::Layers::Named(TavelinNames::LAYER_XUEWEI));
}

void JinLuoSingleLooper::MakeSublineCollider() {
    m_sublineCollider =
        JinLuoLooperFactory::CreateSublineCollider(m_verticles.front(), engine::Quat());
    m_sublineCollider->SetName("dummy");
    m_sublineCollider->GetComponent<LiuZhuCollider>()->SetTriggerEnterHandler(
        {this, &JinLuoSingleLooper::OnSublineTouched});
}

void JinLuoSingleLooper::OnFlagTouches(engine::Collider& other) {
    // StartLoop gives a follower to the main line alone, so the flag of a branch reports no
    // points.
    if (!m_follower) return;
    if (const auto code = TouchedAcupoint(other)) m_follower->observerXueWei(*code);
}

void JinLuoSingleLooper::OnSublineTouched(engine::Collider& other) {
    const engine::Ref<FlagTag> flag = other.GetComponent<FlagTag>();
    // The line's own flag starts at this collider and would end the wait by itself, so it is told
    // apart by name. A flag that passes before StartLoop does not count, and Halt clears the mark,
    // so each walk waits anew.
    if (m_isStart && flag && flag->tag == JinLuoLooperFactory::LOOP_FLAG_TAG &&
        other.Object().Name() != FlagName()) {
        m_isTriggered = true;
    }
}

void JinLuoSingleLooper::StartLoop() {
    engine::LogInfo("{}StartLoop {}{}", kType, m_Name, kLogRule);
    JinLuoLooperFactory& factory = JinLuoLooperFactory::GIntance();
    // Follower and rate are set before the prober's branch, since the walk that follows probing
    // does not come through here again.
    m_follower = m_isMain ? factory.GetFollowObserver() : nullptr;
    m_speedRate = factory.getSpeedRate(m_Name, m_length);
    engine::LogInfo("get speed rate {}:{} len:{}", m_Name, m_speedRate, m_length);
    if (const auto prober = m_NormalProber) return prober->Start();

    // Read before Rewind, which sets m_isStart.
    const bool was_running = m_isStart;
    Rewind();
    if (was_running) {
        TriggerRestart(Object(), m_Name);
    } else {
        TriggerStart(Object(), m_Name);
    }
}

void JinLuoSingleLooper::SeekLoop(const std::string&) {
    engine::LogInfo("{}SeekLoop {}{}", kType, m_Name, kLogRule);
}

void JinLuoSingleLooper::StopLoop() {
    engine::LogInfo("{}StopLoop {}{}", kType, m_Name, kLogRule);
    if (m_NormalProber) return m_NormalProber->Stop();

    const bool was_running = m_isStart;
    if (m_flag) {
        m_flag->SetPosition(m_verticles.front());
        engine::LogInfo("{} _StopLoop m_flag .postion set to m_verticles[0]", kType);
    }
    Halt();
    HideFlag();
    if (was_running) TriggerStop(Object(), m_Name);
}

void JinLuoSingleLooper::Hide() {
    if (isHideOnStopManual()) HideFlag();
}

void JinLuoSingleLooper::Update() {
    if (const auto prober = m_NormalProber) return prober->Update();
    if (!m_isStart || (m_isWantTrigger && !m_isTriggered)) return;
    // With too few points the looper stays started but does not move. This also covers a line that
    // failed to load, whose empty m_subLength Walk must not index.
    if (std::ssize(m_verticles) < kFewestPoints) return;

    MakeFlag();
    if (m_currentStart >= 0) return Walk();
    m_currentStart = 0;
    m_walked = 0;
    ShowFlagAtStart();
}

void JinLuoSingleLooper::Walk() {
    float distance = m_walked + engine::Clock::Delta() * m_speedRate * m_speed * m_speedGrade;
    // At a rate of 1 the speed is 1 * 0.2 * 2 = 0.4 units a second, so half a second gives 0.2.
    // With segments of 0.15 and 0.1, the first is used up and 0.05 remains, which makes t 0.5 in
    // the second. The >= also passes over segments of zero length, so the division below has a
    // divisor above zero and t stays under 1.
    while (distance >= m_subLength[m_currentStart]) {
        distance -= m_subLength[m_currentStart];
        if (++m_currentStart == std::ssize(m_subLength)) return EndWalk();
    }
    m_walked = distance;

    const int i = m_currentStart;
    const float t = distance / m_subLength[i];
    const engine::Vec3 position = engine::Lerp(m_verticles[i], m_verticles[i + 1], t);
    m_flag->SetPosition(position);
    if (m_follower)
        m_follower->observe(position, engine::Lerp(m_Normals[i], m_Normals[i + 1], t), engine::kUp);
}

void JinLuoSingleLooper::EndWalk() {
    m_flag->SetPosition(m_verticles.back());
    // Halted and hidden before the event, since a handler may call StartLoop: that then counts as
    // a fresh start, and the flag it shows is not hidden again. In that case m_isStart is set once
    // more and no stop is reported.
    Halt();
    // With the manual setting the flag rests at the line's end until Hide or StopLoop removes it,
    // or a new start moves it.
    if (!isHideOnStopManual()) HideFlag();
    TriggerComplete(Object(), m_Name);
    if (!m_isStart) TriggerStop(Object(), m_Name);
}

void JinLuoSingleLooper::Rewind() {
    Halt();
    m_isStart = true;
    if (m_flag) ShowFlagAtStart();
}

void JinLuoSingleLooper::Halt() {
    m_walked = 0;
    m_isStart = false;
    // Makes Update treat the next frame as the first of a walk, which shows the flag at the start
    // without moving it on.
    m_currentStart = -1;
    m_isTriggered = false;
}

void JinLuoSingleLooper::ShowFlagAtStart() {
    m_flag->SetPosition(m_verticles.front());
    // Or the way back would be drawn straight through the body.
    m_flag->GetComponent<engine::TrailRenderer>()->Clear();
    m_flag->SetActive(true);
}

void JinLuoSingleLooper::HideFlag() {
    if (!m_flag) return;
    m_flag->GetComponent<engine::TrailRenderer>()->Clear();
    m_flag->SetActive(false);
}

}  // namespace atlas
