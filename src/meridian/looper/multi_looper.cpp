/*
 * Runs a group of loopers by passing what it is told, and what its members report, to one
 * exchangeable strategy object. Init splits the data into names and picks the parallel strategy;
 * members are made later, when GetJinLuoLooper is first asked for them, and are kept in
 * m_SubLoopers. Starts, seeks, stops and the OnSubLoop events go to m_loopStrategy, which is empty
 * until the first SetLoopStrategy and briefly during a swap; such calls then go no further. The
 * AllLoop methods bypass the strategy and address the members directly.
 */
#include "meridian/looper/multi_looper.h"

#include <random>

#include "engine/core/text.h"
#include "meridian/looper/loop_strategies.h"
#include "meridian/looper/looper_factory.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

constexpr char kType[] = "JinLuoMultiLooper";

const char* TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

// The param matters for FixedLoop alone: "looponce" gives FixedOnceLoopStrategy, anything else,
// the default empty view included, gives FixedLoopStrategy. NoLoop has no case of its own and
// lands in the default.
std::shared_ptr<JinLuoMultiLooper::LoopStrategy> MakeStrategy(JinLuoMultiLooper& looper,
                                                              JinLuoMultiLooper::LooperState state,
                                                              std::string_view param) {
    switch (state) {
        case JinLuoMultiLooper::ParallelLoop: return std::make_shared<ParallelLoopStrategy>(looper);
        case JinLuoMultiLooper::SequnceLoop:
            return std::make_shared<SequenceOnceLoopStrategy>(looper);
        case JinLuoMultiLooper::FixedLoop:
            if (param == JinLuoMultiLooper::kLoopOnce) {
                return std::make_shared<FixedOnceLoopStrategy>(looper);
            }
            return std::make_shared<FixedLoopStrategy>(looper);
        default: return std::make_shared<NoLoopStrategy>(looper);
    }
}

}  // namespace

void JinLuoMultiLooper::Awake() {
    std::random_device chance;
    DDDdebug = std::uniform_int_distribution(1, 999)(chance);
}

void JinLuoMultiLooper::Init(const std::string& name, const std::string& data) {
    // A path into the data folder is no list of names. Returning here sets neither names nor
    // strategy, so the forwarding calls must cope with an empty strategy.
    if (engine::Contains(data, JinLuoLooperFactory::GIntance().DATA_FOLDER())) {
        return engine::LogError("Multi Looper has a file");
    }
    m_subNames = engine::Split(data, "|");
    m_myName = name;
    SetLoopStrategy(ParallelLoop);
}

void JinLuoMultiLooper::SetLoopStrategy(LooperState state, std::string_view param) {
    // The member is emptied before Dettach, so events sent while the old loops are being stopped
    // find no strategy and go no further. The local copy keeps the old object alive until Dettach
    // has returned.
    if (const auto old = std::exchange(m_loopStrategy, nullptr)) old->Dettach();
    const auto strategy = MakeStrategy(*this, state, param);
    // Stored before Attach, so that events raised during Attach already reach the new strategy.
    // Attach is called through the local copy because such an event may replace m_loopStrategy
    // again.
    m_loopStrategy = strategy;
    strategy->Attach();
}

bool JinLuoMultiLooper::IsNoLoop() const {
    // The cast of an empty pointer is null, so a group without a strategy answers false here.
    return dynamic_cast<NoLoopStrategy*>(m_loopStrategy.get()) != nullptr;
}

int JinLuoMultiLooper::subIndex(const std::string& name) const {
    const auto found = std::ranges::find(m_subNames, name);
    return found == m_subNames.end() ? -1 : static_cast<int>(found - m_subNames.begin());
}

std::optional<std::string> JinLuoMultiLooper::nextSub(const std::string& name) const {
    // With the members a, b and c, "b" gives 2 and so c, "c" gives 3 and so none, and an unknown
    // name gives -1 + 1 = 0 and so a. In an empty group 0 is not below the count either, and the
    // result is none.
    const int next = subIndex(name) + 1;
    return next < subCount() ? std::optional(m_subNames[next]) : std::nullopt;
}

