#pragma once

#include "body/skin/select_body.h"
#include "engine/ui/builder.h"

/// Each of these sits on the object of its toggle.
namespace atlas {

/// Shows and hides the body with all its points, which leaves the organs to be seen alone.
class SwitchBody : public engine::Component {
public:
    engine::Ref<engine::SceneObject> body_obj;

    void EnableSwitch(bool b) { Object().SetActive(b); }

private:
    void Start() override;
    void OnChanged(bool shown);
};

/// Makes the skin see-through. It does not follow what other controls do to the skin.
class SwitchTransparent : public engine::Component {
public:
    /// The scene's, unless one is set before the start.
    engine::Ref<SelectBody> m_bodySelector;

    void EnableSwitch(bool b) { Object().SetActive(b); }

private:
    void Start() override;
};

/// The same as an item of the body's operator menu, which opens showing the present mode.
class BodyFlyMenu : public engine::Component {
public:
    void OnChecked(bool is_on);

private:
    void Start() override;

    engine::Ref<SelectBody> selector;
};

/// The template of the body's operator menu, with the toggle "TransparentToggle".
void BuildBodyMenu(engine::ui::Builder menu);

}  // namespace atlas
