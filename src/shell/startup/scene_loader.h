#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"

namespace atlas {

/// Loads the main scene behind a progress bar, which rises by one percent a frame at most and
/// never passes the real progress. The scene comes in when the bar is full.
class SceneLoader : public engine::Component {
public:
    static constexpr int kMainSceneIndex = 1;

    engine::Ref<engine::Slider> loadingBar;
    /// The percentage, and the caption.
    engine::Ref<engine::Text> loadingProgress, loadingText;

private:
    void Start() override;
    engine::Routine Load(float start_fraction);
    engine::Routine RaiseTo(int toProgress);

    int displayProgress = 0;
};

}  // namespace atlas
