#include "annotation/editor/comment_detail.h"

#include <algorithm>

#include "annotation/canvas/comment_canvas.h"
#include "annotation/editor/brush_settings.h"
#include "annotation/hub/comment_factory.h"
#include "annotation/store/brush_predraw.h"
#include "annotation/store/comment_storer.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/pointer/pointers.h"
#include "engine/runtime/application.h"
#include "engine/ui/ui_system.h"
#include "input/camera/camera_controller.h"
#include "input/menu/select_ui_manager.h"
#include "input/touch/touch_source.h"
#include "shell/files/texture_helpers.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"
#include "shell/ui/ui_manager.h"

namespace atlas {
namespace {

using ScenePoints = IUIManager::ScenePoints;

constexpr float kMessageSeconds = 2, kFailureSeconds = 5;
/// In 16-bit units: how much of a note's first text becomes its title.
constexpr std::size_t kTitleLength = 5;
/// The side of a stored stroke's picture, in pixels.
constexpr int kFaceSide = 200;

IUIManager& Ui() {
    return *Singleton<IUIManager>::Instance();
}

ISelectorManger& Selection() {
    return *Singleton<ISelectorManger>::Instance();
}

void ReportFailure(const char* message, const std::exception& error) {
    engine::LogFailure("{}: {}", message, error.what());
    Ui().ShowMessage(message, kFailureSeconds);
}

bool OnPaintedLayer(const engine::SceneObject& obj) {
    using namespace TavelinNames;
    return IsLayersContain(GetLayerMask({LAYER_BODY, LAYER_ZANGFU}), obj.Layer());
}

}  // namespace

void CommentDetail::SelectorListener::OnObjSelect(engine::SceneObject& obj) {
    if (OnPaintedLayer(obj)) This.OnObjSelect(obj);
}

void CommentDetail::SelectorListener::OnObjUnSelect(engine::SceneObject& obj, engine::Vec2) {
    if (OnPaintedLayer(obj)) This.OnObjUnSelect(obj);
}

/// The note's title, as the first row of the list, and the storer that the note came from.
class CommentDetail::CommentHolder : public ISubCommentShow,
                                     public std::enable_shared_from_this<CommentHolder> {
public:
    explicit CommentHolder(CommentDetail& editor) : This(editor) {}

    String3D GetString3D() const override { return {m_comment, {}, m_type}; }
    int ListSeq() const override { return ICommentTextView::TiTtle; }
    void Edit() override { This->DoTextInput(); }

    void SetComment(std::string text, CommentType type) {
        m_comment = std::move(text);
        m_type = type;
        m_comment_valid = true;
        This->m_text_view->AddSubComment(shared_from_this());
    }
    bool IsCommentValid() const { return m_comment_valid; }

    /// Null for a new note.
    const StorerPtr& CommentStore() const { return m_comment_store; }
    void SetCommentStore(StorerPtr storer) {
        m_comment_store = std::move(storer);
        SetComment(m_comment_store->GetComment(), m_comment_store->GetCommentType());
    }

private:
    std::string m_comment = "无标题...";
    CommentType m_type = CommentType::Title;
    StorerPtr m_comment_store;
    bool m_comment_valid = false;
    engine::Ref<CommentDetail> This;
};

CommentDetail::CommentDetail(engine::Ref<ICommentTextView> text_view)
    : m_comment_holder(std::make_shared<CommentHolder>(*this)),
      m_text_view(std::move(text_view)),
      m_environment(*this, {m_obj_listener,
                            m_text_listener,
                            {this, &CommentDetail::OnTransform},
                            {this, &CommentDetail::OnTransformCompleted},
                            {this, &CommentDetail::OnClick},
                            {this, &CommentDetail::OnMakeBrushPreDraw}}) {}

CommentDetail::~CommentDetail() = default;

void CommentDetail::Awake() {
    ArmReturn();
    Ui().EnterScenePoint(ScenePoints::CommentEdit);

    // Not in `Start`: a note that is opened at once must find the editor listening.
    ICommentMessager& messager = Hub().Messager();
    messager.Addlistener(*this);
    messager.AddSubCommentShow({this, &CommentDetail::OnSubCommentShow});
    messager.AddSubCommentsShow({this, &CommentDetail::OnSubCommentsShow});
    messager.AddSubCommentShowDeleted({this, &CommentDetail::OnSubCommentDeleted});
    messager.AddStrokeListener(enviorment_recorder);
    engine::Application::Closing().Add(this, &CommentDetail::OnClosing);
}

void CommentDetail::Start() {
    Object().SetName(TavelinNames::COMMENT_DETAIL_OBJ);
    // Unless a note was opened for viewing first, or the editor has been ended.
    if (m_stage == Stage::Opening) Step(Stage::Editing);
    if (m_stage != Stage::Editing) return;
    SetupDrawEviroment();
    if (const auto selected = Selection().GetSelectedObj(); selected && m_drawers.empty()) {
        DrawOnObj(*selected);
    }
    if (m_drawer) Selection().EditingSelect(m_drawer->Object());
}

// A painter on an object that has never been shown does not hear of its end.
void CommentDetail::LateUpdate() {
    // A finger lifted over the brush panel still ends its stroke.
    if (m_drag_open && !engine::Pointers::Held())
        OnTransformCompleted(engine::Pointers::Position(), {});
    for (const Part& part : m_drawers) {
        if (part.drawer && part.drawer->Object().Doomed()) part.drawer->LeaveWithObject();
    }
}

// Objects and their painters.

CommentDetail::Part* CommentDetail::PartOf(const std::string& name) {
    const auto found = std::ranges::find(m_drawers, name, &Part::name);
    return found == m_drawers.end() ? nullptr : &*found;
}

engine::Ref<CommentDetail::Painter> CommentDetail::Attach(engine::SceneObject& obj,
                                                          std::shared_ptr<IObjComment> old,
                                                          CommentDrawerMode mode) {
    engine::Ref<Painter> drawer = Hub().AddDrawer(obj);
    if (!drawer) return nullptr;
    Part& part =
        PartOf(obj.Name()) ? *PartOf(obj.Name()) : m_drawers.emplace_back(Part{obj.Name()});
    part.drawer = drawer;
    // An organ that was removed and has come back takes up its part again.
    if (part.left) old = std::exchange(part.left, nullptr);
    drawer->Init(std::move(old), mode);
    drawer->object_removed.Add(this, [this](std::shared_ptr<IObjComment> left) {
        Part& gone = *PartOf(left->ObjName());
        if (m_drawer == gone.drawer) m_drawer = nullptr;
        gone.drawer = nullptr;
        gone.left = std::move(left);
    });
    return drawer;
}

void CommentDetail::DrawOnObj(engine::SceneObject& obj) {
    std::shared_ptr<IObjComment> stored;
    // A stored part whose painter has gone without a word must not be saved over by a blank one.
    if (const StorerPtr& storer = m_comment_holder->CommentStore()) {
        for (const auto& store : storer->GetObjComments()) {
            if (!stored && store->ObjName() == obj.Name()) stored = Hub().CreateObjComment(store);
        }
    }
    const engine::Ref<Painter> drawer = Attach(obj, stored, CommentDrawerMode::Drawing);
    if (!drawer) return;
    Activate(*drawer);
    Ui().ShowMessage("Begin paint on" + obj.Name(), kMessageSeconds);
}

void CommentDetail::ShowObj(engine::SceneObject& obj, std::shared_ptr<IObjComment> old_comment) {
    if (!Attach(obj, std::move(old_comment), CommentDrawerMode::Showing)) return;
    Ui().ShowMessage("Begin show on" + obj.Name(), kMessageSeconds);
}

void CommentDetail::Activate(Painter& drawer) {
    m_drawer = drawer;
    drawer.SwitchToEdit();
    m_environment.Brushes()->SetDrawerMaterial(drawer);
}

void CommentDetail::OnObjSelect(engine::SceneObject& obj) {
    if (!Drawable()) return;
    engine::LogError("OnObjSelect {}", obj.Name());
    Singleton<ISelectUIManager>::Instance()->ShowSelectedOperator(
        obj, ITouchSourcer::SingleTon::Instance()->GetTouchingPosition());
    if (m_drawer && CurrentEditTarget() != obj) m_drawer->SwitchToShow();
    m_drawer = nullptr;
    if (const Part* part = PartOf(obj.Name()); part && part->drawer) {
        Activate(*part->drawer);
    } else {
        DrawOnObj(obj);
    }
    Hub().Messager().TriggerCurrentEdit(obj, true);
}

void CommentDetail::OnObjUnSelect(engine::SceneObject& obj) {
    if (!Drawable()) return;
    m_environment.Brushes()->RememberDrawMaterial(GetProperty());
    if (m_drawer) m_drawer->SwitchToShow();
    engine::LogError("********************OnObjUnSelect {}", obj.Name());
    m_drawer = nullptr;
}

engine::Ref<engine::SceneObject> CommentDetail::CurrentEditTarget() const {
    return m_drawer ? &m_drawer->Object() : nullptr;
}

std::shared_ptr<IObjComment> CommentDetail::GetComment() {
    return m_drawer ? m_drawer->GetComment() : nullptr;
}

int CommentDetail::AddStroke(IBrushPreDraw& predraw) {
    const bool fits = m_drawer && predraw.GetObjName() == m_drawer->Object().Name();
    return fits ? m_drawer->AddStroke(predraw) : kNoStroke;
}

// Touch while editing, which the camera passes on while the environment is taken over.

void CommentDetail::OnTransform(engine::Vec2 pos, engine::Vec3) {
    if (!Drawable() || engine::Pointers::Down().size() > 1) return;
    Hub().GetCommentCanvas().IgnoreDotsDuringDrag();
    if (engine::Pointers::Held())
        m_foreign_drag = engine::UiSystem::IsOverUi(engine::Pointers::Down()[0].press_position);
    if (m_drawer && !m_foreign_drag) {
        m_drag_open = true;
        m_drawer->DrawAt(pos);
    }
}

void CommentDetail::OnTransformCompleted(engine::Vec2 pos, engine::Vec3) {
    m_drag_open = false;
    if (!Drawable() || engine::Pointers::Down().size() > 1 || m_foreign_drag) return;
    if (m_drawer && m_drawer->OneStrokeDrawed(pos)) return;
    Singleton<ISelectUIManager>::Instance()->ShowSelectedOperator(
        SelectPanel::Create(Object(), false, Hub().GetFlyMenuTemplate(Object())), pos);
}

// Stages.

bool CommentDetail::Step(Stage to) {
    if (!MayFollow(m_stage, to)) {
        engine::LogError("The note editor cannot go from {} to {}", NameOf(m_stage), NameOf(to));
        return false;
    }
    m_stage = to;
    return true;
}

void CommentDetail::OpenAs(Stage mode) {
    if (m_stage == Stage::Saving || Step(mode)) m_open_as = mode;
}

// Editing and viewing.

void CommentDetail::SwitchToShow() {
    if (!Drawable() || Over()) return;
    Ui().SwitchScenePoint(ScenePoints::CommentShow);
    OpenAs(Stage::Showing);
    if (const auto drawer = std::exchange(m_drawer, nullptr)) {
        drawer->SwitchToShow();
        Selection().CancelEditingSelect(drawer->Object());
    }
    RestoreEnviroment();
}

void CommentDetail::SwitchToEdit() {
    if (Drawable() || Over()) return;
    Ui().SwitchScenePoint(ScenePoints::CommentEdit);
    OpenAs(Stage::Editing);
    // The brush panel and the rows' buttons would know nothing of a dot that is active already.
    for (const Part& part : m_drawers) {
        if (part.drawer) part.drawer->FinishReplay();
    }
    SetupDrawEviroment();
    const auto first =
        std::ranges::find_if(m_drawers, [](const Part& p) { return bool(p.drawer); });
    if (first == m_drawers.end()) return;
    Activate(*first->drawer);
    Selection().EditingSelect(m_drawer->Object());
    Hub().Messager().TriggerCurrentEdit(m_drawer->Object(), true);
}

// Texts.

std::string CommentDetail::GetTitle() const {
    return m_comment_holder->GetString3D().text;
}

void CommentDetail::DoTextInput() {
    IIputSource& input = *Singleton<IIputSource>::Instance();
    input.Activate();
    input.SetTextQuiet(GetTitle());
}

void CommentDetail::OnCommentInput(const std::string& text) {
    m_comment_holder->SetComment(text, CommentType::Title);
    m_dirty = true;
    engine::LogInfo("OnCommentInput {}", text);
}

void CommentDetail::OnSubCommentShow(const SubCommentPtr& text, Sender from) {
    if (from == this) return;
    m_text_view->AddSubComment(text);
    if (m_comment_holder->IsCommentValid()) return;
    const std::u16string whole = engine::ToUtf16(text->GetString3D().text);
    const char* more = whole.size() > kTitleLength ? "..." : "";
    m_comment_holder->SetComment(engine::ToUtf8(engine::Left(whole, kTitleLength)) + more,
                                 CommentType::Title);
}

void CommentDetail::OnSubCommentsShow(const std::vector<SubCommentPtr>& texts, Sender from) {
    if (from == this) return;
    for (const SubCommentPtr& text : texts) m_text_view->AddSubComment(text);
}

void CommentDetail::OnSubCommentDeleted(const SubCommentPtr& text, Sender from) {
    if (from != this) m_text_view->DeleteSubComment(text);
}

// News of notes.

void CommentDetail::OnNewBorn(const StorerPtr&, Sender from) {
    if (from != this && !std::exchange(m_dirty, true))
        Hub().Messager().TriggerNewBorn(nullptr, this);
}

void CommentDetail::OnModified(const StorerPtr&, Sender from) {
    if (from != this && !std::exchange(m_dirty, true))
        Hub().Messager().TriggerModified(nullptr, this);
}

void CommentDetail::OnDelete(const StorerPtr& note, Sender from) {
    if (from == this || !note) return;
    if (m_meanwhile.open && m_meanwhile.open->id() == note->id()) m_meanwhile.open = nullptr;
    const StorerPtr& shown = m_comment_holder->CommentStore();
    if (!shown || note->id() != shown->id()) return;
    // Written now, the note would come back with its files half gone; the save's follow-up still
    // leaves it.
    if (m_stage == Stage::Saving) {
        m_meanwhile.deleted = true;
    } else {
        Destroy();
    }
}

// Saving.

engine::Task<std::shared_ptr<engine::Texture>> CommentDetail::GetCapture(bool crop) {
    const auto busy = [](const Part& part) { return part.drawer && part.drawer->Busy(); };
    if (DrawerMaterialContainer* brushes = m_environment.Brushes()) brushes->Hide();
    do {
        for (const Part& part : m_drawers) {
            if (part.drawer) part.drawer->FinishReplay();
        }
        co_await engine::EndOfFrame{};
    } while (std::ranges::any_of(m_drawers, busy));

    std::shared_ptr<engine::Texture> picture = Content::Utility::CaptureScreen();
    if (crop) {
        const int side = std::min(engine::Screen::Width(), engine::Screen::Height());
        picture = Content::Utility::ClipTextureCenter(*picture, side, side, kFaceSide, kFaceSide);
    }
    if (DrawerMaterialContainer* brushes = m_environment.Brushes()) brushes->Show();
    co_return picture;
}

void CommentDetail::Save(engine::Action then) {
    // A second save while one runs is dropped.
    if (m_stage == Stage::Saving || !Step(Stage::Saving)) return;
    StartRoutine(SaveThen(std::move(then)));
}

engine::Routine CommentDetail::SaveThen(engine::Action then) {
    const StorerPtr opened = m_comment_holder->CommentStore();
    if (!opened && !m_unfinished_store) m_unfinished_store = Hub().CreateCommentStorer();
    const StorerPtr storer = opened ? opened : m_unfinished_store;
    try {
        const std::shared_ptr<engine::Texture> screenshot = co_await GetCapture(false);
        if (!m_meanwhile.deleted) Write(*storer, screenshot);
    } catch (const std::exception& error) {
        Step(m_open_as);
        m_dirty = true;
        // The note stays open and changed: what was asked meanwhile goes, as the follow-up does.
        m_meanwhile = {};
        ArmReturn();
        ReportFailure("保存失败，请检查存储空间后重试", error);
        Hub().UIMessager().TriggerUIEditing(opened, this);
        co_return;
    }
    Step(m_open_as);
    m_dirty = false;
    m_unfinished_store = nullptr;
    if (!m_meanwhile.deleted) {
        for (const Part& part : m_drawers) {
            if (part.drawer) part.drawer->MarkSaved();
        }
        if (opened) {
            Hub().Messager().TriggerModified(storer, this);
        } else {
            Hub().Messager().TriggerNewBorn(storer, this);
        }
    }
    AfterSave(then);
}

void CommentDetail::AfterSave(const engine::Action& then) {
    // What was asked while the note was being written comes after it, in place of the save's
    // own follow-up: the app's close first, then the note opened last.
    const AskedMeanwhile asked = std::exchange(m_meanwhile, {});
    if (asked.quit) return engine::Application::Quit();
    if (const StorerPtr& next = asked.open) {
        // The return button may have been pressed meanwhile, which used the command up.
        ArmReturn();
        return OpenNow(next);
    }
    then();
}

void CommentDetail::Write(ICommentStorer& storer, std::shared_ptr<engine::Texture> screenshot) {
    ICommentStorer::ObjStores stores;
    for (const Part& part : m_drawers) {
        const auto live = part.drawer ? part.drawer->GetComment() : part.left;
        if (live) stores.push_back(Hub().CreateObjCommentStorer(live));
    }
    const String3D title = m_comment_holder->GetString3D();
    storer.Add(title.text, title.type);
    storer.Add(std::move(stores));
    storer.Add(std::move(screenshot));
    storer.Add(Hub().GetElementMediator().Dump());
    storer.Add(enviorment_recorder.Dump());
    storer.Save();
}

void CommentDetail::OnMakeBrushPreDraw(const BrushPreDraw& predraw,
                                       const std::shared_ptr<engine::Texture>& picture) {
    StartRoutine(StorePreDraw(predraw, picture));
}

engine::Routine CommentDetail::StorePreDraw(BrushPreDraw predraw,
                                            std::shared_ptr<engine::Texture> picture) {
    // Any failure, the screen's capture included, ends here with a word to the user.
    try {
        if (!picture) picture = co_await GetCapture(true);
        const auto storer = Hub().CreateBrushPreDrawStorer();
        storer->Add(predraw);
        storer->Add(picture);
        storer->Add(enviorment_recorder.GetEnviorment(predraw.stroke.ID));
        storer->Save();
    } catch (const std::exception& error) {
        ReportFailure("预制笔画保存失败", error);
        co_return;
    }
    Hub().Messager().TriggerBrushPreDrawMaked(predraw);
}

// Opening.

void CommentDetail::Show(const StorerPtr& storer) {
    // The note being written stays whole and open until it is; the note is clean after that.
    if (m_stage == Stage::Saving) return OpenNow(storer);
    const engine::Action open(this, [this, storer] { OpenNow(storer); });
    if (!Drawable() || !m_dirty) return open();
    Hub().UIMessager().TriggerUIAskSave({this, [this, open] { Save(open); }}, open);
}

void CommentDetail::OpenNow(const StorerPtr& storer) {
    if (m_stage == Stage::Saving) {
        m_meanwhile.open = storer;
        return;
    }
    m_opening.Stop();
    m_opening = StartRoutine(Open(storer));
}

engine::Routine CommentDetail::Open(StorerPtr storer) {
    SwitchToShow();
    if (m_comment_holder->CommentStore() == storer && !m_dirty) co_return;
    Reset();
    co_await engine::EndOfFrame{};

    m_comment_holder->SetCommentStore(storer);
    Hub().GetElementMediator().Load(storer->GetMediatorState());
    enviorment_recorder.Load(storer->GetEnviorment());
    for (const auto& store : storer->GetObjComments()) {
        const auto adapter = Hub().CreateObjComment(store);
        const auto obj = PartOf(store->ObjName()) ? nullptr : adapter->obj();
        if (obj) {
            ShowObj(*obj, adapter);
        } else {
            engine::LogError("Note {}: the part of \"{}\" cannot be shown", storer->id(),
                             store->ObjName());
        }
    }
}

void CommentDetail::Reset() {
    m_dirty = false;
    m_unfinished_store = nullptr;
    m_comment_holder = std::make_shared<CommentHolder>(*this);
    DestroyDrawers();
    m_text_view->Clear();
}

// Ending.

void CommentDetail::ArmReturn() {
    if (!ret_cmder.Held())
        ret_cmder.ThrowRetrieveOp("CommentDetail", {this, &CommentDetail::AskExit});
}

void CommentDetail::AskExit() {
    // The end gives the command back, which runs it once more.
    if (Over()) return;
    if (!Drawable() || !m_dirty) return Destroy();
    const engine::Action end(this, &CommentDetail::Destroy);
    Hub().UIMessager().TriggerUIAskSave({this, [this, end] { Save(end); }}, end);
}

void CommentDetail::OnClosing(bool& held) {
    // Closing the app would otherwise drop the changes unasked; a failed save keeps it open.
    if (held || Over()) return;
    if (m_stage == Stage::Saving) {
        // The save that runs is what was asked; quitting now would stop it before it writes.
        held = m_meanwhile.quit = true;
        return;
    }
    if (!Drawable() || !m_dirty) return;
    held = true;
    const engine::Action quit([] { engine::Application::Quit(); });
    Hub().UIMessager().TriggerUIAskSave({this,
                                         [this, quit] {
                                             Save(quit);
                                             // Kept ahead of a note opened meanwhile.
                                             if (m_stage == Stage::Saving) m_meanwhile.quit = true;
                                         }},
                                        quit);
}

void CommentDetail::Destroy() {
    // A running save ends the editor itself once the note is written.
    if (m_stage != Stage::Saving) Destroy_();
}

void CommentDetail::DestroyDrawers() {
    m_drawer = nullptr;
    for (const Part& part : std::exchange(m_drawers, {})) {
        if (part.drawer) part.drawer->Destroy();
    }
}

void CommentDetail::Destroy_() {
    // A second end while the first is on its way does nothing.
    if (Over() || !Step(Stage::Ending)) return;
    m_opening.Stop();
    DestroyDrawers();
    RestoreEnviroment();
    ret_cmder.End();
    engine::Destroy(Object());
}

void CommentDetail::OnDestroy() {
    const bool asked = m_stage == Stage::Ending;
    Step(Stage::Ended);
    // Otherwise the whole scene is going, and those who would be told may have gone already.
    if (!asked) return DestroyDrawers();
    Hub().UIMessager().TriggerShowed(nullptr, this);
    if (Drawable()) Hub().UIMessager().TriggerUIEdited(nullptr, this);
    Ui().ExitCurrentPoint();
}

}  // namespace atlas
