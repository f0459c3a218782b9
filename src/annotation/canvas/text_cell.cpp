/*
 * Shows one row of the note's list in a reusable cell: its wrapped text, its colours, and a bar of
 * buttons beside it while the row is active and the editor can be drawn on. SetData takes the row
 * and ends in SetCellState, which RefreshCellView also runs, so colours and bar follow the row's
 * activated flag. A tap goes to the row's mediator with the wanted state and does not repaint the
 * cell here. Awake must have found the button before SetData is called, and ClearShower lets go of
 * the row.
 */
#include "annotation/canvas/text_cell.h"

#include "annotation/editor/comment_edit.h"
#include "annotation/hub/comment_factory.h"
#include "engine/ui/builder.h"
#include "shell/services/settings.h"
#include "shell/ui/ui_tips.h"
#include "shell/widgets/flash_ui.h"

namespace atlas {
namespace {

/// Brighter than the theme's cinnabar, which as text on ink is hard to read.
constexpr engine::Color kActiveText = engine::Rgb(0xFF6B52);
// Point moves inward from this corner, by a negative x and a positive y, so another corner would
// need other signs.
constexpr int kLowerRight = 3;

}  // namespace

/// An active row's buttons: delete, edit, store its stroke, and link it to the next dot that is
/// tapped. The title can only be edited.
class CommentCanvasTextShow::CommentTextCellOperator : public engine::Component,
                                                       public IElementUIStubMediator::Listener {
public:
    // Keeps its own share of the row, apart from the view's pointer, which changes when the cell
    // is reused.
    explicit CommentTextCellOperator(CommentCanvasTextShow& view)
        : This(view), m_row(view.m_subcomment) {}

    // Called when a stroke's stub is activated during the wait. Both old links go first, so the
    // new one replaces them: with A linked to 1 and B to 2, joining A to 2 leaves B and 1
    // unlinked.
    void OnUIStubActive(IElementUIStub& stub) override {
        const auto text = m_row->GetElement(), stroke = stub.GetElement();
        if (text && stroke) {
            IElementLinker& linker = Hub().GetElementMediator().GetLinker();
            linker.DeleteElementLink(*text);
            linker.DeleteElementLink(*stroke);
            linker.Link(*text, *stroke);
            Hub().Messager().TriggerModified(nullptr, This->This.Get());
        }
        // One activation ends the wait, even if either side had no element and nothing was linked.
        StopConnecting();
    }

    // Ends the wait before the object goes, so that the mediator is not left with a listener that
    // no longer exists.
    void Destroy() {
        StopConnecting();
        engine::Destroy(Object());
    }

private:
    void Awake() override {
        const bool title = m_row->GetCommentType() == CommentType::Title;
        Bind("edit", true, &CommentTextCellOperator::EditComment);
        Bind("del", !title, &CommentTextCellOperator::DeleteComment);
        Bind("connect", !title, &CommentTextCellOperator::ConnectComment);
        Bind("prefab", !title, &CommentTextCellOperator::PreDrawComment);
        engine::ArrangeNow(Object());
        if (!Settings::IsNeedShowTipCommentOperator()) return;
        Utility::ShowUITipTopFollow("对笔记注释\n存为预制笔画 重新连接笔画\n 修改 删除", Object(),
                                    Utility::CORNER_RIGHT_BOTTOM, 3, 2, false);
    }

    // The template must have a child of this name with a button on it. Pressing any of the buttons
    // also marks the tip as no longer needed, before the action runs.
    void Bind(const char* name, bool shown, void (CommentTextCellOperator::*action)()) {
        engine::SceneObject& button = *Object().FindChild(name);
        button.SetActive(shown);
        button.GetComponent<engine::Button>()->clicked.Add(this, [this, action] {
            Settings::SetIsNeedShowTipCommentOperator(false);
            (this->*action)();
        });
    }

    void PreDrawComment() {
        StopConnecting();
        m_row->SubComment()->MakeBrushPreDraw();
    }

    // The row is switched off through its mediator while its text still exists; only then is the
    // text deleted.
    void DeleteComment() {
        StopConnecting();
        This->Deactivate();
        m_row->SubComment()->Delete();
    }

    void EditComment() {
        StopConnecting();
        This->Deactivate();
        m_row->SubComment()->Edit();
    }

    // The mediator pointer doubles as the waiting flag, so a second tap cancels. The flashing is
    // not stopped separately: it goes with the bar when the wait ends.
    void ConnectComment() {
        if (mediator) return StopConnecting();
        mediator = Hub().GetElementMediator().GetElementUIStubMediator(UIStubMediatorType::Stroke);
        mediator->AddListener(*this);
        Object().FindChild("connect")->AddComponent<FlashUI2>().ShowAnim();
    }

    // Ending a wait also takes the bar down, though the row stays active; the next SetCellState
    // brings it back. The pointer is cleared first because DisableCellOperator comes back here
    // through Destroy, and that nested call must find nothing to do.
    void StopConnecting() {
        if (!mediator) return;
        engine::LogInfo("StopConnecting");
        std::exchange(mediator, nullptr)->RemoveListener(*this);
        This->DisableCellOperator();
    }

    engine::Ref<CommentCanvasTextShow> This;
    CommentCanvas::Row m_row;
    /// Set while it waits for a dot.
    engine::Ref<IElementUIStubMediator> mediator;
};

void CommentCanvasTextShow::Awake() {
    m_button = Object().GetComponentInChildren<engine::Button>();
    m_button->clicked.Add(this, &CommentCanvasTextShow::OnClick);
}

void CommentCanvasTextShow::SetData(CommentCanvas::Row row, CommentCanvas& canvas) {
    // EnableCellOperator keeps a bar that exists, and the bar keeps its row. Without this, a
    // reused cell would show buttons that act on the former text.
    DisableCellOperator();
    m_subcomment = std::move(row);
    This = canvas;
    Object().SetName(fmt::format("Text{}", m_subcomment->SubComment()->ListSeq()));
    const engine::TextFormat format = canvas.FormatOf(m_subcomment->GetCommentType());
    engine::Text& text = *m_button->Object().GetComponentInChildren<engine::Text>();
    text.SetText(m_subcomment->ConstrainedText());
    text.SetFont(format.font);
    text.SetFontSize(format.size);
    engine::UiRect::Of(m_button->Object())
        .SetSize(engine::Axis::Horizontal, canvas.ButtonSize(*m_subcomment).x);
    // Comes last, since the bar is placed by the button width that was just set.
    SetCellState();
}

// A cell without a row counts as inactive, so a refresh after ClearShower paints it plain.
void CommentCanvasTextShow::SetCellState() {
    const bool active = m_subcomment && m_subcomment->IsActivated();
    m_button->Object().GetComponentInChildren<engine::Text>()->SetColor(
        active ? kActiveText : engine::theme::kText);
    m_button->GetComponent<engine::Image>()->SetBorderColor(active ? kActiveText
                                                                   : engine::theme::kHairline);
    active ? EnableCellOperator() : DisableCellOperator();
}

void CommentCanvasTextShow::ClearShower() {
    if (!m_subcomment) return;
    engine::LogInfo("{} SetShower null", m_subcomment->ConstrainedText());
    DisableCellOperator();
    // The cell's pointer is emptied before the row is told, so the cell holds no row by the time
    // SetShower runs.
    std::exchange(m_subcomment, nullptr)->SetShower(nullptr);
}

engine::Vec2 CommentCanvasTextShow::Point() const {
    // On the rounded corner itself, not out at its point.
    const float rounding =
        engine::theme::kRadius * 0.3f * This->GetComponent<engine::Canvas>()->ScaleFactor();
    // The middle of a rounded corner's arc lies about 0.3 of the radius in from each side. A
    // radius of 10 at scale 2 gives a shift of 6 pixels.
    return ICommentElement::Caclulator::GetUIScreenCorner(m_button->Object(), kLowerRight) +
           engine::Vec2(-rounding, rounding);
}

void CommentCanvasTextShow::OnClick() {
    m_subcomment->GetMediator()->ActiveStub(*m_subcomment, !m_subcomment->IsActivated(), true);
}

void CommentCanvasTextShow::Deactivate() {
    // OnClick toggles, so without the check an inactive row would be switched on.
    if (m_subcomment->IsActivated()) OnClick();
}

void CommentCanvasTextShow::EnableCellOperator() {
    engine::LogInfo("EnableCellOperator");
    // Repeated refreshes keep the present bar, and with it a wait for a dot that is under way.
    if (m_operator || !Hub().GetCommentEditor()->Drawable()) return;
    const engine::ui::Builder bar = engine::Instantiate(*Hub().GetCellOperatorTemplate(), Object());
    bar.At(engine::Align::TopLeft,
           engine::UiRect::Of(m_button->Object()).Width() + engine::theme::kSmallGap,
           CommentCanvas::kRowGap / 2);
    m_operator = bar.Add<CommentTextCellOperator>(*this);
}

void CommentCanvasTextShow::DisableCellOperator() {
    if (!m_operator) return;
    engine::LogInfo("DisableCellOperator");
    // The pointer is emptied before Destroy, which can call this method again while a wait is
    // being ended.
    std::exchange(m_operator, nullptr)->Destroy();
}

}  // namespace atlas