engine::Ref<ACJinLuoLooper> JinLuoMultiLooper::GetJinLuoLooper(const std::string& name) {
    const auto made = std::ranges::find(m_SubLoopers, name, &Member::name);
    if (made != m_SubLoopers.end()) return made->looper;
    if (!isSub(name)) return nullptr;

    engine::LogInfo("GetJinLuoLooper {}", name);
    const engine::Ref<engine::SceneObject> group =
        Object().FindChild(TavelinNames::JINGXUE_PREFIX + name);
    // Without a child of its own the member goes on the group's object. A failed creation is not
    // remembered, so the next request tries again.
    auto looper = JinLuoLooperFactory::GIntance().createLooper(group ? *group : Object(), name);
    if (looper) {
        m_SubLoopers.push_back({name, looper});
        ReceiveSubLoopEvent(*looper);
    }
    return looper;
}

void JinLuoMultiLooper::StartAllLoop() {
    engine::LogInfo("{}StartAllLoop {}{}", kType, m_myName, kLogRule);
    for (const std::string& name : m_subNames) {
        if (const auto looper = GetJinLuoLooper(name)) looper->StartLoop();
    }
}

void JinLuoMultiLooper::StopAllLoop() {
    engine::LogInfo("{}StopAllLoop {}{}", kType, m_myName, kLogRule);
    for (const Member& member : MadeSoFar()) member.looper->StopLoop();
}

void JinLuoMultiLooper::SpeedUpAllLoop(int speedGrade) {
    for (const Member& member : MadeSoFar()) member.looper->SpeedUpLoop(speedGrade);
}

// Each call below holds a copy of the strategy, which keeps it alive: a line's end can move the
// dial, and that sets another strategy before the call returns.
void JinLuoMultiLooper::StartLoop() {
    engine::LogInfo("{}{}StartLoop {}", kType, m_myName, kLogRule);
    if (const auto strategy = m_loopStrategy) strategy->StartLoop();
}

void JinLuoMultiLooper::SeekLoop(const std::string& name) {
    engine::LogInfo("{}{}SeekLoop {}{}", kType, m_myName, name, kLogRule);
    if (const auto strategy = m_loopStrategy) strategy->SeekLoop(name);
}

void JinLuoMultiLooper::StopLoop() {
    engine::LogInfo("{}{}StopLoop {}", kType, m_myName, kLogRule);
    if (const auto strategy = m_loopStrategy) strategy->StopLoop();
}

void JinLuoMultiLooper::SpeedUpLoop(int speedGrade) {
    if (const auto strategy = m_loopStrategy) strategy->SpeedUpLoop(speedGrade);
}

void JinLuoMultiLooper::OnSubLoopStart(engine::SceneObject& obj, const std::string& name) {
    if (const auto strategy = m_loopStrategy) strategy->OnSubLoopStart(obj, name);
}

void JinLuoMultiLooper::OnSubLoopRestart(engine::SceneObject& obj, const std::string& name) {
    if (const auto strategy = m_loopStrategy) strategy->OnSubLoopRestart(obj, name);
}

void JinLuoMultiLooper::OnSubLoopComplete(engine::SceneObject& obj, const std::string& name) {
    engine::LogInfo("{}OnSubLoopComplete {}/{}{}", kType, m_myName, name, kLogRule);
    if (const auto strategy = m_loopStrategy) strategy->OnSubLoopComplete(obj, name);
}

void JinLuoMultiLooper::OnSubLoopStop(engine::SceneObject& obj, const std::string& name) {
    engine::LogInfo("{}OnSubLoopStop {}/{}{}", kType, m_myName, name, kLogRule);
    if (const auto strategy = m_loopStrategy) strategy->OnSubLoopStop(obj, name);
}

void JinLuoMultiLooper::setHideOnStopManual(bool v) {
    engine::LogInfo("{} {} setHideOnStopManual {}", kType, DDDdebug, TrueOrFalse(v));
    ACJinLuoLooper::setHideOnStopManual(v);
}

void JinLuoMultiLooper::Hide() {
    engine::LogInfo("{} {} Hide isHideOnStopManual {}", kType, DDDdebug,
                    TrueOrFalse(isHideOnStopManual()));
    // The group's own flag decides first; a JinLuoSingleLooper then checks its own in Hide as
    // well. Setting the group's flag does not pass it on to the members.
    if (!isHideOnStopManual()) return;
    for (const Member& member : MadeSoFar()) member.looper->Hide();
}

}  // namespace atlas
