#include "bench.h"
#include "body/body_manager.h"
#include "drive/app_driver.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/highlighter.h"
#include "engine/render/frame.h"
#include "input/touch/touch_source.h"
#include "shell/services/tavelin_names.h"

namespace atlas::bench {
namespace {

constexpr int kFrames = 120;
/// Long enough for the first-use tips to have gone.
constexpr float kTipSeconds = 15;

/// The whole figure turning, with all its markers and labels and the UI.
Result Orbit() {
    AppDriver app;
    app.Ready();
    app.Wait(kTipSeconds);
    engine::SceneObject& pivot = app.Find("Pivot");
    const Timing timing =
        MeasureFrames(app, kFrames, [&] { pivot.Rotate(engine::Euler(0, 360.0f / kFrames, 0)); });
    return {timing, engine::FrameStats().draw_calls};
}

/// A selected and outlined point on the belly, where skin fills the whole view.
Result Closeup() {
    AppDriver app;
    app.Ready();
    BodyManager1::Instance()->selectXueWeiByCode("renmai_zhongwan", nullptr);
    app.Wait(kTipSeconds);
    const auto outline = BodyManager1::Instance()
                             ->FindXuewei("renmai_zhongwan")
                             ->GetComponent<engine::Highlighter>();
    if (!outline || !outline->Live()) throw std::runtime_error("the point is not outlined");
    const Timing timing = MeasureFrames(app, kFrames);
    return {timing, engine::FrameStats().draw_calls};
}

/// The three rays of a tap that finds nothing selectable before the last, all down the figure.
Result Pick() {
    constexpr int kTaps = 1000;
    using namespace TavelinNames;
    AppDriver app;
    app.Ready();
    const ITouchSourcer& source = *ITouchSourcer::SingleTon::Instance();
    int taps = 0;
    std::size_t hits = 0;
    const Timing timing = Measure(kTaps, [&] {
        const float height = 0.1f + 0.7f * (taps++ % kTaps) / kTaps;
        const engine::Vec2 point =
            engine::Vec2(engine::Screen::Size()) * engine::Vec2(0.44f, height);
        hits += source.GetHits(point, GetLayerMask({LAYER_XUEWEI})).size();
        hits += source.GetHits(point, GetLayerMask({LAYER_BODY, LAYER_BODY_DETAIL, LAYER_ZANGFU}))
                    .size();
        hits += source.GetHits(point).size();
    });
    return {.timing = timing, .note = fmt::format("{} hits in {} taps", hits, taps)};
}

const Scenario kOrbit("orbit", Orbit), kCloseup("closeup", Closeup), kPick("pick", Pick);

}  // namespace
}  // namespace atlas::bench
