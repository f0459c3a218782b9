/*
 * Fits root canvases to the screen or to a camera's view, converts between screen and canvas
 * points, and lists the enabled canvases in order. A nested canvas takes its mode and camera from
 * the outermost one, so most questions go through Root. Fit places the object and runs again
 * whenever the mode, the camera or the screen size changes. Enabled canvases register themselves
 * in one shared list and leave it when disabled.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/paint/canvas_painter.h"

namespace atlas::engine {
namespace {

struct LiveCanvases {
    LiveCanvases() { CanvasPainter::JoinFrame(); }

    std::vector<Ref<Canvas>> all;
};

Static<LiveCanvases> g_live;

}  // namespace

Ref<Canvas> Canvas::Of(const SceneObject& object) {
    return object.GetComponentInParent<Canvas>();
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::vector<Ref<Canvas>> all = g_live->all;
    std::ranges::sort(all, {}, [](const Ref<Canvas>& canvas) {
        const CanvasMode mode = canvas->Mode();
        const Ref<Camera> camera = canvas->WorldCamera();
        // Overlays sort last. The rest go by camera depth, then world canvases before camera ones,
        // then sorting order; the serial settles ties, so the order is stable from call to call.
        return std::tuple(mode == CanvasMode::Overlay, camera ? camera->settings.depth : 0,
                          mode == CanvasMode::Camera, canvas->m_sortingOrder, canvas->Serial());
    });
    return all;
}

Canvas& Canvas::Root() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<Canvas> outer = parent ? Of(*parent) : nullptr;
    return outer ? outer->Root() : const_cast<Canvas&>(*this);
}

CanvasMode Canvas::Mode() const {
    const Canvas& root = Root();
    // Camera mode without a camera counts as an overlay, so code that sees CanvasMode::Camera can
    // use the root's camera without a check.
    return root.m_mode == CanvasMode::Camera && !root.m_camera ? CanvasMode::Overlay : root.m_mode;
}

void Canvas::SetMode(CanvasMode mode) {
    m_mode = mode;
    Redraw::Request();
    Fit();
}

Ref<Camera> Canvas::WorldCamera() const {
    const Canvas& root = Root();
    if (root.m_mode == CanvasMode::Overlay) return nullptr;
    return root.m_mode == CanvasMode::World && !root.m_camera ? Camera::Main() : root.m_camera;
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
    m_camera = camera;
    Redraw::Request();
    // A world canvas stays one and merely uses the camera.
    if (camera && m_mode == CanvasMode::Overlay) m_mode = CanvasMode::Camera;
    Fit();
}

Rect Canvas::PixelRect() const {
    if (Mode() != CanvasMode::Camera) return Rect::FromCorners({}, Screen::Size());
    const auto view = WorldCamera()->PixelViewport();
    return Rect::FromCorners(Vec2(view.x, view.y), Vec2(view.x + view.width, view.y + view.height));
}

float Canvas::ScaleFactor() const {
    if (Mode() == CanvasMode::World) return 1;
    const Rect pixels = PixelRect();
    // Pixels per canvas unit, chosen so that the shorter side measures kShortSide units. The
    // minimum of one pixel keeps it above zero, as other methods divide by it.
    return std::max(1.0f, std::min(pixels.width, pixels.height)) / kShortSide;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    if (Mode() == CanvasMode::World) {
        const Ref<Camera> camera = WorldCamera();
        return camera ? camera->WorldToScreen(world) : world;
    }
    return PixelRect().Center() + Vec2(Root().Object().ToLocal(world)) * ScaleFactor();
}

Vec3 Canvas::ScreenToPlaneOf(const SceneObject& object, Vec2 screen) const {
    if (Mode() != CanvasMode::World) {
        return Root().Object().ToWorld({(screen - PixelRect().Center()) / ScaleFactor(), 0});
    }
    const Ref<Camera> camera = WorldCamera();
    if (!camera) return {screen, 0};
    // A ray that misses the plane gives a point that is nowhere near any rectangle.
    constexpr float kFarAway = 1e6f;
    const Ray ray = camera->ScreenRay(screen);
    const auto distance = ray.DistanceToPlane(object.Position(), object.Forward());
    return distance ? ray.At(*distance) : object.Position() + object.Up() * kFarAway;
}

bool Canvas::FillsView() const {
    return m_mode != CanvasMode::World && &Root() == this;
}

void Canvas::Fit() {
    SceneObject& object = Object();
    UiRect& rect = UiRect::Of(object);
    if (!FillsView()) {
        // Resets the pose only once, on leaving the filled state; a canvas that never filled the
        // view keeps the pose it was given.
        if (!std::exchange(m_filledView, false)) return;
        object.SetLocalPosition({});
        object.SetLocalRotation({});
        object.SetLocalScale(Vec3(1));
        if (&Root() != this) rect.Fill();
        return;
    }
    m_filledView = true;
    const Rect pixels = PixelRect();
    float unit = ScaleFactor();
    rect.SetPivot(Vec2(0.5f));
    rect.SetSize(pixels.Size() / unit);
    if (Mode() == CanvasMode::Camera) {
        const SceneObject& eye = m_camera->Object();
        object.SetPosition(eye.Position() + eye.Forward() * m_planeDistance);
        object.SetRotation(eye.Rotation());
        // Turns pixels into world units: a factor of 2 with a view 10 high over 1000 pixels gives
        // 2 * 10 / 1000 = 0.02.
        unit *= m_camera->ViewHeightAt(m_planeDistance) / std::max(1.0f, pixels.height);
    } else {
        object.SetPosition({pixels.Center(), 0});
        object.SetRotation({});
    }
    // Dividing by the parent's scale cancels it, so the canvas comes out at the intended world
    // size.
    object.SetLocalScale(unit / (object.Parent() ? object.Parent()->WorldScale() : Vec3(1)));
}

void Canvas::OnAdded() {
    Fit();
}

void Canvas::OnEnable() {
    g_live->all.emplace_back(this);
    Screen::Resized().Add(this, &Canvas::Fit);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(g_live->all, Ref<Canvas>(this));
    Screen::Resized().Remove(this, &Canvas::Fit);
}

}  // namespace atlas::engine
