/*
 * Turns canvases into batches of quads and draws them at three points of a frame: world canvases
 * are queued among the scene's transparent draws, a camera's own canvases go over its scene, and
 * overlays come last. Paint goes through a canvas's graphics and keeps each one's finished quads
 * with it, together with the circumstances they were made for. While those stay equal the quads
 * are only copied, so a graphic's own Paint runs just when something has changed.
 */
#include "engine/ui/paint/canvas_painter.h"

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/ui/canvas/in_front.h"
#include "engine/ui/paint/tile_sheet.h"

namespace atlas::engine {
namespace {

constexpr int kInFrontQueue = render_queue::kTransparent + 1000;

Static<std::map<std::string, std::shared_ptr<Material>>> g_materials;

void Draw(const QuadBatches& quads, const DrawPass& pass, const std::string& shader,
          const Mat4& model = Mat4(1)) {
    if (quads.batches.empty()) return;
    // One material per shader is made on first use and shared; the texture differs by batch and so
    // travels in the property block.
    std::shared_ptr<Material>& material = (*g_materials)[shader];
    if (!material) material = Material::Create(shader);
    for (const QuadBatches::Batch& batch : quads.batches) {
        PropertyBlock block;
        if (batch.texture) block.SetTexture("_MainTex", batch.texture);
        pass.DrawQuads(batch.vertices, *material, model, {.block = &block});
    }
}

/// Pixels to a unit of the object's own space; 0 behind the camera. It moves in steps, so that a
/// camera on the move does not have every glyph rendered anew in every frame.
float PixelsSeen(const SceneObject& object, const Camera& camera) {
    constexpr float kStepsPerOctave = 3;
    const float distance = camera.WorldToScreen(object.Position()).z;
    if (distance <= 0) return 0;
    const float pixels =
        std::abs(object.WorldScale().y) * camera.PixelHeight() / camera.ViewHeightAt(distance);
    // Rounding up keeps glyphs at least as fine as they are seen: 100 pixels become about 101.6,
    // the next of three steps per doubling. A scale of zero comes out as 0, which Paint skips.
    return std::exp2(std::ceil(std::log2(pixels) * kStepsPerOctave) / kStepsPerOctave);
}

void QueueWorldCanvases(Camera& camera, std::vector<CustomDraw>& draws) {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (canvas->Mode() != CanvasMode::World || !camera.Sees(canvas->Object().Layer())) continue;
        QuadBatches quads;
        // The quads are built now but drawn later, so the closure owns them. They stay in the
        // canvas's space, and the model matrix captured here places them in the world.
        CanvasPainter::Paint(*canvas, quads, &camera);
        const Mat4 model = canvas->Root().Object().LocalToWorld();
        const bool in_front = bool(canvas->GetComponent<InFrontOfScene>());
        draws.push_back({.queue = in_front ? kInFrontQueue : render_queue::kTransparent,
                         .position = canvas->Object().Position(),
                         .draw = [quads = std::move(quads), model, in_front](const DrawPass& pass) {
                             Draw(quads, pass, in_front ? "ui" : "ui_world", model);
                         }});
    }
}

/// The canvases of that camera, or the overlays.
void DrawScreenCanvases(const Camera* camera, RenderTexture& target) {
    QuadBatches quads;
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        if (!canvas || canvas->Mode() == CanvasMode::World) continue;
        // A null camera matches the canvases that have none, which are the overlays.
        if (canvas->WorldCamera().Get() != camera) continue;
        if (camera && !camera->Sees(canvas->Root().Object().Layer())) continue;
        // The camera may be drawing a single picture into a target of another size.
        canvas->Fit();
        // The canvases share one set of batches, so neighbours that end and begin with the same
        // texture are drawn together.
        CanvasPainter::Paint(*canvas, quads);
    }
    Draw(quads, DrawPass(target), "ui");
}

}  // namespace

void CanvasPainter::JoinFrame() {
    RenderHooks& hooks = FrameHooks();
    hooks.in_scene.Add(&QueueWorldCanvases);
    hooks.over_scene.Add(
        [](Camera& camera, const DrawPass& pass) { DrawScreenCanvases(&camera, pass.Target()); });
    hooks.overlay.Add([](const DrawPass& pass) { DrawScreenCanvases(nullptr, pass.Target()); });
}

void CanvasPainter::Paint(const Canvas& canvas, QuadBatches& out, const Camera* camera) {
    constexpr float kFewestPixels = 1e-4f;
    for (auto& [graphic, placement] : GraphicsOf(canvas)) {
        if (!graphic || placement.alpha <= 0) continue;
        Mat4& m = placement.to_canvas;
        if (!camera) {
            // Flattens depth on screen canvases. The matrix is part of the circumstances compared
            // below, so a change in depth alone causes no repaint.
            for (int column = 0; column < 4; ++column) m[column].z = 0;
        }
        const float pixels = camera ? PixelsSeen(graphic->Object(), *camera)
                                    : std::max(glm::length(Vec2(m[0])), glm::length(Vec2(m[1])));
        // Written as a negated range so that a NaN scale is skipped as well as a vanishing or huge
        // one.
        if (!(pixels > kFewestPixels && pixels < 1 / kFewestPixels)) continue;

        const Painting::Circumstances now{placement, graphic->Frame().LocalRect(), pixels, !camera,
                                          TileSheet::Get().Generation()};
        // The tile sheet's generation is among the circumstances, since the stored quads hold
        // texture coordinates into that sheet.
        if (!graphic->m_painting || graphic->m_painting->circumstances != now) {
            const auto painting = std::make_shared<Painting>(Painting{now});
            Painter painter(*painting);
            Guarded([&, &drawn = graphic] { drawn->Paint(painter); });
            // The graphic may have been destroyed by its own Paint.
            if (!graphic) continue;
            graphic->m_painting = painting;
        }
        for (const QuadBatches::Batch& batch : graphic->m_painting->quads.batches) {
            std::vector<QuadVertex>& vertices = out.For(batch.texture);
            vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
        }
    }
}

}  // namespace atlas::engine
