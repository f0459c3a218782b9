#pragma once

#include "engine/core/clock.h"
#include "engine/media/clip_encoder.h"
#include "engine/media/microphone.h"
#include "engine/render/camera.h"

namespace atlas {

/// Seconds of real time since it was made.
class RealtimeClock {
public:
    double Timestamp() const { return engine::Clock::Real() - m_start; }

private:
    double m_start = engine::Clock::Real();
};

/// Reads a camera's frames back at the recording size, and leaves its picture as it is. A picture
/// of another shape is fitted between black bars.
class CameraInputLastResizable {
public:
    using TextureCallback = engine::Delegate<void(const engine::Picture&)>;

    /// Without a clock every time stamp is 0.
    CameraInputLastResizable(std::shared_ptr<engine::ClipEncoder> recorder,
                             std::optional<RealtimeClock> clock,
                             const engine::Ref<engine::Camera>& camera);
    /// The frames go to `func` in place of an encoder.
    CameraInputLastResizable(int width, int height, std::optional<RealtimeClock> clock,
                             const engine::Ref<engine::Camera>& camera, TextureCallback func);
    CameraInputLastResizable(const CameraInputLastResizable&) = delete;
    ~CameraInputLastResizable() { Dispose(); }

    /// Frames left out between two that are captured.
    int frameSkip = 0;

    /// Nothing is captured afterwards. Harmless twice.
    void Dispose();

private:
    class Attachment;

    void doRenderImage(engine::RenderTexture& source);
    void DrawFitted(const engine::RenderTexture& source);

    std::shared_ptr<engine::ClipEncoder> m_recorder;
    TextureCallback m_func;
    std::optional<RealtimeClock> m_clock;
    engine::Ref<Attachment> m_attachment;
    std::shared_ptr<engine::RenderTexture> m_frameBuffer;
    engine::Picture m_readbackTexture;
    std::int64_t m_frameCount = 0;
};

/// Passes what a microphone hears from now on to an encoder.
class AudioInput {
public:
    AudioInput(std::shared_ptr<engine::ClipEncoder> recorder, RealtimeClock clock,
               std::shared_ptr<engine::Microphone> source);

    /// Commits what has been heard since the last call. For every frame, and the clip's end.
    void Commit();

private:
    std::shared_ptr<engine::ClipEncoder> m_recorder;
    RealtimeClock m_clock;
    std::shared_ptr<engine::Microphone> m_source;
    std::int64_t m_position;
};

}  // namespace atlas
