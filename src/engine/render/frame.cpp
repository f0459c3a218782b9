/*
 * Runs the making of a frame: it draws the cameras and the overlay into a screen texture, and
 * tells whether another picture is needed. Draws gather in a queue that RenderFrame uses up.
 * SkipFrame sets that queue aside instead, and ScreenTexture draws it later if somebody reads the
 * screen. All of this shares g_frame, and TakeFrameChanges compares the live cameras with the
 * settings that RenderFrame recorded there.
 */
#include "engine/render/frame.h"

#include <algorithm>

#include "engine/core/redraw.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/device.h"
#include "engine/render/passes/frame_state.h"

namespace atlas::engine {
namespace {

using gpu::Device;

// Outlives the GPU device, so hooks and the count of frames carry over when rendering stops and
// starts.
struct FrameState {
    std::shared_ptr<RenderTexture> screen;
    passes::DrawQueue queued;
    /// Set while the screen's picture is owed: what was queued in the frame that was skipped.
    std::optional<passes::DrawQueue> skipped;
    RenderHooks hooks;
    /// Each live camera's settings, by serial, as the last picture was drawn with them.
    std::map<std::uint64_t, CameraSettings> cameras;
    bool moving = false;
    std::int64_t drawn = 0;
};
Static<FrameState> g_frame;

/// `camera` is live and draws into a texture that `before` does not draw into.
bool DrawsApart(const Ref<Camera>& camera, const Camera& before) {
    return camera && camera->Live() && camera->settings.target &&
           camera->settings.target != before.settings.target;
}

// Whether the camera's own clear covers each pixel of the screen, which makes a clear to black
// before it needless.
bool FillsScreen(const Camera& camera, const RenderTexture& screen) {
    const ClearMode clear = camera.settings.clear;
    return (clear == ClearMode::Backdrop || clear == ClearMode::SolidColor) &&
           camera.PixelViewport() == screen.Area();
}

}  // namespace

passes::DrawQueue& passes::QueuedDraws() {
    return g_frame->queued;
}

std::shared_ptr<RenderTexture> passes::ScreenTarget() {
    std::shared_ptr<RenderTexture>& screen = g_frame->screen;
    // The texture is made anew when the screen changes size, so a caller should not keep it from
    // one frame to the next.
    if (!screen || screen->Size() != Screen::Size()) {
        screen = std::make_shared<RenderTexture>(Screen::Width(), Screen::Height());
    }
    return screen;
}

void StartRendering() {
    Device::Start();
}

void StopRendering() {
    Device::Stop();
}

bool CanRender() {
    return Device::Current() != nullptr;
}

void RenderFrame() {
    if (!CanRender()) return SkipFrame();
    FrameState& frame = *g_frame;
    // Must come before the drawing: a hook that reads the screen would otherwise find a picture
    // still owed and start this function again.
    frame.skipped.reset();
    Device::Current()->stats = {};
    // Set when the screen is read in the midst of a frame, which is still to be drawn.
    const bool asked = Redraw::Requested();
    frame.moving = false;

    const auto screen = passes::ScreenTarget();
    const Ref<Camera> first = Camera::Main();
    if (!first || !FillsScreen(*first, *screen)) screen->Clear(colors::kBlack);
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // Walks the cameras in groups of one leader and the followers that draw apart from it. With a
    // screen camera followed by two that have textures of their own, the first is rendered with a
    // span of those two, and the walk goes on at the fourth.
    for (std::size_t at = 0; at < cameras.size();) {
        const Ref<Camera>& camera = cameras[at];
        std::size_t end = at + 1;
        if (camera && camera->Live()) {
            // Cameras that draw into textures of their own right after this one are drawn while
            // the driver still rasterises its scene.
            while (end < cameras.size() && DrawsApart(cameras[end], *camera)) ++end;
            camera->RenderWith(std::span(cameras).subspan(at + 1, end - at - 1));
        }
        at = end;
    }
    Guarded([&] { frame.hooks.overlay.Fire(DrawPass(*screen)); });

    // Queued draws last for one frame, and go only after the cameras and the overlay are done.
    frame.queued.clear();
    TrimTemporaryTextures();
    ++frame.drawn;
    frame.cameras.clear();
    for (const auto& [serial, camera] : passes::LiveSet<Camera>::All()) {
        frame.cameras.emplace(serial, camera->settings);
    }
    // Drawing makes requests of its own, which this picture already answers. Taking them here
    // keeps each frame from causing the next; only a request from before the drawing, or
    // KeepDrawing, is passed on.
    Redraw::Take();
    if (asked || frame.moving) Redraw::Request();
}

void SkipFrame() {
    // A second skip in a row replaces the first, so only the latest skipped frame can still be
    // drawn.
    g_frame->skipped = std::exchange(g_frame->queued, {});
}

bool TakeFrameChanges() {
    FrameState& frame = *g_frame;
    // Take stands first so that it runs whatever the other tests say, and the requests are
    // forgotten.
    bool changed = Redraw::Take() || FrameIsObserved();
    const auto& live = passes::LiveSet<Camera>::All();
    // The sizes reveal a camera that has gone; the loop below finds new and altered ones. If one
    // goes as another comes, the new serial is missing from the record.
    changed = changed || live.size() != frame.cameras.size();
    for (const auto& [serial, camera] : live) {
        const auto last = frame.cameras.find(serial);
        if (last == frame.cameras.end() || last->second != camera->settings) changed = true;
    }
    return changed;
}

void KeepDrawing() {
    // A flag rather than a Redraw request, because RenderFrame takes the requests away at its end.
    g_frame->moving = true;
}

std::int64_t FramesDrawn() {
    return g_frame->drawn;
}

bool FrameIsObserved() {
    return std::ranges::any_of(passes::LiveSet<Camera>::All(),
                               [](const auto& entry) { return entry.second->HasHooks(); });
}

void PresentFrame() {
    if (!CanRender()) return;
    const RenderTexture& screen = ScreenTexture();
    Device::Current()->Copy(screen, screen.Area(), nullptr, screen.Area());
}

void FinishRendering() {
    if (CanRender()) Device::Current()->Finish();
}

void FlushRendering() {
    if (CanRender()) Device::Current()->Flush();
}

RenderTexture& ScreenTexture() {
    if (g_frame->skipped && CanRender()) {
        // The draws queued since the skip belong to the coming frame. They are held back while the
        // skipped queue is drawn, and put back after RenderFrame has emptied the queue.
        passes::DrawQueue upcoming = std::exchange(g_frame->queued, std::move(*g_frame->skipped));
        RenderFrame();
        g_frame->queued = std::move(upcoming);
    }
    return *passes::ScreenTarget();
}

Picture ReadScreen() {
    Picture picture = ScreenTexture().ToPicture();
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

RenderStats FrameStats() {
    return CanRender() ? Device::Current()->stats : RenderStats();
}

void QueueDraw(QueuedDraw draw) {
    if (!CanRender() || !draw.mesh || !draw.material || draw.models.empty()) return;
    if (!draw.bounds) {
        draw.bounds.emplace();
        for (const Mat4& model : draw.models) {
            // The box encloses the mesh under each of its matrices, so the instances are judged as
            // one.
            draw.bounds->Enclose(draw.mesh->LocalBounds().Transformed(model));
        }
    }
    g_frame->queued.push_back(std::make_shared<const QueuedDraw>(std::move(draw)));
    Redraw::Request();
}

RenderHooks& FrameHooks() {
    return g_frame->hooks;
}

}  // namespace atlas::engine
