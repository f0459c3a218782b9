#pragma once

#include "input/menu/select_panel.h"

/// The buttons of the two menus that ask for a text. Each sits right below its menu's root.
namespace atlas {

/// For the note's title; the menu's object carries the note editor.
class AskTextInput : public engine::Component {
private:
    void Start() override;
    void OnClick();

    engine::Ref<SelectStub> select_stub;
};

/// For the stroke that has just been drawn.
class AskTextInputBody : public engine::Component {
private:
    void Start() override;
    void OnClick();

    engine::Ref<SelectStub> select_stub;
};

void RegisterTextMenuTemplates();

}  // namespace atlas
