#pragma once

#include <functional>

#include "engine/core/lifetime/event.h"
#include "engine/render/draw_pass.h"

namespace atlas::engine {

class Camera;

/// Call once an OpenGL ES 3.0 context is current on the main thread, and before it ends. The
/// window needs neither depth nor multisampling. Meshes, textures and shaders may outlive a
/// context; only what was drawn into render textures is lost.
void StartRendering();
void StopRendering();
bool CanRender();

/// Draws the enabled cameras in depth order, then the overlay, into `ScreenTexture`. What the
/// drawing itself changes on its way is in this picture, and asks for no other (`Redraw`); what
/// it finds moving by itself, such as a shader that reads the time, asks for the next.
void RenderFrame();
/// Stands for `RenderFrame` in a frame that nobody looks at. Should someone read the screen after
/// all, it is drawn then.
void SkipFrame();
/// Whether an enabled camera has a hook or an image effect, which would miss a skipped frame.
bool FrameIsObserved();
/// Whether this frame's picture can differ from the last one drawn: a `Redraw` was asked for, a
/// camera's settings changed, or the frame is observed. Forgets the requests.
bool TakeFrameChanges();
/// Asks for the next frame too, from within the drawing: something drawn moves by itself.
void KeepDrawing();
/// How many frames `RenderFrame` has drawn in this run.
std::int64_t FramesDrawn();
/// Copies the screen's picture to the window's back buffer.
void PresentFrame();
/// Returns when the GPU has done all that it was given. For measuring.
void FinishRendering();
/// Hands the driver what has been drawn, without waiting for it.
void FlushRendering();

/// The latest frame, of the screen's size. Complete from the end-of-frame routines on.
RenderTexture& ScreenTexture();
/// The same in memory, opaque.
Picture ReadScreen();

struct RenderStats {
    int draw_calls = 0;
    std::int64_t triangles = 0;
};
/// What the latest `RenderFrame` drew, with the immediate draws since.
RenderStats FrameStats();

/// A draw for this frame only, sorted and culled along with the renderers.
struct QueuedDraw {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    /// One for each instance; all go in one draw call.
    std::vector<Mat4> models;
    /// A vector array in it gives an instanced property one element for each instance.
    PropertyBlock block;
    /// -1 for the whole mesh.
    int slot = -1;
    int layer = 0;
    /// When set, only this camera's next rendering draws it.
    std::optional<Ref<Camera>> camera;
    /// In the world. Needed only when the shader moves the vertices.
    std::optional<Bounds> bounds;
};
void QueueDraw(QueuedDraw draw);

/// Drawing of one's own, at its place in a camera's sorted order.
struct CustomDraw {
    int queue = render_queue::kTransparent;
    /// In the world; it sorts by its distance from the camera.
    Vec3 position;
    std::function<void(const DrawPass&)> draw;
};

/// Where the UI's canvases join in. Handlers check the camera's culling mask themselves.
struct RenderHooks {
    /// For world canvases: append to the list. Depth-tested and anti-aliased with the scene.
    Event<Camera&, std::vector<CustomDraw>&> in_scene;
    /// For camera canvases: over the scene and its outlines, before the camera's image effects.
    /// The pass has the camera's matrices and viewport, and no depth.
    Event<Camera&, const DrawPass&> over_scene;
    /// For overlay canvases: after all cameras, in screen pixels.
    Event<const DrawPass&> overlay;
};
RenderHooks& FrameHooks();

}  // namespace atlas::engine
