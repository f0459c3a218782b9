/*
 * Keeps the delete and edit buttons in step with the active stroke. The stub mediator reports
 * which stroke's stub is active, `Update` sets the buttons from it, and a click goes to that
 * stub's operator.
 */
#include "annotation/panel/stroke_operator.h"

#include "annotation/hub/comment_factory.h"
#include "shell/services/settings.h"
#include "shell/ui/ui_tips.h"

namespace atlas {

void StrokeOperator::Awake() {
    IElementMediator& elements = Hub().GetElementMediator();
    linker = elements.GetLinker();
    elements.GetElementUIStubMediator(UIStubMediatorType::Stroke).AddListener(*this);
    m_del = Object().FindChild("del")->GetComponent<engine::Button>();
    m_edit = Object().FindChild("edit")->GetComponent<engine::Button>();
    m_del->clicked.Add(this, &StrokeOperator::DeleteComment);
    m_edit->clicked.Add(this, &StrokeOperator::EditComment);
    Object().FindChild("connect")->SetActive(false);
    // Needs the linker and both buttons, so it comes last.
    Update();
}

void StrokeOperator::Update() {
    const auto stroke = stub ? stub->GetElement() : nullptr;
    m_del->SetInteractable(bool(stroke));
    // A stroke that already has linked peers cannot be edited from here.
    m_edit->SetInteractable(stroke && !linker->HasPeers(*stroke));
}

void StrokeOperator::OnUIStubActive(IElementUIStub& active) {
    stub = active;
    Update();
    if (!Settings::IsNeedShowTipStrokeOperator()) return;
    // Beside the edit button and not on it, where it would be dimmed whenever that is.
    Utility::ShowUITip("对选中的笔画进行 注释 删除", *Object().FindChild("TipSpot"),
                       Utility::CORNER_RIGHT_TOP, 3, 2, false);
}

void StrokeOperator::OnUIStubInactive(IElementUIStub& inactive) {
    // When another stub has become active in the meantime, a late notice from the old one must not
    // clear it.
    if (stub.Get() == &inactive) stub = nullptr;
    Update();
}

engine::Ref<IElementUIStubOperator> StrokeOperator::TakeOperator() {
    // Using either button once ends the tip.
    Settings::SetIsNeedShowTipStrokeOperator(false);
    return stub ? stub->GetOperator() : nullptr;
}

void StrokeOperator::DeleteComment() {
    if (const auto stroke = TakeOperator()) stroke->DeleteComment();
    // Forgotten at once, so that `Update` disables both buttons without waiting for the stub's own
    // notice.
    stub = nullptr;
    Update();
}

void StrokeOperator::EditComment() {
    if (const auto stroke = TakeOperator()) stroke->EditComment();
}

}  // namespace atlas
