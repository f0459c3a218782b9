/*
 * Builds two menus of one button apiece and wires each button when it starts. The registered
 * builders attach a component whose `Start` uses `Join` to bind the click and fetch the menu's
 * stub. A click then goes through that stub, to the note editor or as a named action, and ends by
 * completing the panel.
 */
#include "annotation/editor/ask_text_input.h"

#include "annotation/editor/comment_detail.h"
#include "annotation/hub/comment_factory.h"
#include "engine/scene/resources.h"
#include "input/menu/menu_bar.h"
#include "shell/panels/valid_ui_center.h"
#include "shell/services/settings.h"
#include "shell/services/tavelin_names.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

/// Binds the item's button, and gives its menu's stub.
engine::Ref<SelectStub> Join(const engine::Component& item, engine::Action on_click) {
    // The stub is looked up on the direct parent, so another level between button and menu root
    // would break this.
    engine::Button& button = *item.GetComponent<engine::Button>();
    button.clicked.Add(std::move(on_click));
    UIOpReporter::ButtonReporter::Watch(button);
    return item.Object().Parent()->GetComponent<SelectStub>();
}

void BuildStrokeMenu(engine::ui::Builder menu) {
    BuildOperatorMenu(menu, "笔画")
        .Button("AskTextInput")
        .Label("添加注释")
        .Leading("comment/texture/button/annotate")
        .FitWidth()
        .With<AskTextInputBody>();
}

void BuildTitleMenu(engine::ui::Builder menu) {
    BuildOperatorMenu(menu, "笔记")
        .Button("AskTitleInput")
        .Label("修改标题")
        .Leading("edit")
        .FitWidth()
        .With<AskTextInput>();
}

}  // namespace

void AskTextInput::Start() {
    select_stub = Join(*this, {this, &AskTextInput::OnClick});
}

void AskTextInput::OnClick() {
    if (const auto editor = select_stub->Obj3D())
        editor->GetComponent<CommentDetail>()->DoTextInput();
    select_stub->Panel()->TriggerSelectPanelCompleted();
}

void AskTextInputBody::Start() {
    // Joined before the checks, so the button works even when the hint is withheld.
    select_stub = Join(*this, {this, &AskTextInputBody::OnClick});
    // A stroke's end shows its menu twice over, and only the second stays.
    if (Object().Doomed() || !Settings::IsNeedShowStorkeInputAsk()) return;
    Utility::ShowUITip("为刚绘制的笔画添加注释", Object(), Utility::CORNER_LEFT_BOTTOM, 3, 1.2f,
                       false);
}

// Turns off the setting that `Start` checks, so menus shown later skip the hint.
void AskTextInputBody::OnClick() {
    Settings::SetIsNeedShowStorkeInputAsk(false);
    select_stub->Panel()->Action(TavelinNames::FLYMENU_ASKTEXTINPUT);
    select_stub->Panel()->TriggerSelectPanelCompleted();
}

// Body and organ menus share one builder; a change to it reaches both.
void RegisterTextMenuTemplates() {
    engine::Templates::Register(comment_templates::kTitleMenu, BuildTitleMenu);
    engine::Templates::Register(comment_templates::kBodyMenu, BuildStrokeMenu);
    engine::Templates::Register(comment_templates::kOrganMenu, BuildStrokeMenu);
}

}  // namespace atlas
