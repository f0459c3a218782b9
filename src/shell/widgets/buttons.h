#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/scroll_list.h"
#include "engine/ui/text/text.h"
#include "shell/widgets/control_docker.h"

namespace atlas {

using OnClick = engine::Action;
using OverAllClick = engine::Delegate<void(int id)>;

struct ButtonData {
    /// Of the button's object.
    std::string name;
    std::string label;
    engine::Sprite img;
    /// May be empty.
    OnClick onclick;
};

/// A row or a scrolling strip of buttons. An implementation is a component or otherwise `Tracked`.
class IButtonsHandler {
public:
    virtual ~IButtonsHandler() = default;

    /// Hears the index of every clicked button, after that button's own callback.
    const OverAllClick& OverAllClickHandler() const { return m_handler; }
    void SetOverAllClickHandler(OverAllClick handler) { m_handler = std::move(handler); }
    void DoOverAllClick(int index) const {
        if (m_handler) m_handler(index);
    }

    virtual void Destroy() = 0;
    /// Brings that button into view.
    virtual void EnsureAvailble(int index) = 0;

private:
    OverAllClick m_handler;
};

/// Docks buttons that have a text label.
class ButtonDocker {
public:
    ButtonDocker(engine::Ref<engine::SceneObject> panel,
                 engine::Ref<engine::SceneObject> button_template, int orient)
        : docker(std::move(panel), std::move(button_template), orient) {}

    /// An empty text leaves the template's. Empty if the template has no button.
    engine::Ref<engine::Button> NewButton(const std::string& name, const std::string& text);
    void MoveToPanel(const engine::Ref<engine::SceneObject>& panel) { docker.MoveToPanel(panel); }
    void SetOrient(int orient) { docker.SetOrient(orient); }
    void Destroy() { docker.Destroy(); }

private:
    ControlDocker docker;
};

/// A whole row, built at once. An entry that cannot be made is passed over. The buttons answer
/// only while this object lives.
class Buttons : public ButtonDocker, public IButtonsHandler, public engine::Tracked {
public:
    Buttons(const std::vector<ButtonData>& buttons, engine::Ref<engine::SceneObject> panel,
            engine::Ref<engine::SceneObject> button_template, int orient);

    void Destroy() override { ButtonDocker::Destroy(); }
    /// All of them always are.
    void EnsureAvailble(int) override {}
};

/// One button of a scrolling strip.
class ButtonCellView : public engine::ListCell {
public:
    /// The strip sets it each time it hands the cell out.
    engine::Ref<IButtonsHandler> m_scroller;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_label;

    /// Forgets the entry that it showed before.
    void SetData(const ButtonData& data);
};

/// Marks an object as a button's stand-in.
class ButtonStub : public engine::Component {};

}  // namespace atlas
