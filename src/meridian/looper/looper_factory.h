#pragma once

#include <map>
#include <optional>

#include "meridian/looper/looper.h"
#include "meridian/looper/looper_data.h"
#include "meridian/view/follow_observer.h"

namespace atlas {

class NormalProber;

/// Either every line flows at the same speed, or every line takes the same time.
class SpeedStrategy {
public:
    void setSameSpeed(bool v) { b_sameSpeed = v; }
    float getSpeedRate(const std::string& /*name*/, float len) const {
        return b_sameSpeed || max_len == 0 ? 1 : len / max_len;
    }
    void RecordLen(const std::string& /*name*/, float len) { max_len = std::max(max_len, len); }

private:
    float max_len = 0;
    bool b_sameSpeed = true;
};

/// Makes loopers by the name table, and holds what they share: the follow view and the speed rule.
class JinLuoLooperFactory {
public:
    using IJinLuoLooperData = atlas::IJinLuoLooperData;
    enum class LooperType { Single, Multi };

    static constexpr char LOOP_FLAG_TAG[] = "LoopFlag";

    static JinLuoLooperFactory& GIntance() { return *gInstance; }
    /// An entry without "|" is skipped, and the first entry of a name wins.
    explicit JinLuoLooperFactory(
        std::unique_ptr<IJinLuoLooperData> data = std::make_unique<JinLuoLooperDataInner>());

    std::string DATA_FOLDER() const { return m_data->DATA_FOLDER(); }
    std::string NORMAL_FOLDER() const { return m_data->NORMAL_FOLDER(); }

    /// Adds the looper of that name to the object; empty for a name that is not in the table.
    engine::Ref<ACJinLuoLooper> createLooper(engine::SceneObject& obj,
                                             const std::string& name) const;
    std::optional<LooperType> getLooperType(const std::string& name) const;
    /// A spline's resource path, or a group's members joined by "|".
    std::optional<std::string> getJingluoData(const std::string& name) const;

    /// Says what the follow view is to be made of.
    void InitObserver(FollowViewParts parts);
    /// The shared view: made on first request, and again once its scene has gone.
    std::shared_ptr<FollowObserver> GetFollowObserver();
    /// A view of the caller's own. The shared one is dropped.
    std::shared_ptr<FollowObserver> CreateFollowObserver();

    static engine::SceneObject& CreateLoopFlag(engine::Vec3 pos, engine::Quat rotation);
    static engine::SceneObject& CreateSublineCollider(engine::Vec3 pos, engine::Quat rotation);
    std::shared_ptr<NormalProber> CreateNormalProber() const;

    void setSameSpeed(bool v) { m_speedStrategy.setSameSpeed(v); }
    float getSpeedRate(const std::string& name, float len) const {
        return m_speedStrategy.getSpeedRate(name, len);
    }
    void RecordLen(const std::string& name, float len) { m_speedStrategy.RecordLen(name, len); }

private:
    static engine::Static<JinLuoLooperFactory> gInstance;

    std::unique_ptr<IJinLuoLooperData> m_data;
    std::map<std::string, std::string> m_namesData;
    FollowViewParts m_viewParts;
    std::shared_ptr<TwoCameraObserver> m_followObserver;
    SpeedStrategy m_speedStrategy;
};

}  // namespace atlas
