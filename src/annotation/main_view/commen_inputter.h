#pragma once

#include "annotation/editor/comment_edit.h"
#include "engine/ui/builder.h"
#include "input/selection/selector_manager.h"

namespace atlas {

struct MainLayout;

/// The button that begins a note on the selected object and ends it, asking whether to save. It
/// also installs the hub, and puts the editor's own question to the user.
class CommenInputter : public engine::Component,
                       public ISelectListener,
                       public ICommentUIMessagerListener {
public:
    enum class State { PAINTABLE = 0, PAINTING = 1, DISABLED = 2 };

    engine::Ref<engine::SceneObject> PaintCanvasTemplate;
    /// The button's picture while painting.
    engine::Sprite SaveStop;

    State GetState() const { return m_state; }

    void OnObjSelect(engine::SceneObject& obj) override;
    void OnObjUnSelect(engine::SceneObject& obj, engine::Vec2 screen) override;

    void OnUIEditing(const StorerPtr&, Sender from) override { Follow(from, State::PAINTING); }
    void OnUIEdited(const StorerPtr&, Sender from) override { Ended(from); }
    void OnShowing(const StorerPtr&, Sender from) override { Follow(from, State::PAINTABLE); }
    void OnShowed(const StorerPtr&, Sender from) override { Ended(from); }
    /// Ignored while a question is open.
    void OnAskSave(const engine::Action& ok, const engine::Action& cancel) override;
    void OnUIDrawerDirty(ICommentDrawer&, bool) override;

private:
    void Awake() override;
    void Start() override;
    engine::Routine ListenToSelection();
    void OnClick();
    void Follow(Sender from, State state);
    void Ended(Sender from);
    void Switch(State state);

    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Image> m_icon;
    engine::Ref<engine::Text> m_button_text;
    engine::Sprite m_note;
    engine::Ref<ICommentEdit> m_editor;
    State m_state = State::DISABLED;
    /// A question is open.
    bool m_saving = false;
    engine::LayerMask m_layers = 0;
    /// When the last note ended, in frames.
    std::int64_t m_ended = -2;
};

/// "NoteButton", in its slot of the main scene.
void BuildNoteButton(const MainLayout& layout);

}  // namespace atlas
