/*
 * Produces one normal per point of a line, either from a stored list or by moving a trigger flag
 * from point to point. After init, isProbed tells which: if true, ftechNormal hands the list over;
 * if not, Start creates the flag and Update has to run once a frame until the complete handler is
 * called. Touches between those updates fill m_Normals through AssignNormals, which works on the
 * point that the flag was last moved to. Stop leads back from TESTING to TOBE_TEST, ready for a
 * new Start.
 */
#include "meridian/looper/normal_prober.h"

#include "engine/core/text.h"
#include "engine/render/effects/debug_draw.h"
#include "engine/scene/resources.h"
#include "meridian/looper/flags.h"
#include "meridian/looper/vector_list.h"
#include "shell/services/tavelin_names.h"

namespace atlas {

void NormalProber::init(std::string name, std::vector<engine::Vec3> verticles,
                        std::vector<float> sublength) {
    m_Name = std::move(name);
    m_verticles = std::move(verticles);
    m_subLength = std::move(sublength);
    // TryRead needs m_Name for the path, so it comes last. It is virtual, and a call from the
    // constructor would not reach NormalProberAndroid's version.
    if (TryRead(static_cast<int>(m_verticles.size()))) m_state = TESTED;
}

std::optional<std::vector<engine::Vec3>> NormalProber::ftechNormal() {
    return isProbed() ? std::exchange(m_Normals, std::nullopt) : std::nullopt;
}

void NormalProber::InitNormals() {
    if (isProbed()) return;
    if (!m_flag) {
        m_flag = engine::Templates::Instantiate(kProbeFlagPath);
        m_flag->AddComponent<engine::TriggerBody>();
        m_flag->AddComponent<LiuZhuCollider>().SetTriggerEnterHandler(
            {this, &NormalProber::ProbeTriggerEnter});
        m_Normals.emplace(m_verticles.size());
    }
    // A start while probing keeps the flag and the points done so far and just reports a restart.
    if (std::exchange(m_state, TESTING) == TESTING) {
        TriggerRestart();
    } else {
        TriggerStart();
    }
}

void NormalProber::Update() {
    if (!isProbing()) return;
    if (m_TestCurrentV < std::ssize(m_verticles)) {
        // The index moves on at once, so a touch at this point finds it at m_TestCurrentV - 1. The
        // end is handled one update later, which leaves the last point a frame for its touches: 3
        // points take 4 updates.
        m_flag->SetPosition(m_verticles[m_TestCurrentV++]);
        return;
    }
    m_state = TESTED;
    engine::Destroy(std::exchange(m_flag, {}));
    Record();
    TriggerComplete();
}

void NormalProber::Stop() {
    if (!isProbing()) return;
    m_Normals.reset();
    m_TestCurrentV = 0;
    m_KeyV = -1;
    engine::Destroy(std::exchange(m_flag, {}));
    m_state = TOBE_TEST;
}

void NormalProber::ProbeTriggerEnter(engine::Collider& other) {
    if (!TouchedAcupoint(other)) return;
    if (engine::Contains(other.Object().Name(), TavelinNames::COLLIDERS_POSTFIX)) return;
    AssignNormals(other.Object());
}

void NormalProber::AssignNormals(const engine::SceneObject& nextKeyNormal) {
    const int here = m_TestCurrentV - 1;
    if (!isProbing() || here < 0) return;
    std::vector<engine::Vec3>& normals = *m_Normals;
    normals[here] = nextKeyNormal.Forward();

    // The stretch since the previous marker is filled in once its far end is known. With markers
    // at points 2 and 5, this call sets 5 and then fills 3 and 4, and arc is the sum of
    // m_subLength[2] to m_subLength[4]. The first marker has no such stretch, and a second touch
    // at the same point runs neither loop, so nothing is divided by a zero arc then.
    const int from = std::exchange(m_KeyV, here);
    if (from < 0) return;
    float arc = 0, walked = 0;
    for (int i = from; i < here; ++i) arc += m_subLength[i];
    for (int i = from; i < here - 1; ++i) {
        walked += m_subLength[i];
        normals[i + 1] = engine::Lerp(normals[i], normals[here], walked / arc);
    }
}

void NormalProber::DrawLine() const {
    if (!m_Normals) return;
    for (std::size_t i = 0; i < m_verticles.size(); ++i) {
        engine::DebugDraw::Line(m_verticles[i], m_verticles[i] + (*m_Normals)[i],
                                engine::colors::kRed);
    }
}

engine::Path NormalProber::fileName() const {
    return engine::JoinInside(engine::Folders::Current().data / "Resources", fileName2() + ".txt");
}

void NormalProber::Record() const {
    try {
        if (std::filesystem::exists(fileName())) return;
        // A failed write is logged and goes no further, so Update still reaches TriggerComplete.
        engine::WriteFileAtomically(fileName(), FormatVectorList(*m_Normals));
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
}

bool NormalProber::TryRead(int length) {
    try {
        if (!std::filesystem::exists(fileName())) return false;
        const std::string text = engine::ReadFile(fileName());
        if (engine::ParseInt(text.substr(0, text.find('\n'))) != length) {
            engine::LogError("NormalProbernormal file cout error");
        }
        return Accept(text, length);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return false;
    }
}

bool NormalProber::Accept(std::string_view text, int length) {
    std::optional<std::vector<engine::Vec3>> normals = ParseVectorList(text);
    if (!normals || std::ssize(*normals) < length) {
        engine::LogError("{} does not hold {} normals", fileName2(), length);
        return false;
    }
    m_Normals = std::move(normals);
    return true;
}

void NormalProber::TriggerStart() const {
    if (m_SendStartHandler) m_SendStartHandler();
}

void NormalProber::TriggerRestart() const {
    if (m_SendRestartHandler) m_SendRestartHandler();
}

void NormalProber::TriggerComplete() const {
    if (m_SendCompleteHandler) m_SendCompleteHandler(*m_Normals);
}

bool NormalProberAndroid::TryRead(int length) {
    const auto resource = engine::Resources::Load<engine::TextResource>(fileName2());
    if (!resource) engine::LogError("TryRead error");
    return resource && Accept(resource->text, length);
}

}  // namespace atlas
