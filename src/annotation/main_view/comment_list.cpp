/*
 * Shows the stored notes in a panel that the list button opens and closes. `CreateScllorShow`
 * makes the panel, reads the notes from disk if they are marked as stale, and serves as the source
 * from which the scroll list fetches its cells. Each cell passes presses back to the list, which
 * opens or deletes the note and tells the other parts through the hub's messagers. `m_comments`
 * outlives the panel, so reopening it needs no new read unless a note was added meanwhile.
 */
#include "annotation/main_view/comment_list.h"

#include <algorithm>

#include "annotation/canvas/canvas_templates.h"
#include "annotation/editor/comment_edit.h"
#include "annotation/hub/comment_factory.h"
#include "annotation/store/comment_storer.h"
#include "annotation/store/file_batch.h"
#include "engine/scene/resources.h"
#include "shell/panels/hitter_auto_hide.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"
#include "shell/ui/main_layout.h"
#include "shell/ui/ui_manager.h"

namespace atlas {
namespace {

using engine::theme::kGap, engine::theme::kSmallGap, engine::theme::kTouchTarget;

constexpr char kPanelTemplate[] = "comment/prefab/CommentListPanel";
constexpr char kCellTemplate[] = "comment/prefab/CommentListCell";
constexpr float kMessageSeconds = 3;

// The details go to the log, while the user sees just the short message.
void ReportFailure(const char* message, const engine::FileError& error) {
    engine::LogError("{}", error.what());
    Singleton<IUIManager>::Instance()->ShowMessage(message, kMessageSeconds);
}

/// Beside its button and down at the operator menu, so that a note opened from it can be seen.
void ArrangePanel(engine::ui::Builder panel, bool landscape) {
    constexpr float kHeight = 324;
    // The screen rectangle is in pixels, and the scale factor turns it into canvas units: 2000
    // pixels at a factor of 2 are 1000 units. The panel then starts 1000 - 324 -
    // `kAboveOperatorMenu` below the slot's top, which leaves its lower edge at
    // `kAboveOperatorMenu`.
    const float slot_top = engine::UiRect::Of(*panel.Object().Parent()).ScreenRect().Max().y /
                           engine::Canvas::Of(panel.Object())->ScaleFactor();
    panel.Size(landscape ? 400 : engine::Canvas::kShortSide - 2 * kToolbarWidth, kHeight);
    panel.At(engine::Align::TopRight, engine::theme::kIconButtonSize + engine::theme::kMargin,
             slot_top - kHeight - kAboveOperatorMenu);
}

void BuildPanel(engine::ui::Builder panel) {
    panel.Panel(engine::theme::kDialog).Add<ByOrientation>(ArrangePanel);
    panel.List("List", engine::Axis::Horizontal, 10).Fill(kGap);
    const engine::ui::Builder empty =
        panel.Child("Empty").Fill().Column(kSmallGap).Aligned(engine::Align::Center);
    empty.Text("Title", "还没有笔记", engine::theme::kHeading);
    empty.Text("Hint", "点选身体或脏腑，再按“添加”", engine::theme::kCaption);
}

void BuildCell(engine::ui::Builder cell) {
    // `kBelow` is the strip under the picture that holds the title and, beneath it, the delete
    // button. Both are children of the picture's button but hang out below it, hence the negative
    // offsets. The title takes 48 units starting a small gap down, and the delete button overlaps
    // its lower part by that gap at most, ending at the cell's lower edge.
    constexpr float kTitleHeight = 48, kBelow = kTitleHeight + kTouchTarget + kSmallGap;
    cell.With<CommentListCell>().Panel(engine::theme::kCard);
    const engine::ui::Builder button =
        cell.Child("Button").Fill({kSmallGap, kSmallGap, kSmallGap, kBelow});
    button.Panel({engine::colors::kWhite, 6}).Clickable().Get<engine::Image>().SetKeepsAspect(true);
    const engine::ui::Builder title =
        button.Text("Title", {}, {engine::Font::Kai, 18, engine::theme::kText});
    title.Height(kTitleHeight).At(engine::Align::Bottom, 0, -kTitleHeight - kSmallGap).FillX();
    // The title lies outside the button's own picture, so it has to catch presses itself for a
    // press on it to open the note.
    title.Overflowing(engine::Overflow::Ellipsis).Get<engine::Text>().SetRaycastTarget(true);
    const engine::ui::Builder del = button.IconButton("del", "delete").Flat().Size(kTouchTarget);
    del.At(engine::Align::BottomRight, -kSmallGap, -kBelow)
        .Part("Icon")
        .Size(22)
        .Tint(engine::theme::kQuietText);
}

}  // namespace

void CommentListCell::Awake() {
    m_button = Object().GetComponentInChildren<engine::Button>();
    // The handlers read `m_comment` when pressed, so a cell that has been given another note acts
    // on the one it shows now.
    m_button->clicked.Add(this, [this] { m_list->OnSelectComment(m_comment); });
    m_button->Object().FindChild("del")->GetComponent<engine::Button>()->clicked.Add(
        this, [this] { m_list->DeleteComment(m_comment); });
}

void CommentListCell::SetData(StorerPtr comment, CommentList& list) {
    m_comment = std::move(comment);
    m_list = list;
    Object().SetName(m_comment->id());
    m_button->Object().GetComponentInChildren<engine::Text>()->SetText(m_comment->GetComment());
    const engine::Sprite screenshot = m_comment->GetAbbrieveImg();
    engine::Image& face = *m_button->GetComponent<engine::Image>();
    // Sprite and colour are both set in either case, since a reused cell still carries those of
    // its previous note.
    face.SetSprite(screenshot ? screenshot : engine::LoadSprite("icons/notes"));
    face.SetColor(screenshot ? engine::colors::kWhite : engine::theme::kFaintLine);
}

void CommentList::Start() {
    Hub().Messager().Addlistener(*this);
    Hub().UIMessager().Addlistener(*this);
    GetComponent<engine::Button>()->clicked.Add(this, &CommentList::Click);
    m_red_point = Object().GetComponentInChildren<engine::RawImage>()->Object();
    m_red_point->SetActive(false);
    using Points = IUIManager::ScenePoints;
    Points::Register({Points::Normal, Points::CommentShow}, Object(),
                     {this, [this] { Object().SetActive(true); }},
                     {this, &CommentList::CloseListAndButton},
                     {this, [this] { return Object().ActiveSelf(); }});
}

void CommentList::Click() {
    // The exemption has to come before the toggle, so that the panel's own hit test does not act
    // on the same press.
    if (scrollerPanel) {
        engine::LogInfo("Click stub.ExemptTestOnce  ");
        scrollerPanel->GetComponent<HitterAutoHide::HitterStub>()->ExemptTestOnce();
    }
    SwitchScllorShow();
}

// There are three cases: no panel yet, a visible one, which is destroyed, and one that exists but
// was hidden, which is shown again with its cells.
void CommentList::SwitchScllorShow() {
    if (!scroller) {
        engine::LogInfo("SwitchScllorShow create new scroller ");
        CreateScllorShow();
    } else if (scrollerPanel->ActiveSelf()) {
        engine::LogInfo("SwitchScllorShow DestroyScllorShow ");
        DestroyScllorShow();
    } else {
        engine::LogInfo("SwitchScllorShow SetActive(true) ");
        scrollerPanel->SetActive(true);
    }
}

void CommentList::CreateScllorShow() {
    scrollerPanel = engine::Instantiate(*scrollerPanelTemplate, Object().Parent());
    scroller = scrollerPanel->GetComponentInChildren<engine::ScrollList>();
    // Measured at each press, since the window can change its size meanwhile.
    scrollerPanel->AddComponent<HitterAutoHide::MultiHitterStub>().AddAdditonTester(Object(), true);
    // Keeps the texture's proportions at the list's height: a 400 by 300 texture in a list 150
    // high gives cells 200 wide. It must be known before `Reload`, as `GetCellViewSize` returns
    // it.
    cell_width = texture_width * (engine::UiRect::Of(scroller->Object()).Height() / texture_height);
    scroller->SetSource(this);
    // Reading the flag also clears it, so the disk is read once for however many notes were added.
    if (std::exchange(m_nee_reload, false)) LoadCommentList();
    Reload();
    m_red_point->SetActive(false);
}

void CommentList::DestroyScllorShow() {
    engine::Destroy(scrollerPanel);
    scrollerPanel = nullptr;
    scroller = nullptr;
}

// The panel is a sibling of the button, not its child, so hiding the button alone would leave it
// on the screen.
void CommentList::CloseListAndButton() {
    DestroyScllorShow();
    Object().SetActive(false);
}

void CommentList::LoadCommentList() {
    std::vector<std::int64_t> ids = NumberedFolders(TavelinNames::GRAFFITI_PATH_ME());
    // Sorted as numbers with the highest first: 10 comes before 9, whereas text order would put
    // "9" first.
    std::ranges::sort(ids, std::greater());
    m_comments.clear();
    for (const std::int64_t id : ids) {
        // The `try` sits inside the loop, so a note that cannot be read costs only itself. It
        // joins the list after `LoadAbbrieve` has succeeded; the full content waits for
        // `OnSelectComment`.
        try {
            StorerPtr note = Hub().CreateCommentStorer(std::to_string(id));
            note->LoadAbbrieve();
            m_comments.push_back(std::move(note));
        } catch (const engine::FileError& error) {
            engine::LogError("{} \n skip", error.what());
        }
    }
}

void CommentList::Reload() {
    // Needs an open panel, which is why `DeleteComment` checks `scroller` first.
    scrollerPanel->FindChild("Empty")->SetActive(m_comments.empty());
    scroller->Reload();
}

float CommentList::GetCellViewSize(engine::ScrollList&, int) {
    engine::LogInfo("GetCellViewSize {}", cell_width);
    return cell_width;
}

engine::Ref<engine::ListCell> CommentList::GetCellView(engine::ScrollList& list, int index) {
    CommentListCell& cell = list.TakeCell(CellViewTemplate);
    cell.SetData(m_comments[index], *this);
    return cell;
}

void CommentList::OnSelectComment(const StorerPtr& comment) {
    try {
        // Loaded before the view is made, so a damaged note leaves no empty view behind.
        comment->Load();
    } catch (const engine::FileError& error) {
        return ReportFailure("这条笔记已损坏，无法打开", error);
    }
    Hub().CreateCommentView()->Show(comment);
    Hub().UIMessager().TriggerShowing(comment, this);
}

void CommentList::DeleteComment(const StorerPtr& comment) {
    engine::LogError("DeleteComment {}", comment->id());
    try {
        comment->Delete();
    } catch (const engine::FileError& error) {
        std::error_code unknown;
        const engine::Path folder = TavelinNames::ID2GraffitiPath(comment->id());
        // A failure is reported only while the folder is still there. If it is gone, the note
        // counts as deleted and leaves the list below. This overload of `exists` does not throw
        // but returns false on an error, which leads the same way.
        if (std::filesystem::exists(folder, unknown)) return ReportFailure("删除失败", error);
    }
    std::erase(m_comments, comment);
    Hub().Messager().TriggerDeleted(comment, this);
    // Must stay last: `comment` refers to the pressed cell's own field, and reloading may give
    // that cell another note.
    if (scroller) Reload();
}

void CommentList::OnNewBorn(const StorerPtr&, Sender from) {
    if (from == this) return;
    // Nothing is read yet; the next `CreateScllorShow` does that and hides the red point.
    m_nee_reload = true;
    m_red_point->SetActive(true);
}

void BuildNoteList(const MainLayout& layout) {
    // Both templates have to be registered before the `Load` calls below ask for them by name.
    engine::Templates::Register(kPanelTemplate, BuildPanel);
    engine::Templates::Register(kCellTemplate, BuildCell);
    const engine::ui::Builder button = ToolButton(layout.notes, "NoteListButton", "notes", "笔记");
    button.RawImage("RedPoint", "comment/texture/button/red_point")
        .Size(16)
        .At(engine::Align::TopRight)
        .PassThrough();
    auto& list = button.Add<CommentList>();
    list.scrollerPanelTemplate = engine::Templates::Load(kPanelTemplate);
    list.CellViewTemplate = engine::Templates::Load(kCellTemplate)->GetComponent<CommentListCell>();
}

}  // namespace atlas
