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

using theme::kGap, theme::kSmallGap, theme::kTouchTarget;

constexpr char kPanelTemplate[] = "comment/prefab/CommentListPanel";
constexpr char kCellTemplate[] = "comment/prefab/CommentListCell";
constexpr float kMessageSeconds = 3;

void ReportFailure(const char* message, const FileError& error) {
    LogError("{}", error.what());
    Singleton<IUIManager>::Instance()->ShowMessage(message, kMessageSeconds);
}

/// Beside its button and down at the operator menu, so that a note opened from it can be seen.
void ArrangePanel(ui::Builder panel, bool landscape) {
    constexpr float kHeight = 324;
    const float slot_top = UiRect::Of(*panel.Object().Parent()).ScreenRect().Max().y /
                           Canvas::Of(panel.Object())->ScaleFactor();
    panel.Size(landscape ? 400 : Canvas::kShortSide - 2 * kToolbarWidth, kHeight);
    panel.At(Align::TopRight, theme::kIconButtonSize + theme::kMargin,
             slot_top - kHeight - kAboveOperatorMenu);
}

void BuildPanel(ui::Builder panel) {
    panel.Panel(theme::kDialog).Add<ByOrientation>(ArrangePanel);
    panel.List("List", Axis::Horizontal, 10).Fill(kGap);
    const ui::Builder empty = panel.Child("Empty").Fill().Column(kSmallGap).Aligned(Align::Center);
    empty.Text("Title", "还没有笔记", theme::kHeading);
    empty.Text("Hint", "点选身体或脏腑，再按“添加”", theme::kCaption);
}

void BuildCell(ui::Builder cell) {
    constexpr float kTitleHeight = 48, kBelow = kTitleHeight + kTouchTarget + kSmallGap;
    cell.With<CommentListCell>().Panel(theme::kCard);
    const ui::Builder button = cell.Child("Button").Fill({kSmallGap, kSmallGap, kSmallGap, kBelow});
    button.Panel({colors::kWhite, 6}).Clickable().Get<Image>().SetKeepsAspect(true);
    const ui::Builder title = button.Text("Title", {}, {Font::Kai, 18, theme::kText});
    title.Height(kTitleHeight).At(Align::Bottom, 0, -kTitleHeight - kSmallGap).FillX();
    title.Overflowing(Overflow::Ellipsis).Get<Text>().SetRaycastTarget(true);
    const ui::Builder del = button.IconButton("del", "delete").Flat().Size(kTouchTarget);
    del.At(Align::BottomRight, -kSmallGap, -kBelow).Part("Icon").Size(22).Tint(theme::kQuietText);
}

}  // namespace

void CommentListCell::Awake() {
    m_button = Object().GetComponentInChildren<Button>();
    m_button->clicked.Add(this, [this] { m_list->OnSelectComment(m_comment); });
    m_button->Object().FindChild("del")->GetComponent<Button>()->clicked.Add(
        this, [this] { m_list->DeleteComment(m_comment); });
}

void CommentListCell::SetData(StorerPtr comment, CommentList& list) {
    m_comment = std::move(comment);
    m_list = list;
    Object().SetName(m_comment->id());
    m_button->Object().GetComponentInChildren<Text>()->SetText(m_comment->GetComment());
    const Sprite screenshot = m_comment->GetAbbrieveImg();
    Image& face = *m_button->GetComponent<Image>();
    face.SetSprite(screenshot ? screenshot : LoadSprite("icons/notes"));
    face.SetColor(screenshot ? colors::kWhite : theme::kFaintLine);
}

void CommentList::Start() {
    Hub().Messager().Addlistener(*this);
    Hub().UIMessager().Addlistener(*this);
    GetComponent<Button>()->clicked.Add(this, &CommentList::Click);
    m_red_point = Object().GetComponentInChildren<RawImage>()->Object();
    m_red_point->SetActive(false);
    using Points = IUIManager::ScenePoints;
    Points::Register({Points::Normal, Points::CommentShow}, Object(),
                     {this, [this] { Object().SetActive(true); }},
                     {this, &CommentList::CloseListAndButton},
                     {this, [this] { return Object().ActiveSelf(); }});
}

