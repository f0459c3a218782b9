#include "meridian/looper/flags.h"

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/effects/ribbon_renderer.h"
#include "engine/scene/resources.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

// In world units, as seen from `kFullSizeDistance` or further.
constexpr float kHeadSize = 1.5f, kTrailWidth = 0.5f;
constexpr float kFullSizeDistance = 18;
constexpr float kTrailSpacing = 0.04f;
constexpr float kTrailSeconds = 16;
/// More than a flag covers in the longest frame, so that none can step over it.
constexpr float kSublineRadius = 0.05f;

/// The glow shrinks as a camera comes near, so that it does not drown a close view.
float GlowScale(const Component& glow, const Camera& camera) {
    constexpr float kSmallest = 0.13f;
    const float distance = Distance(glow.Object().Position(), camera.Object().Position());
    return Lerp(kSmallest, 1.0f, distance / kFullSizeDistance);
}

class QiTrail : public TrailRenderer {
    Geometry GeometryFor(const Camera& camera) override {
        const float width = kTrailWidth * GlowScale(*this, camera);
        SetWidth(width, width / 2);
        return TrailRenderer::GeometryFor(camera);
    }
};

/// A quad that faces each camera.
class QiHead : public Renderer {
    Bounds WorldBounds() const override {
        return {Object().Position() - kHeadSize / 2, Object().Position() + kHeadSize / 2};
    }
    Geometry GeometryFor(const Camera& camera) override {
        return {Mesh::Quad(), Compose(Object().Position(), camera.Object().Rotation(),
                                      Vec3(kHeadSize * GlowScale(*this, camera)))};
    }
};

void BuildLoopFlag(SceneObject& flag) {
    auto& trail = flag.AddComponent<QiTrail>();
    trail.SetSharedMaterial(Material::Create("qi_trail"));
    trail.SetLifetime(kTrailSeconds);
    trail.SetSpacing(kTrailSpacing);
    trail.SetColors({{{0, Rgb(0xFFD66B)},
                      {0.35f, Rgb(0xFFB23E, 0.95f)},
                      {0.75f, Rgb(0xF2702E, 0.65f)},
                      {1, Rgb(0xC8452F, 0)}}});
    flag.AddComponent<QiHead>().SetSharedMaterial(Material::Create("qi_head"));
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
