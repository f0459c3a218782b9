#include "body/acupoints/label_renderer.h"

#include "body/acupoints/optimizer.h"
#include "engine/render/camera.h"

namespace atlas {
namespace {

/// In the world. Every tile of the name atlas is drawn for this shape.
constexpr Vec2 kSize{0.2f, 0.08f};
/// Its height in pixels at which it begins to show, and shows fully.
constexpr float kFaintPixels = 10.5f, kClearPixels = 13.5f;
/// From afar it is drawn up to `kMostGrowth` times as large, towards this height.
constexpr float kEasyPixels = 21, kMostGrowth = 1.3f;
/// Cosines of the angle between the skin's normal and the line of sight, likewise.
constexpr float kFaintFacing = 0.25f, kClearFacing = 0.45f;
/// Labels are laid out a little closer to their markers than the selected one's plate allows.
constexpr float kSpread = 1.1f;
/// Towards the camera, in world units: far enough that no corner dips into the skin.
constexpr float kLift = 0.25f;

}  // namespace

LabelRenderer::LabelRenderer(std::shared_ptr<Material> material)
    : MeshRenderer(Mesh::Quad(), std::move(material)) {
    SetOutlined(false);
}

Bounds LabelRenderer::WorldBounds() const {
    const Vec3 centre = Object().Position();
    return {centre - kSize.x * kMostGrowth, centre + kSize.x * kMostGrowth};
}

Renderer::Geometry LabelRenderer::GeometryFor(const Camera& camera) {
    const Ref<SceneObject> marker = Object().Parent();
    const bool beside = marker && marker->GetComponent<Optimizer>();
    const Mat4& place = (beside ? *marker : Object()).LocalToWorld();
    const Mat4& view = camera.Object().LocalToWorld();
    const Vec3 anchor(place[3]), to_eye = Vec3(view[3]) - anchor;
    const float depth = -glm::dot(to_eye, Vec3(view[2]));
    if (depth <= 0) return {};

    const float pixels = kSize.y * camera.PixelHeight() / camera.ViewHeightAt(depth);
    const float facing = glm::dot(Vec3(place[2]), Normalized(to_eye));
    const float opacity = glm::smoothstep(kFaintPixels, kClearPixels, pixels) *
                          glm::smoothstep(kFaintFacing, kClearFacing, facing);
    if (opacity <= 0) return {};

    // Brought nearer and shrunk to match, it covers the same part of the screen.
    const float nearer = std::min(kLift / depth, 0.5f);
    const float scale = std::clamp(kEasyPixels / pixels, 1.0f, kMostGrowth) * (1 - nearer);
    const Vec4 right = view[0] * scale, up = view[1] * scale;
    // Whoever faces the marker has its -X on their right.
    const Vec3 offset = beside ? Object().LocalPosition() * kSpread : Vec3();
    const Vec4 centre = Vec4(anchor + to_eye * nearer, 1) - right * offset.x + up * offset.y;
    return {GetMesh(), Mat4(right * kSize.x, up * kSize.y, view[2] * opacity, centre)};
}

}  // namespace atlas
