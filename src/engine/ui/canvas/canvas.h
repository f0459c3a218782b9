#pragma once

#include <utility>

#include "engine/core/redraw.h"
#include "engine/ui/canvas/ui_rect.h"

namespace atlas::engine {

class Camera;

enum class CanvasMode {
    /// Over all cameras. Its world coordinates are screen pixels.
    Overlay,
    /// Fills its camera's view, at the plane distance; an overlay while it has no camera.
    Camera,
    /// Stands in the scene at its object's pose and rectangle, for every camera that sees its
    /// layer.
    World,
};

/// The root of a tree of UI objects, which are drawn parents first and in sibling order. A screen
/// canvas sets its own object's pose and size, so that the view's short side is `kShortSide` units.
///
/// A canvas inside another is placed like any rectangle and shares the outer one's mode and camera,
/// but is sorted by its own order and escapes the masks above it.
class Canvas : public Component {
public:
    static constexpr float kShortSide = 720;

    /// The nearest canvas on or above the object, or empty.
    static Ref<Canvas> Of(const SceneObject& object);
    /// The live canvases, from the hindmost to the foremost.
    static std::vector<Ref<Canvas>> All();

    /// The outermost canvas above this one, or itself.
    Canvas& Root() const;
    /// As it is shown: `Overlay` for a camera canvas without a camera.
    CanvasMode Mode() const;
    void SetMode(CanvasMode mode);
    /// The camera of a camera canvas, or the one through which a world canvas is touched (the main
    /// camera unless set). Empty for an overlay.
    Ref<Camera> WorldCamera() const;
    /// Makes an overlay a camera canvas.
    void SetWorldCamera(const Ref<Camera>& camera);
    float PlaneDistance() const { return Root().m_planeDistance; }
    /// Among the canvases of one camera, and among overlays, higher is in front; of equals, the
    /// newer.
    void SetSortingOrder(int order) { Redraw::Changing(m_sortingOrder) = order; }

    /// Screen pixels to a canvas unit; 1 for a world canvas.
    float ScaleFactor() const;
    /// The pixels that a screen canvas covers.
    Rect PixelRect() const;
    Vec2 WorldToScreen(Vec3 world) const;
    /// The point of the canvas's plane that is seen at a screen point.
    Vec3 ScreenToWorld(Vec2 screen) const { return ScreenToPlaneOf(Object(), screen); }
    /// The same for an object on it, which on a world canvas may have a plane of its own.
    Vec3 ScreenToPlaneOf(const SceneObject& object, Vec2 screen) const;

    /// Whether the view decides its rectangle: true of an outermost screen canvas.
    bool FillsView() const;
    /// Follows the view's size and the camera's pose. Runs by itself once a frame.
    void Fit();

private:
    void OnAdded() override;
    void OnParentChanged() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;

    CanvasMode m_mode = CanvasMode::Overlay;
    Ref<Camera> m_camera;
    float m_planeDistance = 10;
    int m_sortingOrder = 0;
    bool m_filledView = false;
};

/// Fades, disables or lets rays through its object and everything below. Nested groups combine.
class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) {
        if (std::exchange(m_alpha, Clamp01(alpha)) != Clamp01(alpha)) Redraw::Request();
    }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true, m_blocksRaycasts = true;
};

/// Clips the drawing and the ray casts of everything below its object to the upright box around
/// that object's rectangle.
class Mask : public Component {};

}  // namespace atlas::engine
