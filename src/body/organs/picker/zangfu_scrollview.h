#pragma once

#include <map>
#include <string>

#include "engine/ui/controls/toggle.h"

namespace atlas {

/// A picker made of toggles that are already in the scene. Each is the first child of a row under
/// "Viewport/Content", is named "eye_" and its organ in lower case, and carries a `Toggle_TAG`.
class ZangfuScrollview : public engine::Component {
public:
    class Toggle_TAG : public engine::Component {};

    static std::string TranslateName(std::string_view name);
    /// By lower-case organ name; empty when there is none.
    engine::Ref<engine::Toggle> FindToggle(const std::string& name) const;

private:
    class ShowZangfuToggle;
    class DestoryListener;

    void Awake() override;
    void OnCreated(engine::SceneObject& organ, const std::string& name);

    std::map<std::string, engine::Ref<engine::SceneObject>> toggles_map;
};

}  // namespace atlas