void CommentList::Click() {
    if (scrollerPanel) {
        LogInfo("Click stub.ExemptTestOnce  ");
        scrollerPanel->GetComponent<HitterAutoHide::HitterStub>()->ExemptTestOnce();
    }
    SwitchScllorShow();
}

void CommentList::SwitchScllorShow() {
    if (!scroller) {
        LogInfo("SwitchScllorShow create new scroller ");
        CreateScllorShow();
    } else if (scrollerPanel->ActiveSelf()) {
        LogInfo("SwitchScllorShow DestroyScllorShow ");
        DestroyScllorShow();
    } else {
        LogInfo("SwitchScllorShow SetActive(true) ");
        scrollerPanel->SetActive(true);
    }
}

void CommentList::CreateScllorShow() {
    scrollerPanel = Instantiate(*scrollerPanelTemplate, Object().Parent());
    scroller = scrollerPanel->GetComponentInChildren<ScrollList>();
    // Measured at each press, since the window can change its size meanwhile.
    scrollerPanel->AddComponent<HitterAutoHide::MultiHitterStub>().AddAdditonTester(Object(), true);
    cell_width = texture_width * (UiRect::Of(scroller->Object()).Height() / texture_height);
    scroller->SetSource(this);
    if (std::exchange(m_nee_reload, false)) LoadCommentList();
    Reload();
    m_red_point->SetActive(false);
}

void CommentList::DestroyScllorShow() {
    Destroy(scrollerPanel);
    scrollerPanel = nullptr;
    scroller = nullptr;
}

void CommentList::CloseListAndButton() {
    DestroyScllorShow();
    Object().SetActive(false);
}

void CommentList::LoadCommentList() {
    std::vector<std::int64_t> ids = NumberedFolders(TavelinNames::GRAFFITI_PATH_ME());
    std::ranges::sort(ids, std::greater());
    m_comments.clear();
    for (const std::int64_t id : ids) {
        try {
            StorerPtr note = Hub().CreateCommentStorer(std::to_string(id));
            note->LoadAbbrieve();
            m_comments.push_back(std::move(note));
        } catch (const FileError& error) {
            LogError("{} \n skip", error.what());
        }
    }
}

void CommentList::Reload() {
    scrollerPanel->FindChild("Empty")->SetActive(m_comments.empty());
    scroller->Reload();
}

float CommentList::GetCellViewSize(ScrollList&, int) {
    LogInfo("GetCellViewSize {}", cell_width);
    return cell_width;
}

Ref<ListCell> CommentList::GetCellView(ScrollList& list, int index) {
    CommentListCell& cell = list.TakeCell(CellViewTemplate);
    cell.SetData(m_comments[index], *this);
    return cell;
}

void CommentList::OnSelectComment(const StorerPtr& comment) {
    try {
        comment->Load();
    } catch (const FileError& error) {
        return ReportFailure("这条笔记已损坏，无法打开", error);
    }
    Hub().CreateCommentView()->Show(comment);
    Hub().UIMessager().TriggerShowing(comment, this);
}

void CommentList::DeleteComment(const StorerPtr& comment) {
    LogError("DeleteComment {}", comment->id());
    try {
        comment->Delete();
    } catch (const FileError& error) {
        std::error_code unknown;
        const Path folder = TavelinNames::ID2GraffitiPath(comment->id());
        if (std::filesystem::exists(folder, unknown)) return ReportFailure("删除失败", error);
    }
    std::erase(m_comments, comment);
    Hub().Messager().TriggerDeleted(comment, this);
    if (scroller) Reload();
}

void CommentList::OnNewBorn(const StorerPtr&, Sender from) {
    if (from == this) return;
    m_nee_reload = true;
    m_red_point->SetActive(true);
}

void BuildNoteList(const MainLayout& layout) {
    Templates::Register(kPanelTemplate, BuildPanel);
    Templates::Register(kCellTemplate, BuildCell);
    const ui::Builder button = ToolButton(layout.notes, "NoteListButton", "notes", "笔记");
    button.RawImage("RedPoint", "comment/texture/button/red_point")
        .Size(16)
        .At(Align::TopRight)
        .PassThrough();
    auto& list = button.Add<CommentList>();
    list.scrollerPanelTemplate = Templates::Load(kPanelTemplate);
    list.CellViewTemplate = Templates::Load(kCellTemplate)->GetComponent<CommentListCell>();
}

}  // namespace atlas
