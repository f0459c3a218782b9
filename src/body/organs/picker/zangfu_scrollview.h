#pragma once

#include <map>
#include <string>

#include "engine/ui/controls/toggle.h"

namespace atlas {

/// A picker made of toggles that are already in the scene. Each is the first child of a row under
/// "Viewport/Content", is named "eye_" and its organ in lower case, and carries a `Toggle_TAG`.
class ZangfuScrollview : public Component {
public:
    class Toggle_TAG : public Component {};

    static std::string TranslateName(std::string_view name);
    /// By lower-case organ name; empty when there is none.
    Ref<Toggle> FindToggle(const std::string& name) const;

private:
    class ShowZangfuToggle;
    class DestoryListener;

    void Awake() override;
    void OnCreated(SceneObject& organ, const std::string& name);

    std::map<std::string, Ref<SceneObject>> toggles_map;
};

}  // namespace atlas
