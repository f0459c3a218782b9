/*
 * Measures what recording a clip adds to drawing the turning figure. One turn is timed without
 * recording and serves as the reference, then another with it, both fed the same sound. The
 * recording then runs on to its halfway point, and the resident memory is compared between there
 * and the end, before the clip is stopped and saved.
 */
#include "bench.h"
#include "drive/app_driver.h"
#include "engine/core/system/viewer.h"
#include "engine/core/text.h"
#include "engine/media/microphone.h"
#include "engine/render/frame.h"

namespace atlas::bench {
namespace {

constexpr int kFramesPerTurn = 120, kLongClipTurns = 10;
/// Long enough for the first-use tips to have gone.
constexpr float kTipSeconds = 15;

/// The turning figure while an MP4 with sound records at full size, against the same unrecorded.
Result Record() {
    AppDriver app;
    app.Ready();
    const auto microphone = std::make_shared<engine::Microphone>();
    engine::Microphone::UseStandIn(microphone);
    engine::Viewer::UseProgram("");
    app.Wait(kTipSeconds);

    // One sixtieth of a second of sound for all channels, heard once per frame.
    std::vector<float> sound(engine::Microphone::kSampleRate / 60 * engine::Microphone::kChannels);
    // The squared index makes the pitch rise through the chunk, rather than hold one tone.
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = 0.3f * std::sin(0.001f * i * i);
    engine::SceneObject& pivot = app.Find("Pivot");
    const auto turn = [&](int turns) {
        return MeasureFrames(app, turns * kFramesPerTurn, [&] {
            pivot.Rotate(engine::Euler(0, 360.0f / kFramesPerTurn, 0));
            microphone->Hear(sound);
        });
    };
    const Timing unrecorded = turn(1);

    // Starts before the recording does, so that its messages are caught for the note below.
    const engine::LogCapture log;
    app.Tap("MenuBtn");
    app.Tap("Recorder");
    if (!app.WaitUntil(engine::FrameIsObserved))
        throw std::runtime_error("the recording did not start");
    const Timing recorded = turn(1);
    const int draw_calls = engine::FrameStats().draw_calls;
    // The microphone's buffer is full only after some ten seconds.
    turn(kLongClipTurns / 2 - 1);
    const double halfway = ResidentMegabytes();
    turn(kLongClipTurns / 2);
    const double growth = ResidentMegabytes() - halfway;
    app.Tap("Recorder");
    if (!app.WaitUntil([&] { return app.Shows("SavedNotice"); })) {
        throw std::runtime_error("the clip was not saved");
    }

    std::string note =
        fmt::format("memory over the last {} of {} frames", kLongClipTurns / 2 * kFramesPerTurn,
                    kLongClipTurns * kFramesPerTurn);
    // Brings any report of the recorder lagging into the note, beside the timing that it may
    // explain.
    for (const engine::LogCapture::Line& line : log.Lines()) {
        if (engine::Contains(line.text, "fell behind")) note += "; " + line.text;
    }
    return {recorded, draw_calls, unrecorded, note, growth};
}

const Scenario kRecord("record", Record);

}  // namespace
}  // namespace atlas::bench
