#include "recording/formats/gif_strategy.h"

#include "shell/services/deep_error.h"

namespace atlas {
namespace {

/// Rendered frames left out between two that are kept: each kept frame then lasts as long as those
/// that were left out took.
constexpr int kFrameSkip = 15;

}  // namespace

void GIFStrategy::Init(engine::SceneObject& This, engine::Action onInited) {
    Attach(This, PRARAM_TAG);
    if (onInited) onInited();
}

void GIFStrategy::doRecording(const engine::Ref<engine::Camera>& cam) {
    m_path = m_platformPath = std::nullopt;
    const RecoderParams& param = FreshParams();
    engine::LogInfo("GIFStrategy.doRecording {}:{}", param.Width(), param.Height());
    Clip& clip = BeginClip(engine::GifFormat{param.Width(), param.Height()}, RealtimeClock{}, cam);
    clip.cameraInputLast->frameSkip = kFrameSkip;
}

engine::Future<ClipPath> GIFStrategy::doStopRecording() {
    return FinishClip("Saved animated GIF image to: ");
}

void GIFStrategy::showResult() {
    if (m_platformPath) engine::StartDetached(Show(*m_platformPath));
}

const char* GIFStrategy::Description() const {
    return TavelinError::DeepErrorRegisterFactory::DESC_GIF;
}

}  // namespace atlas
