#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/render/draw_pass.h"
#include "engine/scene/scene_object.h"

namespace atlas::engine {

/// What a camera's viewport holds before it draws.
enum class ClearMode {
    /// From `backdrop_top` down to `backdrop_bottom`.
    Backdrop,
    SolidColor,
    /// Keeps the picture of earlier cameras.
    DepthOnly,
    /// Keeps their depths too.
    Nothing,
};

struct CameraSettings {
    bool orthographic = false;
    /// Vertical, in degrees.
    float field_of_view = 60;
    /// Half the height of an orthographic view, in world units.
    float orthographic_size = 5;
    float near_clip = 0.3f, far_clip = 1000;
    /// Cameras draw in rising depth.
    float depth = 0;
    LayerMask culling_mask = Layers::kAll;
    /// How large level-of-detail groups look to this camera, against their share of its view. Below
    /// 1 for a picture much smaller than the screen, which would waste the finer levels.
    float detail_scale = 1;
    /// In fractions of the target.
    Rect viewport{0, 0, 1, 1};
    ClearMode clear = ClearMode::Backdrop;
    Color clear_color = colors::kBlack;
    Color backdrop_top = Rgb(0x232B36), backdrop_bottom = Rgb(0x10141A);
    /// Null for the screen.
    std::shared_ptr<RenderTexture> target;

    bool operator==(const CameraSettings&) const = default;
};

/// Draws the scene as seen along its object's +Z, every frame while it is enabled. The object's
/// scale has no effect. Conversions and `Render` work on a disabled or inactive camera too.
class Camera : public Component {
public:
    /// Gets the camera's picture and must fill `destination`; both have the viewport's size.
    using ImageEffect = Delegate<void(RenderTexture& source, RenderTexture& destination)>;

    Camera() = default;
    explicit Camera(CameraSettings initial) : settings(std::move(initial)) {}

    /// The enabled camera that draws to the screen first; empty if there is none.
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    CameraSettings settings;

    bool Sees(int layer) const { return (settings.culling_mask & Layers::Bit(layer)) != 0; }

    /// The viewport in pixels of the target.
    PixelRect PixelViewport() const;
    int PixelWidth() const { return PixelViewport().width; }
    int PixelHeight() const { return PixelViewport().height; }
    /// Width over height.
    float Aspect() const;
    /// The height of the view, in world units, at that distance ahead.
    float ViewHeightAt(float distance) const;

    /// From the world to the camera's space, where +Z is ahead.
    Mat4 ViewMatrix() const;
    /// From the camera's space to clip space.
    Mat4 ProjectionMatrix() const;

    // Screen points are pixels of the target and viewport points fractions of the viewport, both
    // from the bottom left; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 screen) const;

    /// Draws now, hooks and effects included. With a `replacement`, every renderer is drawn in that
    /// material and there are no outlines or canvases. Does nothing from within its own hooks.
    void Render(const Material* replacement = nullptr);
    /// Renders, and renders each of `alongside`, which draw into textures of their own, once this
    /// camera's scene has gone to the driver and before its picture is made from it: a software
    /// driver then rasterises the one while it takes the draws of the others. What this camera
    /// draws over its scene may show their pictures of this frame, where drawing them after it
    /// would have shown those of the last.
    void RenderWith(std::span<const Ref<Camera>> alongside);

    // The hooks, in the order in which they fire. They may draw anywhere, and render other cameras.
    Event<> before_render;
    Event<const DrawPass&> after_opaque;
    Event<const DrawPass&> after_transparent;
    /// Effects run in the order of their addition, each on the result of the one before.
    void AddImageEffect(ImageEffect effect);
    void RemoveImageEffect(const ImageEffect& effect);
    Event<> after_render;

    bool HasHooks() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Into the pass's scene buffer, or else straight into its target.
    void ClearViewport(const DrawPass& pass, bool in_scene = true) const;
    void ApplyImageEffects(const DrawPass& pass) const;
    void Draw(const Material* replacement, const std::function<void()>& alongside);
    void DrawInto(RenderTexture& target, const Material* replacement,
                  const std::function<void()>& alongside);

    std::vector<ImageEffect> m_effects;
    bool m_rendering = false;
};

}  // namespace atlas::engine
