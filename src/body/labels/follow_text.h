#pragma once

#include <string>

#include "engine/ui/text/text.h"

namespace atlas {

/// A debugging aid: writes `name` in red on the screen, above its object.
class FollowText : public engine::Component {
public:
    std::string name = "素髎";
    /// From the object up to the foot of the text, in world units.
    float npcHeight = 1;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    engine::Ref<engine::SceneObject> m_canvas;
    engine::Ref<engine::Text> m_text;
};

}  // namespace atlas
