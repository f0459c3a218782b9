#pragma once

#include "annotation/canvas/sub_comment_show.h"
#include "annotation/editor/comment_edit.h"
#include "annotation/editor/draw_environment.h"
#include "annotation/editor/editor_stage.h"
#include "annotation/editor/enviorment_recorder.h"
#include "annotation/painter/body_painter.h"
#include "input/selection/selector_manager.h"
#include "shell/return/retrieve_op_maner.h"
#include "shell/ui/input_source.h"

namespace atlas {

/// The note editor, on the note's canvas: it holds the open note, with a painter for each of its
/// objects. While it edits it has the shared input to itself, which is its "draw environment";
/// while it views, the app works as usual. Ending it destroys the canvas. Its stages, and the
/// steps between them, are those of `EditorStage`.
class CommentDetail : public engine::Component,
                      public ICommentEdit,
                      public ICommentDrawer,
                      public ICommentView,
                      public ICommentMessageListener {
public:
    using Painter = BodyDrawOnRenderTexture;

    explicit CommentDetail(engine::Ref<ICommentTextView> text_view);
    ~CommentDetail() override;

    std::string GetTitle() const override;
    void Destroy() override;
    void Save() override { Save({this, &CommentDetail::Destroy}); }
    void Load(const StorerPtr&) override { engine::LogError("NotImplementedException Load"); }
    engine::Ref<engine::SceneObject> CurrentEditTarget() const override;
    bool Drawable() const override { return m_open_as == Stage::Editing; }
    void SetDrawable(bool drawable) override { drawable ? SwitchToEdit() : SwitchToShow(); }
    void Show(const StorerPtr& storer) override;

    // A thin front over the active painter.
    bool Dirty() const override { return m_dirty; }
    engine::Ref<ICommentDrawerProperty> GetProperty() override { return m_drawer; }
    bool Busy() const override { return false; }
    void Stop() override {}
    engine::SceneObject& GameObj() const override { return Object(); }
    CommentDrawerMode Mode() const override { return CommentDrawerMode::None; }
    bool DrawAt(engine::Vec2) override { return false; }
    bool OneStrokeDrawed(engine::Vec2) override {
        throw std::logic_error("the editor draws no strokes");
    }
    void Undo() override { engine::LogError("Need to implement CommentDetail Undo"); }
    void Redo(bool) override { engine::LogError("Need to implement CommentDetail Redo"); }
    void SwitchToShow() override;
    void SwitchToEdit() override;
    std::shared_ptr<IObjComment> GetComment() override;
    void SetComment(std::shared_ptr<IObjComment>) override {}
    void Init(std::shared_ptr<IObjComment>, CommentDrawerMode) override {}
    int AddStroke(IBrushPreDraw& predraw) override;

    void OnNewBorn(const StorerPtr& note, Sender from) override;
    void OnModified(const StorerPtr& note, Sender from) override;
    void OnDelete(const StorerPtr& note, Sender from) override;

    /// Opens the shared field on the title.
    void DoTextInput();
    /// Empty while no object is being painted.
    engine::Ref<Painter> Drawer() const { return m_drawer; }
    EnviormentRecorder& Recorder() { return enviorment_recorder; }

    // Each acts only on a change.
    void SetupDrawEviroment() { m_environment.TakeOver(); }
    void RestoreEnviroment() { m_environment.GiveBack(); }
    /// Whether one-finger drags paint.
    void EnableRedirectTransform(bool enable) { m_environment.EnableRedirectTransform(enable); }

private:
    using Stage = EditorStage;
    class CommentHolder;

    /// Passes on what is chosen for editing on the body's and the organs' layers.
    struct SelectorListener : engine::Tracked, ISelectListener {
        explicit SelectorListener(CommentDetail& editor) : This(editor) {}
        void OnObjSelect(engine::SceneObject& obj) override;
        void OnObjUnSelect(engine::SceneObject& obj, engine::Vec2 screen) override;
        CommentDetail& This;
    };
    struct _cslIInputListener : engine::Tracked, IInputListener {
        explicit _cslIInputListener(CommentDetail& editor) : This(editor) {}
        void OnTextIn(const std::string& text) override { This.OnCommentInput(text); }
        CommentDetail& This;
    };

    /// One object's part of the note.
    struct Part {
        std::string name;
        engine::Ref<Painter> drawer;
        /// What the painter left when its object was removed from the scene.
        std::shared_ptr<IObjComment> left;
    };

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Part* PartOf(const std::string& name);
    /// Gives the object a painter in that mode; empty if it cannot have one.
    engine::Ref<Painter> Attach(engine::SceneObject& obj, std::shared_ptr<IObjComment> old,
                                CommentDrawerMode mode);
    void DrawOnObj(engine::SceneObject& obj);
    void ShowObj(engine::SceneObject& obj, std::shared_ptr<IObjComment> old_comment);
    void Activate(Painter& drawer);
    void OnObjSelect(engine::SceneObject& obj);
    void OnObjUnSelect(engine::SceneObject& obj);

    void OnTransform(engine::Vec2 pos, engine::Vec3 distance);
    void OnTransformCompleted(engine::Vec2 pos, engine::Vec3 distance);
    void OnClick(engine::Vec2) {}

    void OnCommentInput(const std::string& text);
    void OnSubCommentShow(const SubCommentPtr& text, Sender from);
    void OnSubCommentsShow(const std::vector<SubCommentPtr>& texts, Sender from);
    void OnSubCommentDeleted(const SubCommentPtr& text, Sender from);

    /// The screen without the brush panel; cropped, its middle square, small.
    engine::Task<std::shared_ptr<engine::Texture>> GetCapture(bool crop);
    void Save(engine::Action then);
    engine::Routine SaveThen(engine::Action then);
    /// Runs the save's follow-up, or what was asked while it ran.
    void AfterSave(const engine::Action& then);
    void Write(ICommentStorer& storer, std::shared_ptr<engine::Texture> screenshot);
    void OnMakeBrushPreDraw(const BrushPreDraw& predraw,
                            const std::shared_ptr<engine::Texture>& picture);
    engine::Routine StorePreDraw(BrushPreDraw predraw, std::shared_ptr<engine::Texture> picture);
    /// Opens the note, or, while a save runs, once the save has written its own.
    void OpenNow(const StorerPtr& storer);
    engine::Routine Open(StorerPtr storer);

    /// Refuses, with an error, a step that `MayFollow` does not allow.
    bool Step(Stage to);
    /// Switches between showing and editing. While a save runs the stage stays; the save goes
    /// back to this when it is done.
    void OpenAs(Stage mode);
    bool Over() const { return m_stage == Stage::Ending || m_stage == Stage::Ended; }

    void ArmReturn();
    void AskExit();
    void OnClosing(bool& held);
    void Reset();
    void DestroyDrawers();
    void Destroy_();

    /// Holds the return command while it is on offer: pressing the return button uses it up.
    RetCmdOpManer ret_cmder;
    engine::Ref<Painter> m_drawer;
    std::shared_ptr<CommentHolder> m_comment_holder;
    /// Of a new note whose save has failed, so that the next try goes to the same folder.
    StorerPtr m_unfinished_store;
    /// In the order in which they joined.
    std::vector<Part> m_drawers;
    Stage m_stage = Stage::Opening;
    /// `Showing` or `Editing`: how the note is open, also while it saves and ends.
    Stage m_open_as = Stage::Editing;
    engine::RoutineHandle m_opening;
    /// What was asked while a save ran, which comes after it; empty again once the save ends.
    struct AskedMeanwhile {
        /// Opened once the save has written its note, unless the app is closing by then.
        StorerPtr open;
        /// The app's close waits on the running save.
        bool quit = false;
        /// The note being saved was deleted: the save writes nothing.
        bool deleted = false;
    };
    AskedMeanwhile m_meanwhile;
    engine::Ref<ICommentTextView> m_text_view;
    SelectorListener m_obj_listener{*this};
    _cslIInputListener m_text_listener{*this};
    DrawEnvironment m_environment;
    /// Set for a drag that began on a control, which is that control's even if it slips off.
    bool m_foreign_drag = false;
    /// A painting drag whose end has not been heard: the touch source drops an end over a control.
    bool m_drag_open = false;
    EnviormentRecorder enviorment_recorder{*this};
    bool m_dirty = false;
};

}  // namespace atlas
