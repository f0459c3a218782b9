#include "meridian/looper/flags.h"

#include "engine/core/text.h"
#include "engine/render/ribbon_renderer.h"
#include "engine/scene/resources.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

// In world units, as seen from afar; the shaders shrink both for a near camera.
constexpr float kHeadSize = 1.5f, kTrailWidth = 0.42f;
constexpr float kTrailSpacing = 0.04f;
constexpr float kTrailSeconds = 16;
/// More than a flag covers in the longest frame, so that none can step over it.
constexpr float kSublineRadius = 0.05f;

void BuildLoopFlag(SceneObject& flag) {
    auto& trail = flag.AddComponent<TrailRenderer>();
    trail.SetSharedMaterial(Material::Create("qi_trail"));
    trail.SetWidth(kTrailWidth, kTrailWidth * 0.45f);
    trail.SetLifetime(kTrailSeconds);
    trail.SetSpacing(kTrailSpacing);
    trail.SetColors({{{0, Rgb(0xFFD66B)},
                      {0.35f, Rgb(0xFFB23E, 0.95f)},
                      {0.75f, Rgb(0xF2702E, 0.65f)},
                      {1, Rgb(0xC8452F, 0)}}});

    SceneObject& head = flag.AddChild("Head");
    head.SetLocalScale(Vec3(kHeadSize));
    head.AddComponent<MeshRenderer>(Mesh::Quad(), Material::Create("qi_head"));
}

void BuildSublineCollider(SceneObject& trigger) {
    trigger.SetLayer(Layers::kIgnoreRaycast);
    trigger.AddComponent<SphereCollider>(kSublineRadius, SphereCollider::Trigger);
    trigger.AddComponent<LiuZhuCollider>();
}

void BuildProbeFlag(SceneObject& flag) {
    flag.SetLayer(Layers::kIgnoreRaycast);
    flag.AddComponent<SphereCollider>(kFlagRadius, SphereCollider::Trigger);
}

}  // namespace

void RegisterFlagTemplates() {
    Templates::Register(kLoopFlagPath, BuildLoopFlag);
    Templates::Register(kSublineColliderPath, BuildSublineCollider);
    Templates::Register(kProbeFlagPath, BuildProbeFlag);
}

std::optional<std::string> TouchedAcupoint(const Collider& other) {
    const std::string& name = other.Object().Name();
    if (!Contains(name, TavelinNames::JINGXUE_PREFIX)) return std::nullopt;
    std::string code = name.substr(name.find('_') + 1);
    if (!Contains(code, "_")) return std::nullopt;
    return code;
}

}  // namespace atlas
