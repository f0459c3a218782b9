/*
 * Runs the note button as a small state machine. Selecting an object on one of the watched layers
 * takes it from `DISABLED` to `PAINTABLE`, a click starts the editor and `PAINTING`, and a second
 * click asks whether to save before going back to `DISABLED`. Messages from other senders move the
 * same state through `Follow` and `Ended`, and `Switch` brings the button's look in line with it.
 */
#include "annotation/main_view/commen_inputter.h"

#include "annotation/hub/comment_factory.h"
#include "annotation/store/brush_predraw.h"
#include "annotation/store/file_batch.h"
#include "engine/core/clock.h"
#include "engine/scene/resources.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"
#include "shell/ui/main_layout.h"
#include "shell/ui/ui_manager.h"

namespace atlas {

using namespace TavelinNames;

void CommenInputter::Awake() {
    CommentFactory::Instance().SetPaintCanvasTemplate(PaintCanvasTemplate);
    Singleton<ICommentFactory>::SetInstance(CommentFactory::Instance());
    BrushPreDrawStorer::CopyPreDrawInResources();
    // Before anything reads them: a save that the last run was stopped in is finished or undone.
    SettleDrafts(TavelinNames::GRAFFITI_PATH_ME());
    SettleDrafts(TavelinNames::BRUSH_PREDRAW_PATH_ME());
    using Points = IUIManager::ScenePoints;
    Points::Register({Points::Normal, Points::CommentEdit, Points::CommentShow}, Object());
}

void CommenInputter::Start() {
    Hub().UIMessager().Addlistener(*this);
    m_button = GetComponent<engine::Button>();
    m_icon = Object().FindChild("Icon")->GetComponent<engine::Image>();
    // The sprite found at the start serves every state but `PAINTING`.
    m_note = m_icon->GetSprite();
    m_button_text = Object().GetComponentInChildren<engine::Text>();
    m_button_text->SetText(COMMENT_INPUT_PAINTABLE);
    m_button->clicked.Add(this, &CommenInputter::OnClick);
    m_layers = GetLayerMask({LAYER_BODY, LAYER_ZANGFU, LAYER_BODY_DETAIL});
    StartRoutine(ListenToSelection());
}

// Waits frame by frame until there is a selector manager. The current selection is then read once,
// because a choice made before `AddListener` was not reported here.
engine::Routine CommenInputter::ListenToSelection() {
    while (!Singleton<ISelectorManger>::Instance()) co_await engine::NextFrame{};
    ISelectorManger& selection = *Singleton<ISelectorManger>::Instance();
    selection.AddListener(*this);
    Switch(selection.GetSelectedObj() ? State::PAINTABLE : State::DISABLED);
}

// If a note ended in frame 100, selections in frames 100 and 101 are dropped and one in 102
// counts. The initial -2 lets frame 0 through, as 0 + 2 is more than 1.
void CommenInputter::OnObjSelect(engine::SceneObject& obj) {
    // The editor gives the selection back as it ends, at the end of that frame or the next; that
    // is no new choice of an object.
    if (engine::Clock::Frame() - m_ended <= 1) return;
    if (m_state == State::DISABLED && IsLayersContain(m_layers, obj.Layer())) {
        Switch(State::PAINTABLE);
    }
}

void CommenInputter::OnObjUnSelect(engine::SceneObject& obj, engine::Vec2) {
    if (m_state == State::PAINTABLE && IsLayersContain(m_layers, obj.Layer())) {
        Switch(State::DISABLED);
    }
}

void CommenInputter::OnClick() {
    if (m_state == State::PAINTABLE) {
        Switch(State::PAINTING);
        m_editor = Hub().GetCommentEditor();
        m_editor->SetDrawable(true);
        // Sent with `this`, so that `Follow` ignores it if it comes back.
        Hub().UIMessager().TriggerUIEditing(nullptr, this);
    } else if (m_state == State::PAINTING) {
        // Makes the action for one answer from the editor method that it should call.
        // `Ended(nullptr)` gets past the sender check and notes the frame before the editor
        // closes, so that the selection it gives back is recognised. `m_editor` is tested when the
        // user answers, not when the question is put.
        const auto answer = [this](void (ICommentEdit::*end)()) {
            return engine::Action(this, [this, end] {
                Ended(nullptr);
                if (m_editor) (*m_editor.*end)();
            });
        };
        OnAskSave(answer(&ICommentEdit::Save), answer(&ICommentEdit::Destroy));
    }
}

void CommenInputter::OnAskSave(const engine::Action& ok, const engine::Action& cancel) {
    // A second question is dropped along with both of its actions.
    if (std::exchange(m_saving, true)) return;
    const auto closing = [this](const engine::Action& answer) {
        return engine::Action(this, [this, answer] {
            engine::Guarded(answer);
            // Cleared after the answer has run, so a question raised from within the answer is
            // dropped as well.
            m_saving = false;
        });
    };
    Singleton<IUIManager>::Instance()->ShowMessageBox("请问是否保存", closing(ok), closing(cancel));
}

void CommenInputter::OnUIDrawerDirty(ICommentDrawer&, bool) {
    engine::LogError("NotImplementedException OnUIDrawerDirty");
}

void CommenInputter::Follow(Sender from, State state) {
    if (from != this) Switch(state);
}

void CommenInputter::Ended(Sender from) {
    // Unlike `Follow`, this also stamps the frame that `OnObjSelect` compares with.
    if (from == this) return;
    m_ended = engine::Clock::Frame();
    Switch(State::DISABLED);
}

void CommenInputter::Switch(State state) {
    m_state = state;
    const bool painting = state == State::PAINTING;
    m_button->SetInteractable(state != State::DISABLED);
    m_icon->SetSprite(painting ? SaveStop : m_note);
    m_button->GetComponent<engine::Image>()->SetColor(painting ? engine::theme::kAccent
                                                               : engine::theme::kRoundButton.fill);
    if (state == State::DISABLED) return;
    m_button_text->SetText(painting ? COMMENT_INPUT_PAINTING : COMMENT_INPUT_PAINTABLE);
}

void BuildNoteButton(const MainLayout& layout) {
    // The hub brings the editor's templates with it.
    CommentFactory::Instance();
    auto& button = ToolButton(layout.note_input, "NoteButton", "add", COMMENT_INPUT_PAINTABLE)
                       .Add<CommenInputter>();
    // Depends on the factory call above having come first.
    button.PaintCanvasTemplate = engine::Templates::Load(comment_templates::kCanvas);
    button.SaveStop = engine::LoadSprite("icons/save");
}

}  // namespace atlas
