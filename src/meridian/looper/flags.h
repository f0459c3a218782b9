#pragma once

#include "engine/physics/physics.h"

/// The small objects that travel along a meridian or wait beside it.
namespace atlas {

/// Passes on the trigger contacts of its object.
class LiuZhuCollider : public engine::Component, public engine::ITriggerListener {
public:
    using FTriggerEnter = engine::Delegate<void(engine::Collider& other)>;

    /// Adds to the handlers that are there.
    void SetTriggerEnterHandler(FTriggerEnter handler) {
        m_TriggerEnterHandler.Add(std::move(handler));
    }
    void OnTriggerEnter(engine::Collider& other) override { m_TriggerEnterHandler.Fire(other); }

private:
    engine::Event<engine::Collider&> m_TriggerEnterHandler;
};

/// Says what its object is, to those that touch it.
struct FlagTag : engine::Component {
    explicit FlagTag(std::string name) : tag(std::move(name)) {}

    std::string tag;
};

/// The glowing head with its trail, the trigger at which a branch waits, and the normal prober's.
inline constexpr char kLoopFlagPath[] = "trail";
inline constexpr char kSublineColliderPath[] = "SublineCollider";
inline constexpr char kProbeFlagPath[] = "flag";
/// Of a flag's contact sphere, in world units.
inline constexpr float kFlagRadius = 0.01f;

void RegisterFlagTemplates();

/// "fei_taiyuan" for the marker "jingxue_fei_taiyuan"; none for a meridian's group or a stranger.
std::optional<std::string> TouchedAcupoint(const engine::Collider& other);

}  // namespace atlas
