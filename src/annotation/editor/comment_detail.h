#pragma once

#include "annotation/canvas/sub_comment_show.h"
#include "annotation/editor/comment_edit.h"
#include "annotation/editor/enviorment_recorder.h"
#include "annotation/painter/body_painter.h"
#include "input/selection/selector_manager.h"
#include "shell/return/retrieve_op_maner.h"
#include "shell/ui/input_source.h"

namespace atlas {

class DrawerMaterialContainer;

/// The note editor, on the note's canvas: it holds the open note, with a painter for each of its
/// objects. While it edits it has the shared input to itself, which is its "draw environment";
/// while it views, the app works as usual. Ending it destroys the canvas.
class CommentDetail : public Component,
                      public ICommentEdit,
                      public ICommentDrawer,
                      public ICommentView,
                      public ICommentMessageListener {
public:
    using Painter = BodyDrawOnRenderTexture;

    explicit CommentDetail(Ref<ICommentTextView> text_view);
    ~CommentDetail() override;

    std::string GetTitle() const override;
    void Destroy() override;
    void Save() override { Save({this, &CommentDetail::Destroy}); }
    void Load(const StorerPtr&) override { LogError("NotImplementedException Load"); }
    Ref<SceneObject> CurrentEditTarget() const override;
    bool Drawable() const override { return m_editable; }
    void SetDrawable(bool drawable) override { drawable ? SwitchToEdit() : SwitchToShow(); }
    void Show(const StorerPtr& storer) override;

    // A thin front over the active painter.
    bool Dirty() const override { return m_dirty; }
    Ref<ICommentDrawerProperty> GetProperty() override { return m_drawer; }
    bool Busy() const override { return false; }
    void Stop() override {}
    SceneObject& GameObj() const override { return Object(); }
    CommentDrawerMode Mode() const override { return CommentDrawerMode::None; }
    bool DrawAt(Vec2) override { return false; }
    bool OneStrokeDrawed(Vec2) override { throw std::logic_error("the editor draws no strokes"); }
    void Undo() override { LogError("Need to implement CommentDetail Undo"); }
    void Redo(bool) override { LogError("Need to implement CommentDetail Redo"); }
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
    Ref<Painter> Drawer() const { return m_drawer; }
    EnviormentRecorder& Recorder() { return enviorment_recorder; }

    // Each acts only on a change.
    void SetupDrawEviroment();
    void RestoreEnviroment();
    /// Whether one-finger drags paint.
    void EnableRedirectTransform(bool enable);

private:
    class CommentHolder;

    /// Passes on what is chosen for editing on the body's and the organs' layers.
    struct SelectorListener : Tracked, ISelectListener {
        explicit SelectorListener(CommentDetail& editor) : This(editor) {}
        void OnObjSelect(SceneObject& obj) override;
        void OnObjUnSelect(SceneObject& obj, Vec2 screen) override;
        CommentDetail& This;
    };
    struct _cslIInputListener : Tracked, IInputListener {
        explicit _cslIInputListener(CommentDetail& editor) : This(editor) {}
        void OnTextIn(const std::string& text) override { This.OnCommentInput(text); }
        CommentDetail& This;
    };

    /// One object's part of the note.
    struct Part {
        std::string name;
        Ref<Painter> drawer;
        /// What the painter left when its object was removed from the scene.
        std::shared_ptr<IObjComment> left;
    };

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Part* PartOf(const std::string& name);
    /// Gives the object a painter in that mode; empty if it cannot have one.
    Ref<Painter> Attach(SceneObject& obj, std::shared_ptr<IObjComment> old, CommentDrawerMode mode);
    void DrawOnObj(SceneObject& obj);
    void ShowObj(SceneObject& obj, std::shared_ptr<IObjComment> old_comment);
    void Activate(Painter& drawer);
    void OnObjSelect(SceneObject& obj);
    void OnObjUnSelect(SceneObject& obj);

    void OnTransform(Vec2 pos, Vec3 distance);
    void OnTransformCompleted(Vec2 pos, Vec3 distance);
    void OnClick(Vec2) {}

    void OnCommentInput(const std::string& text);
    void OnSubCommentShow(const SubCommentPtr& text, Sender from);
    void OnSubCommentsShow(const std::vector<SubCommentPtr>& texts, Sender from);
    void OnSubCommentDeleted(const SubCommentPtr& text, Sender from);

    /// The screen without the brush panel; cropped, its middle square, small.
    Task<std::shared_ptr<Texture>> GetCapture(bool crop);
    void Save(Action then);
    Routine SaveThen(Action then);
    void Write(ICommentStorer& storer, std::shared_ptr<Texture> screenshot);
    void OnMakeBrushPreDraw(const BrushPreDraw& predraw, const std::shared_ptr<Texture>& picture);
    Routine StorePreDraw(BrushPreDraw predraw, std::shared_ptr<Texture> picture);
    Routine Open(StorerPtr storer);

    void ArmReturn();
    void AskExit();
    void OnClosing(bool& held);
    void Reset();
    void DestroyDrawers();
    void Destroy_();

    RetCmdOpManer ret_cmder;
    /// Pressing the return button uses its command up.
    bool m_return_armed = false;
    Ref<Painter> m_drawer;
    std::shared_ptr<CommentHolder> m_comment_holder;
    /// Of a new note whose save has failed, so that the next try goes to the same folder.
    StorerPtr m_unfinished_store;
    /// In the order in which they joined.
    std::vector<Part> m_drawers;
    bool m_saving = false;
    bool m_destroyed = false;
    RoutineHandle m_opening;
    Ref<ICommentTextView> m_text_view;
    SelectorListener m_obj_listener{*this};
    _cslIInputListener m_text_listener{*this};
    /// Only while the environment is taken over.
    std::unique_ptr<DrawerMaterialContainer> m_draw_material_container;
    bool m_TransformRedirected = false;
    /// Set for a drag that began on a control, which is that control's even if it slips off.
    bool m_foreign_drag = false;
    /// A painting drag whose end has not been heard: the touch source drops an end over a control.
    bool m_drag_open = false;
    IIputSource::Mode m_old_mode = IIputSource::Mode::Auto;
    EnviormentRecorder enviorment_recorder{*this};
    bool m_editable = true;
    bool m_dirty = false;
};

}  // namespace atlas
