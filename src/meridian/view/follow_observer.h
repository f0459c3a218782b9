#pragma once

#include "engine/scene/scene_object.h"

namespace atlas::engine {
class Camera;
class Text;
}  // namespace atlas::engine

namespace atlas {

class xueWeiDictionaryAsset;

/// What the loopers tell about the flow's progress.
class FollowObserver {
public:
    enum STATE {
        /// The view orbits the body by itself.
        PROACTIVE,
        /// The view follows the flag.
        PASSIVE,
    };

    virtual ~FollowObserver() = default;
    virtual void SetState(STATE s) = 0;
    /// The flag is at `pos`, best seen from the side of `normal`. A zero normal keeps the side.
    virtual void observe(engine::Vec3 pos, engine::Vec3 normal, engine::Vec3 up) = 0;
    /// The flag has met the point of this code.
    virtual void observerXueWei(const std::string& name) = 0;
};

struct FollowViewParts {
    /// What both cameras look at; it carries an `EllipseRotate`, disabled.
    engine::Ref<engine::SceneObject> objsee;
    /// The small view's camera.
    engine::Ref<engine::Camera> camerasee;
    /// The captions: meridian, point, and what the point is used for.
    engine::Ref<engine::Text> jingluo, xuewei, function;
    engine::Ref<xueWeiDictionaryAsset> dict;
};

/// Follows the flow with the main camera from afar and the see camera from close by, and writes
/// the captions. It begins passive.
class TwoCameraObserver : public FollowObserver, public engine::Tracked {
public:
    explicit TwoCameraObserver(const FollowViewParts& parts);

    /// False once its scene has gone.
    bool Whole() const { return m_camer1 && m_realCamera1; }

    void SetState(STATE s) override;
    void observe(engine::Vec3 pos, engine::Vec3 normal, engine::Vec3 up) override;
    void observerXueWei(const std::string& name) override;

private:
    void OnPoint(engine::Vec3 point, engine::Vec3 normal);

    engine::Ref<engine::SceneObject> m_camer1;
    engine::Ref<engine::Camera> m_realCamera1;
    engine::Ref<engine::Text> m_jingluo, m_xuewei, m_function;
    engine::Ref<xueWeiDictionaryAsset> m_dict;
    STATE m_state = PASSIVE;
};

}  // namespace atlas
