#pragma once

#include "recording/formats/clip_strategy.h"

namespace atlas {

/// An animated GIF of one rendered frame in sixteen, each shown until the next, so that it plays in
/// real time.
class GIFStrategy : public ClipStrategy {
public:
    static constexpr char PRARAM_TAG[] = "gif";

    void Init(engine::SceneObject& This, engine::Action onInited) override;
    /// Throws when the clip cannot be begun.
    void doRecording(const engine::Ref<engine::Camera>& cam) override;
    /// A failure fails the future.
    engine::Future<ClipPath> doStopRecording() override;
    /// Shows nothing until the album has the clip.
    void showResult() override;
    const char* Description() const override;
};

}  // namespace atlas
