#include "annotation/painter/body_painter.h"
#include "annotation/store/obj_comment.h"
#include "bench.h"
#include "drive/app_driver.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "input/camera/camera_controller.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"

namespace atlas::bench {
namespace {

/// Long enough for the first-use tips to have gone.
constexpr float kTipSeconds = 15;
/// The chest, as a share of the screen from the bottom left, with the whole figure in view.
constexpr engine::Vec2 kChest(0.5f, 0.62f);
/// Beside the meridian of the midline, whose markers a tap would select.
constexpr engine::Vec2 kTapAt(0.54f, 0.6f);
/// A stroke's dabs in the painter's own spacing, a little apart on the chest.
constexpr int kDabs = 400;
constexpr int kStrokes = 20, kDabsPerStroke = 100;
/// How far the camera stands from the chest while the user paints.
constexpr float kPaintDistance = 4;

/// The app with a new note open on the skin, as after a tap on the chest and 添加.
struct PaintingApp {
    PaintingApp() {
        app.Ready();
        app.Wait(kTipSeconds);
        app.Tap(engine::Vec2(engine::Screen::Size()) * kTapAt);
        app.Tap("NoteButton");
        app.Wait(1);
        painter = app.Find(TavelinNames::BODY_NAME).GetComponent<BodyDrawOnRenderTexture>();
        if (!painter) throw std::runtime_error("no painter on the skin");
    }

    /// Where a ray through the screen point meets the skin.
    engine::RayHit HitAt(engine::Vec2 share) const {
        const auto hit = painter->GetComponent<engine::Collider>()->Raycast(
            engine::Camera::Main()->ScreenRay(engine::Vec2(engine::Screen::Size()) * share), 1000);
        if (!hit) throw std::runtime_error("the chest is not under the point");
        return *hit;
    }

    PointState Dab(engine::Vec2 share) {
        const engine::RayHit hit = HitAt(share);
        return painter->GetOneDrawParameter(0, 0, hit.point, hit.normal, {}).Dump();
    }

    AppDriver app;
    engine::Ref<BodyDrawOnRenderTexture> painter;
};

/// One dab of the round brush baked into the skin's paint texture, each finished before the next.
Result Dab() {
    PaintingApp paint;
    std::vector<OneDrawParameter> dabs;
    const auto material = paint.painter->GetDrawTextureMaterial();
    for (int i = 0; i < kDabs; ++i) {
        const engine::Vec2 at =
            kChest + engine::Vec2(0.06f * (i % 20) / 20 - 0.03f, 0.04f * (i / 20) / 20 - 0.02f);
        dabs.push_back(OneDrawParameter::From(paint.Dab(at), material));
    }
    int next = 0;
    const Timing timing = Measure(kDabs, [&] {
        paint.painter->Draw(dabs[next++ % kDabs]);
        engine::FinishRendering();
    });
    return {.timing = timing};
}

/// The frames of a continuous stroke across the chest, with the camera 4 units away.
Result Paint() {
    constexpr int kFrames = 120;
    PaintingApp paint;
    const engine::Vec3 chest = paint.HitAt(kChest).point;
    // The figure faces -Z, and the camera stands before the target's +Z.
    engine::SceneObject& view = engine::SceneObject::Create("PaintView");
    view.SetPosition(chest);
    view.SetRotation(engine::Euler(0, 180, 0));
    Singleton<ICameraController>::Instance()->CameraLookAt(view, engine::kUp, kPaintDistance);
    paint.app.Wait(2);
    const engine::Vec2 size(engine::Screen::Size());
    const engine::Vec2 from = size * engine::Vec2(0.3f, 0.5f), to = size * engine::Vec2(0.7f, 0.5f);
    const Timing still = MeasureFrames(paint.app, kFrames / 4);
    paint.app.Press(from);
    paint.app.Frames(3);
    int frame = 0;
    const Timing timing = MeasureFrames(paint.app, kFrames, [&] {
        const float along = static_cast<float>(frame++ % kFrames) / kFrames;
        paint.app.MoveTo(glm::mix(from, to, along) + engine::Vec2(0, 40 * std::sin(6.28f * along)));
    });
    paint.app.Release(to);
    const int dabs = paint.painter->GetStrokes().All().empty()
                         ? 0
                         : paint.painter->GetStrokes().GetNewestStroke()->Count();
    return {.timing = timing,
            .draw_calls = engine::FrameStats().draw_calls,
            .note = fmt::format("{} dabs in the stroke; {:.1f} ms a frame without it", dabs,
                                still.median)};
}

/// Taking back the newest stroke of 20 on the skin, 2,000 dabs in all.
Result Undo() {
    constexpr int kUndos = 12;
    PaintingApp paint;
    auto note = std::make_shared<CDrawerObjComment>();
    note->m_obj_name = TavelinNames::BODY_NAME;
    for (int s = 0; s < kStrokes; ++s) {
        StrokeState& stroke = note->m_strokes.emplace_back(StrokeState{.ID = 100 + s});
        for (int d = 0; d < kDabsPerStroke; ++d) {
            const engine::Vec2 at = kChest + engine::Vec2(0.08f * d / kDabsPerStroke - 0.04f,
                                                          0.06f * s / kStrokes - 0.03f);
            stroke.Points.push_back(paint.Dab(at));
        }
    }
    std::vector<double> times;
    std::clock_t processor = 0;
    for (int i = 0; i < kUndos; ++i) {
        paint.painter->SetComment(note);
        engine::FinishRendering();
        const std::clock_t processor_start = std::clock();
        const auto start = std::chrono::steady_clock::now();
        paint.painter->Undo();
        engine::FinishRendering();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        processor += std::clock() - processor_start;
        times.push_back(took.count());
    }
    std::ranges::sort(times);
    return {
        .timing = {times[kUndos / 2], times.back(), 1000.0 * processor / CLOCKS_PER_SEC / kUndos}};
}

const Scenario kDab("dab", Dab), kPaint("paint", Paint), kUndo("undo", Undo);

}  // namespace
}  // namespace atlas::bench
