/*
 * Feeds an encoder from two sides: pictures are pushed by a hook in the camera's rendering, sound
 * is pulled from the microphone by a regular call. Both stamp what they pass on with copies of one
 * clock, which share its start and so keep picture and sound in step.
 */
#include "recording/formats/clip_inputs.h"

namespace atlas {
namespace {

/// Bars that are together no wider than this come of rounding the sizes, not of another shape.
constexpr int kRoundingPixels = 3;

}  // namespace

/// The render hook on the camera's object.
class CameraInputLastResizable::Attachment : public engine::Component {
public:
    // Nulled by `Dispose` before the component is destroyed, so a late call of the hook merely
    // passes the picture on.
    CameraInputLastResizable* This = nullptr;

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
        if (This) This->doRenderImage(source);
        engine::Blit(source, destination);
    }
};

// The recorder is moved in the body and not in the delegating call, whose other arguments still
// read its frame size.
CameraInputLastResizable::CameraInputLastResizable(std::shared_ptr<engine::ClipEncoder> recorder,
                                                   std::optional<RealtimeClock> clock,
                                                   const engine::Ref<engine::Camera>& camera)
    : CameraInputLastResizable(recorder->FrameSize().x, recorder->FrameSize().y, clock, camera,
                               nullptr) {
    m_recorder = std::move(recorder);
}

CameraInputLastResizable::CameraInputLastResizable(int width, int height,
                                                   std::optional<RealtimeClock> clock,
                                                   const engine::Ref<engine::Camera>& camera,
                                                   TextureCallback func)
    : m_func(std::move(func)),
      m_clock(clock),
      m_attachment(camera->Object().AddComponent<Attachment>()),
      m_frameBuffer(engine::RenderTexture::Temporary(width, height)),
      m_readbackTexture(width, height) {
    m_attachment->This = this;
    camera->AddImageEffect({m_attachment, &Attachment::OnRenderImage});
}

void CameraInputLastResizable::Dispose() {
    if (m_attachment) m_attachment->This = nullptr;
    engine::Destroy(std::exchange(m_attachment, nullptr));
    m_frameBuffer.reset();
    m_readbackTexture = {};
}

void CameraInputLastResizable::doRenderImage(engine::RenderTexture& source) {
    // Skipped frames count too, and the first is kept: with a `frameSkip` of 15, frames 0, 16 and
    // 32 are captured.
    if (m_frameCount++ % (frameSkip + 1) != 0) return;
    const double timestamp = m_clock ? m_clock->Timestamp() : 0;
    if (source.Size() == m_frameBuffer->Size()) {
        source.ReadInto(m_readbackTexture);
    } else {
        DrawFitted(source);
        m_frameBuffer->ReadInto(m_readbackTexture);
    }
    if (m_func) {
        m_func(m_readbackTexture);
    } else if (m_recorder) {
        m_recorder->CommitFrame(m_readbackTexture, timestamp);
    }
}

// Scales by the smaller ratio, so that the whole picture fits. For 1920x1080 into 640x640 the
// ratios are 0.33 and 0.59, which gives 640x360. One halving to 960x540 comes first, and the
// result lands 140 pixels from the edge, with bars of 140 on both sides.
void CameraInputLastResizable::DrawFitted(const engine::RenderTexture& source) {
    const engine::IVec2 frame = m_frameBuffer->Size();
    const engine::Vec2 ratios = engine::Vec2(frame) / engine::Vec2(source.Size());
    const engine::Vec2 exact = engine::Vec2(source.Size()) * std::min(ratios.x, ratios.y);
    const engine::IVec2 fitted =
        glm::clamp(engine::IVec2(glm::round(exact)), engine::IVec2(1), frame);

    // Shrinking to less than half in one step would skip pixels, and break up lines and text.
    const engine::RenderTexture* picture = &source;
    std::shared_ptr<engine::RenderTexture> halved;
    // `halved` owns the current picture and is replaced after the blit, so the source outlives its
    // use.
    while (picture->Width() > 2 * fitted.x) {
        auto next = engine::RenderTexture::Temporary(picture->Width() / 2, picture->Height() / 2);
        engine::Blit(*picture, *next);
        halved = std::move(next);
        picture = halved.get();
    }

    const engine::IVec2 bars = frame - fitted;
    // A picture this close is stretched over the whole frame: 1000x563 into 640x360 fits as
    // 639x360, and the one missing column is not worth a bar.
    if (bars.x + bars.y <= kRoundingPixels) return engine::Blit(*picture, *m_frameBuffer);
    const auto inner = engine::RenderTexture::Temporary(fitted.x, fitted.y);
    engine::Blit(*picture, *inner);
    m_frameBuffer->Clear(engine::colors::kBlack);
    engine::CopyPixels(*inner, inner->Area(), *m_frameBuffer, bars / 2);
}

// `m_position` is read through the member, as the parameter has been moved from by then;
// `m_source` must therefore stay declared before it.
AudioInput::AudioInput(std::shared_ptr<engine::ClipEncoder> recorder, RealtimeClock clock,
                       std::shared_ptr<engine::Microphone> source)
    : m_recorder(std::move(recorder)),
      m_clock(clock),
      m_source(std::move(source)),
      m_position(m_source->Position()) {}

void AudioInput::Commit() {
    std::vector<float> samples = m_source->ReadFrom(m_position);
    if (samples.empty()) return;
    // The samples of all channels are counted together, hence the product. The stamp is that of
    // the first sample: a tenth of a second of sound read at 2.0 is stamped 1.9.
    const double seconds = static_cast<double>(samples.size()) /
                           (engine::Microphone::kSampleRate * engine::Microphone::kChannels);
    m_recorder->CommitSamples(std::move(samples), m_clock.Timestamp() - seconds);
}

}  // namespace atlas
