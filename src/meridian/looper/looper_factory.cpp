/*
 * Turns the name table into a map and makes loopers from it. The constructor puts the data folder
 * before each file name, and that folder later tells a single line from a group. The factory also
 * keeps one follow view to share, built from the parts given last, and creates flags, colliders
 * and probers for its callers.
 */
#include "meridian/looper/looper_factory.h"

#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "meridian/looper/flags.h"
#include "meridian/looper/multi_looper.h"
#include "meridian/looper/normal_prober.h"
#include "meridian/looper/single_looper.h"

namespace atlas {
namespace {

engine::SceneObject& InstantiateAt(const char* path, engine::Vec3 position, engine::Quat rotation) {
    engine::SceneObject& object = engine::Templates::Instantiate(path);
    object.SetPosition(position);
    object.SetRotation(rotation);
    return object;
}

}  // namespace

engine::Static<JinLuoLooperFactory> JinLuoLooperFactory::gInstance;

JinLuoLooperFactory::JinLuoLooperFactory(std::unique_ptr<IJinLuoLooperData> data)
    : m_data(std::move(data)) {
    for (const std::string& entry : m_data->Names()) {
        const std::size_t bar = entry.find('|');
        if (bar == std::string::npos) continue;
        const std::string value = entry.substr(bar + 1);
        // With the built-in table, "dan" maps to "spline3/jingxue_dan_1_y_253_n.txt" and "wei" to
        // "wei1|wei2". As emplace does not overwrite, a repeated name keeps its first value.
        m_namesData.emplace(entry.substr(0, bar),
                            engine::Contains(value, ".") ? DATA_FOLDER() + value : value);
    }
}

engine::Ref<ACJinLuoLooper> JinLuoLooperFactory::createLooper(engine::SceneObject& obj,
                                                              const std::string& name) const {
    const std::optional<LooperType> type = getLooperType(name);
    if (!type) {
        engine::LogError("error{}", name);
        return nullptr;
    }
    engine::Ref<ACJinLuoLooper> looper;
    if (type == LooperType::Single) {
        looper = obj.AddComponent<JinLuoSingleLooper>();
    } else {
        looper = obj.AddComponent<JinLuoMultiLooper>();
    }
    // The dereference holds because getLooperType has just found the name in the same map.
    looper->Init(name, *getJingluoData(name));
    return looper;
}

std::optional<JinLuoLooperFactory::LooperType> JinLuoLooperFactory::getLooperType(
    const std::string& name) const {
    const auto entry = m_namesData.find(name);
    if (entry == m_namesData.end()) return std::nullopt;
    return engine::Contains(entry->second, DATA_FOLDER()) ? LooperType::Single : LooperType::Multi;
}

std::optional<std::string> JinLuoLooperFactory::getJingluoData(const std::string& name) const {
    const auto entry = m_namesData.find(name);
    if (entry == m_namesData.end()) return std::nullopt;
    // Drops the extension: "spline3/jingxue_dan_1_y_253_n.txt" loses ".txt". A group's value has
    // no dot, so rfind gives npos and substr returns it whole.
    return entry->second.substr(0, entry->second.rfind('.'));
}

void JinLuoLooperFactory::InitObserver(FollowViewParts parts) {
    // A shared view that already exists keeps its old parts; the new ones serve the next view that
    // is made.
    m_viewParts = std::move(parts);
}

std::shared_ptr<FollowObserver> JinLuoLooperFactory::GetFollowObserver() {
    // Callers that still hold a view which is no longer whole keep that one; only new requests get
    // the replacement.
    if (!m_followObserver || !m_followObserver->Whole()) {
        m_followObserver = std::make_shared<TwoCameraObserver>(m_viewParts);
    }
    return m_followObserver;
}

std::shared_ptr<FollowObserver> JinLuoLooperFactory::CreateFollowObserver() {
    // Releases only the factory's share, so earlier callers keep theirs alive. The next
    // GetFollowObserver makes a new shared view.
    m_followObserver.reset();
    return std::make_shared<TwoCameraObserver>(m_viewParts);
}

engine::SceneObject& JinLuoLooperFactory::CreateLoopFlag(engine::Vec3 pos, engine::Quat rotation) {
    engine::SceneObject& flag = InstantiateAt(kLoopFlagPath, pos, rotation);
    // The tag is added here and not in the template, so a flag instantiated by path alone lacks
    // it.
    flag.AddComponent<FlagTag>(LOOP_FLAG_TAG);
    return flag;
}

engine::SceneObject& JinLuoLooperFactory::CreateSublineCollider(engine::Vec3 pos,
                                                                engine::Quat rotation) {
    return InstantiateAt(kSublineColliderPath, pos, rotation);
}

std::shared_ptr<NormalProber> JinLuoLooperFactory::CreateNormalProber() const {
    return std::make_shared<NormalProberAndroid>(NORMAL_FOLDER());
}

}  // namespace atlas
