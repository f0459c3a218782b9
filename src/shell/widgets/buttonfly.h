#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// Slides its panel between the x at which it started (unfolded) and 0 (folded). A slide moves for
/// one second and rests for another.
class Buttonfly : public engine::Component {
public:
    /// The first two are the slides.
    enum class AniState { Unfold, Fold, folded, unfolded };
    using onFolded = engine::Delegate<void(AniState s, engine::SceneObject& obj)>;

    /// Is called at the end of each slide, if set.
    onFolded FoldedFunc;

    /// Ignored during a slide.
    void onClick();

private:
    void Start() override;
    void Update() override;

    float t = 0;
    float unfoldedx = 0;
    AniState m_state = AniState::unfolded;
};

}  // namespace atlas
