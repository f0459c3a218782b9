/*
 * Builds the small flow objects in code and registers each builder under the path by which it is
 * later instantiated. The loop flag gets a trail and a head, which both take their size from the
 * distance to the camera being drawn. The two other templates are trigger spheres. The last
 * function works the other way round: it reads a point's code from the name of a collider that was
 * touched.
 */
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
float GlowScale(const engine::Component& glow, const engine::Camera& camera) {
    constexpr float kSmallest = 0.13f;
    const float distance = engine::Distance(glow.Object().Position(), camera.Object().Position());
    // At 9 units the factor is 0.13 + 0.87 × 0.5 = 0.565, and at 18 it is 1.
    return engine::Lerp(kSmallest, 1.0f, distance / kFullSizeDistance);
}

class QiTrail : public engine::TrailRenderer {
    Geometry GeometryFor(const engine::Camera& camera) override {
        const float width = kTrailWidth * GlowScale(*this, camera);
        // The width has to be set before the base call, which builds this camera's geometry.
        // Cameras at different distances each get their own width: 0.2825 at 9 units.
        SetWidth(width, width / 2);
        return engine::TrailRenderer::GeometryFor(camera);
    }
};

/// A quad that faces each camera.
class QiHead : public engine::Renderer {
    engine::Bounds WorldBounds() const override {
        return {Object().Position() - kHeadSize / 2, Object().Position() + kHeadSize / 2};
    }
    Geometry GeometryFor(const engine::Camera& camera) override {
        // The quad takes the camera's rotation and ignores that of its own object.
        return {engine::Mesh::Quad(),
                engine::Compose(Object().Position(), camera.Object().Rotation(),
                                engine::Vec3(kHeadSize * GlowScale(*this, camera)))};
    }
};

void BuildLoopFlag(engine::SceneObject& flag) {
    auto& trail = flag.AddComponent<QiTrail>();
    trail.SetSharedMaterial(engine::Material::Create("qi_trail"));
    trail.SetLifetime(kTrailSeconds);
    trail.SetSpacing(kTrailSpacing);
    // The last key has zero alpha, so the trail fades out instead of ending in a hard edge.
    trail.SetColors({{{0, engine::Rgb(0xFFD66B)},
                      {0.35f, engine::Rgb(0xFFB23E, 0.95f)},
                      {0.75f, engine::Rgb(0xF2702E, 0.65f)},
                      {1, engine::Rgb(0xC8452F, 0)}}});
    flag.AddComponent<QiHead>().SetSharedMaterial(engine::Material::Create("qi_head"));
}

void BuildSublineCollider(engine::SceneObject& trigger) {
    trigger.SetLayer(engine::Layers::kIgnoreRaycast);
    trigger.AddComponent<engine::SphereCollider>(kSublineRadius, engine::SphereCollider::Trigger);
    // Hands the sphere's contacts to whatever handlers are added later. The probe flag below has a
    // sphere but no such component.
    trigger.AddComponent<LiuZhuCollider>();
}

void BuildProbeFlag(engine::SceneObject& flag) {
    flag.SetLayer(engine::Layers::kIgnoreRaycast);
    flag.AddComponent<engine::SphereCollider>(kFlagRadius, engine::SphereCollider::Trigger);
}

}  // namespace

void RegisterFlagTemplates() {
    engine::Templates::Register(kLoopFlagPath, BuildLoopFlag);
    engine::Templates::Register(kSublineColliderPath, BuildSublineCollider);
    engine::Templates::Register(kProbeFlagPath, BuildProbeFlag);
}

std::optional<std::string> TouchedAcupoint(const engine::Collider& other) {
    const std::string& name = other.Object().Name();
    if (!engine::Contains(name, TavelinNames::JINGXUE_PREFIX)) return std::nullopt;
    // Cuts after the first underscore: "jingxue_fei_taiyuan" gives "fei_taiyuan", while the group
    // "jingxue_fei" gives "fei" and fails the next test. Without any underscore, npos + 1 wraps to
    // 0 and the whole name fails there too.
    std::string code = name.substr(name.find('_') + 1);
    if (!engine::Contains(code, "_")) return std::nullopt;
    return code;
}

}  // namespace atlas
