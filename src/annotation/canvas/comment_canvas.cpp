/*
 * Shows a note's texts as a scrolling list and passes on the brush panel's settings. Texts enter
 * the holder, which wraps each in a row; at the end of a frame the rows are copied to m_rows, and
 * the list then asks for heights and cells by index into that copy. Adding or deleting a text
 * leads to a reload, while a change of highlight only refreshes the cells there are. Requests made
 * while such a routine is waiting are merged into it. The list, the link mediator and the brush
 * panel are each made when first needed.
 */
#include "annotation/canvas/comment_canvas.h"

#include "annotation/canvas/text_cell.h"
#include "annotation/hub/comment_factory.h"
#include "annotation/links/element_mediator.h"
#include "annotation/panel/brush_panel.h"
#include "engine/core/text.h"
#include "engine/pointer/pointers.h"
#include "engine/ui/text/text.h"
#include "engine/ui/theme.h"
#include "shell/services/singleton.h"
#include "shell/text/text_layout.h"

namespace atlas {
namespace {

/// Canvas units to each unit of the hub's font sizes, and the least that can still be read.
constexpr float kTextScale = 0.4f;
constexpr int kSmallestText = 15;
constexpr char m_test_text[] = "大";

}  // namespace

/// Stands in for a title that has not come yet.
class CommentCanvas::PlaceHolder : public ISubCommentShow {
public:
    String3D GetString3D() const override { return {"undefined...", {}, CommentType::Title}; }
    int ListSeq() const override { return index; }
    void SetListSeq(int seq) override { index = seq; }
    void MakeBrushPreDraw() override { throw std::logic_error("a title has no stroke to store"); }

private:
    // It starts in the title's place, which is also the key under which the holder stores it.
    int index = TiTtle;
};

// Rows.

CommentCanvas::SubCommentShowFoldable::SubCommentShowFoldable(SubCommentPtr text,
                                                              CommentCanvas& canvas)
    : This(canvas), m_subcomment(std::move(text)) {
    m_subcomment->SetStub(this);
}

const std::string& CommentCanvas::SubCommentShowFoldable::ConstrainedText() {
    // Wrapped once and kept, because every measuring of the row asks for it. The limits must be
    // known by then: Reload runs InitScroller before the list can ask for a height.
    if (!m_constrained_text) {
        const String3D whole = m_subcomment->GetString3D();
        m_constrained_text = This->ConstrainTxt(whole.text, whole.type);
        engine::LogError("m_constrained_text {}  text {}", *m_constrained_text, whole.text);
    }
    return *m_constrained_text;
}

void CommentCanvas::SubCommentShowFoldable::SetShower(
    const engine::Ref<CommentCanvasTextShow>& view) {
    m_text_show = view;
    // The row has just got another cell, and with it another Point, so links that end here have to
    // be drawn anew.
    RefreshLinks();
}

void CommentCanvas::SubCommentShowFoldable::RefreshLinks() const {
    // Uses the mediator only if there is one; GetCommentElementMediator would create it just to
    // refresh nothing.
    if (This && This->m_element_mediator)
        This->m_element_mediator->RefreshElementLink(GetElement());
}

void CommentCanvas::SubCommentShowFoldable::MediatorActivate(bool bfoucsed) {
    isActivated = bfoucsed;
    m_subcomment->Active(bfoucsed);
    RefreshLinks();
    This->SetNeedRefresh();
}

engine::Ref<IElementUIStubMediator> CommentCanvas::SubCommentShowFoldable::GetMediator() const {
    if (!This) return nullptr;
    return This->GetCommentElementMediator().GetElementUIStubMediator(UIStubMediatorType::Comment);
}

engine::Vec2 CommentCanvas::SubCommentShowFoldable::Point() const {
    // A row that no cell shows has no place on the canvas and gives the zero vector.
    return m_text_show ? m_text_show->Point() : engine::Vec2();
}

void CommentCanvas::SubCommentHolder::Add(const SubCommentPtr& sub, CommentCanvas& canvas) {
    // The first text brings the placeholder along, so the list has a title row even when the title
    // arrives later or not at all.
    if (m_sub_comments.empty()) {
        m_sub_comments[TiTtle] =
            std::make_shared<SubCommentShowFoldable>(std::make_shared<PlaceHolder>(), canvas);
    }
    // Two stored texts that claim one place must both be shown.
    const auto there = m_sub_comments.find(sub->ListSeq());
    // The title's place never counts as taken, which lets the real title replace the placeholder.
    // A text that is added again finds itself there, keeps its place and gets a new row.
    const bool taken = there != m_sub_comments.end() && there->first != TiTtle &&
                       there->second->SubComment() != sub;
    // With m_slots at 3, a second text that claims place 2 goes to 3 and m_slots becomes 4. A text
    // with a negative place is appended in the same way.
    if (sub->ListSeq() < 0 || taken) sub->SetListSeq(m_slots);
    m_slots = std::max(m_slots, sub->ListSeq() + 1);
    m_sub_comments[sub->ListSeq()] = std::make_shared<SubCommentShowFoldable>(sub, canvas);
}

void CommentCanvas::SubCommentHolder::DeleteComment(const ISubCommentShow& sub) {
    // Rows are found by place and not by identity, so the text must still carry the number that
    // Add left it with.
    m_sub_comments.erase(sub.ListSeq());
    engine::LogError("DeleteComment {} of {} slots, {} shown", sub.ListSeq(), m_slots,
                     m_sub_comments.size());
}

std::vector<CommentCanvas::Row> CommentCanvas::SubCommentHolder::Shown() const {
    std::vector<Row> rows;
    // Gaps left by deleted texts close up here: rows at places 0, 1 and 4 get the indices 0 to 2,
    // so an index into m_rows is not a ListSeq.
    for (const auto& [place, row] : m_sub_comments) rows.push_back(row);
    return rows;
}

// The canvas.

void CommentCanvas::Awake() {
    Singleton<IDrawerController>::SetInstance(this);
}

void CommentCanvas::IgnoreDotsDuringDrag() {
    StrokeParents().GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
}

void CommentCanvas::LateUpdate() {
    // Checked in every frame, so whoever called IgnoreDotsDuringDrag need not report the end of
    // the drag: the dots react again once no pointer is held.
    if (!engine::Pointers::Held())
        StrokeParents().GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
}

void CommentCanvas::AddSubComment(const std::vector<SubCommentPtr>& texts) {
    for (const SubCommentPtr& text : texts) m_comment_holder.Add(text, *this);
    // Texts may come in several calls. Those that arrive while Sort waits for the next frame join
    // the same reload.
    if (!m_sorter.Running()) m_sorter = StartRoutine(Sort());
}

void CommentCanvas::DeleteSubComment(const SubCommentPtr& text) {
    m_comment_holder.DeleteComment(*text);
    RefreshTextList();
}

void CommentCanvas::Clear() {
    // Destroyed at once and before the rows, so no list is left that could ask for an index into
    // the emptied m_rows. The next Reload builds a new one.
    if (m_list) engine::DestroyNow(m_list->Object());
    m_rows.clear();
    m_comment_holder = {};
    if (m_element_mediator) m_element_mediator->Destroy();
}

CommentElementMediator& CommentCanvas::GetCommentElementMediator() {
    if (!m_element_mediator) m_element_mediator = Object().AddComponent<CommentElementMediator>();
    return *m_element_mediator;
}

engine::Routine CommentCanvas::Sort() {
    co_await engine::NextFrame{};
    RefreshTextList();
}

void CommentCanvas::RefreshTextList() {
    if (!refreshing.Running()) refreshing = StartRoutine(Reload());
}

engine::Routine CommentCanvas::Reload() {
    co_await engine::EndOfFrame{};
    if (!m_list) InitScroller();
    // The copy changes only right before the list reloads. Until then the list keeps asking by its
    // old indices, which the old copy still answers, even if the holder has lost a row.
    m_rows = m_comment_holder.Shown();
    m_list->Reload();
}

void CommentCanvas::SetNeedRefresh() {
    // Nothing is started on a canvas that is not Live, as a row may change its highlight while the
    // canvas is going away.
    if (!need_refresh.Running() && Live()) need_refresh = StartRoutine(Repaint());
}

engine::Routine CommentCanvas::Repaint() {
    co_await engine::EndOfFrame{};
    // A highlight can change before the first Reload has made the list; that Reload will then draw
    // it.
    if (m_list) m_list->RefreshCells();
}

void CommentCanvas::InitScroller() {
    engine::SceneObject& list = engine::Instantiate(*Hub().GetCommentDetailTextListTemplate(),
                                                    Object().FindChild("PanelList"));
    m_list = list.GetComponent<engine::ScrollList>();
    m_list->SetSource(this);
    // A cell leaving view is used again for another row, so its tie to the present one is cut
    // first. The cast holds because GetCellView hands out no other kind of cell.
    m_list->cell_will_recycle.Add(
        [](engine::ListCell& cell) { static_cast<CommentCanvasTextShow&>(cell).ClearShower(); });
    // The limits outlast Clear, so a list that is built again skips the measuring.
    if (m_text_line_max[0] != 0) return;

    const engine::UiRect& text =
        Hub().GetCommentDetailTextCellTemplate()->GetComponentInChildren<engine::Text>()->Frame();
    // OffsetMax is negative for a text that lies inside its button. Offsets of (14, 9) and (-14,
    // -9) become insets of 14 at the sides and 9 above and below.
    m_insets = {text.OffsetMin().x, -text.OffsetMax().y, -text.OffsetMax().x, text.OffsetMin().y};
    engine::LogError("InitScroller top,bottom,{},{} left.right:{} {}", m_insets.top,
                     m_insets.bottom, m_insets.left, m_insets.right);
    const float room = engine::UiRect::Of(list).Width() - m_insets.Total().x;
    for (int type = 0; type < std::ssize(m_text_line_max); ++type) {
        const float character = engine::MeasureText(m_test_text, FormatOf(CommentType(type))).x;
        // A list 300 wide with side insets of 28 in all leaves 272; at 20 a character that makes
        // 13.6, cut to 13 so that a full line of such characters still fits.
        m_text_line_max[type] = static_cast<int>(room / character);
    }
}

engine::TextFormat CommentCanvas::FormatOf(CommentType type) const {
    const engine::TextStyle style = Hub().GetFont(type);
    // A hub size of 50 gives 20, while 30 would give 12 and is raised to 15. Measuring and
    // wrapping both rely on this format, so they agree on the size.
    return {.font = style.font,
            .size = std::max(kSmallestText, static_cast<int>(std::lround(style.size * kTextScale))),
            .overflow = engine::Overflow::Spill};
}

std::string CommentCanvas::ConstrainTxt(const std::string& text, CommentType type) const {
    const auto kind = static_cast<std::size_t>(type);
    // A type beyond the table takes the first limit; the cast to an unsigned number makes a
    // negative one fall there too.
    const int limit = m_text_line_max[kind < m_text_line_max.size() ? kind : 0];
    const std::u16string units = engine::ToUtf16(text);
    // The limit counts UTF-16 units, so a character that needs a surrogate pair counts as two. A
    // text of exactly the limit stays as it is.
    return std::ssize(units) > limit ? engine::ToUtf8(Utility::ConstrainString(units, limit))
                                     : text;
}

engine::Vec2 CommentCanvas::ButtonSize(SubCommentShowFoldable& row) const {
    const engine::Vec2 text =
        engine::MeasureText(row.ConstrainedText(), FormatOf(row.GetCommentType()));
    // Even a one-letter text gets a button large enough for a finger.
    return glm::max(text + m_insets.Total(), engine::theme::kTouchTarget);
}

float CommentCanvas::GetCellViewSize(engine::ScrollList&, int index) {
    // The row template leaves half of kRowGap above the button and half below it, so the cell is
    // higher than its button by the whole gap.
    return ButtonSize(*m_rows[index]).y + kRowGap;
}

engine::Ref<engine::ListCell> CommentCanvas::GetCellView(engine::ScrollList& list, int index) {
    auto& view = list.TakeCell(
        Hub().GetCommentDetailTextCellTemplate()->GetComponent<CommentCanvasTextShow>());
    view.SetData(m_rows[index], *this);
    // SetShower refreshes the row's links, so it comes after the cell has been given its data.
    m_rows[index]->SetShower(view);
    return view;
}

// The brush panel.

CommentCanvasDrawMaterialUI& CommentCanvas::GetDrawMaterialUI() {
    // Every getter below goes through here, so merely asking for a colour creates the panel if
    // there is none.
    if (!m_draw_material) m_draw_material = CommentCanvasDrawMaterialUI::Create(Object());
    return *m_draw_material;
}

engine::Color CommentCanvas::GetPaintColor() {
    return GetDrawMaterialUI().GetPaintColor();
}

float CommentCanvas::GetBrushSize() {
    return GetDrawMaterialUI().GetBrushSize();
}

BrushUsing CommentCanvas::GetBrush() {
    return GetDrawMaterialUI().GetBrush();
}

BrushType CommentCanvas::GetBrushType() {
    return GetDrawMaterialUI().GetBrushType();
}

BrushMaterialType CommentCanvas::GetBrushMaterialType() {
    return GetDrawMaterialUI().GetBrushMaterialType();
}

void CommentCanvas::Hide() {
    GetDrawMaterialUI().Hide();
}

void CommentCanvas::Show() {
    GetDrawMaterialUI().Show();
}

void CommentCanvas::Destroy() {
    if (m_draw_material) m_draw_material->Destroy();
    // Without this reset GetDrawMaterialUI would keep handing out the destroyed panel instead of
    // making a new one.
    m_draw_material = nullptr;
}

void CommentCanvas::AddListener(Listener& listener) {
    GetDrawMaterialUI().AddListener(listener);
}

void CommentCanvas::RemoveListener(Listener& listener) {
    // Asks the member directly, so that a listener that leaves after Destroy does not bring a new
    // panel into being.
    if (m_draw_material) m_draw_material->RemoveListener(listener);
}

}  // namespace atlas
