/*
 * Two kinds of scrolling row are filled here, brushes and the tabs that choose among them. Picking
 * a tab loads its descriptions and reloads the brush row, whose first cell then selects itself,
 * hands its brush to the material and reports to MoveSelection. The selection is kept as an index
 * in the list, not in the cells, which get their state back whenever they are filled. Init has to
 * run before the refresh calls of BrushList2, because it creates the tab row they use.
 */
#include "annotation/panel/brush_list.h"

#include "annotation/editor/comment_edit.h"
#include "annotation/hub/comment_factory.h"
#include "annotation/store/brush_predraw.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/theme.h"

namespace atlas {

void SelectableCell::Awake() {
    Object().GetComponentInChildren<engine::Button>()->clicked.Add(this,
                                                                   [this] { DOSelect_(true); });
}

void SelectableCell::Reset(const std::string& name, const std::string& label, Handler handler) {
    // A refilled cell must drop its old selection. With m_selected still set, SelectMe would
    // return early and the new brush would never be sent.
    UnSelected();
    Object().SetName(name);
    Object().GetComponentInChildren<engine::Text>()->SetText(label);
    SelectedHandler = std::move(handler);
}

void SelectableCell::SetSelected(bool selected) {
    m_selected = selected;
    SetEnable(selected);
}

// Only the look changes. The button stays active, so a faint cell can still be tapped.
void SelectableCell::SetEnable(bool enable) {
    engine::Image& face =
        *Object().GetComponentInChildren<engine::Button>()->GetComponent<engine::Image>();
    face.SetAlpha(enable ? 1 : ALPHA_DISABLE);
    face.SetBorderColor(enable ? engine::theme::kGold : engine::colors::kClear);
    Object().GetComponentInChildren<engine::Text>()->SetColor(enable ? engine::theme::kText
                                                                     : engine::theme::kQuietText);
}

void BrushListCell::SetData(const BrushDesc& desc, engine::Ref<IDrawerMaterialSet> material,
                            Handler handler) {
    engine::LogError("ResetMe {}", DataIndex());
    // For "a/b/pen" the last slash is at 3, so the name is "pen". Without a slash rfind gives
    // npos, npos + 1 wraps to 0 and the whole path is used.
    Reset(desc.path.substr(desc.path.rfind('/') + 1), desc.name, std::move(handler));
    m_type = desc.type;
    m_texture = m_type == BrushType::Erase    ? Hub().GetEraseBrush()
                : m_type == BrushType::Stroke ? Hub().GetStrokeBrushFace(desc.path)
                                              : Hub().GetBrush(desc.path);
    // The substitute is for the cell's face alone; m_texture stays without a brush and goes to
    // SetBrush like that.
    const auto picture = m_texture.brush ? m_texture.brush : Hub().GetNullTexture();
    Object().GetComponentInChildren<engine::RawImage>()->SetTexture(picture);
    m_material = std::move(material);
}

void BrushListCell::DOSelect_(bool byuser) {
    // A selected cell reacts again only to a user's tap on a stored stroke.
    if (m_selected && !(byuser && m_type == BrushType::Stroke)) return;
    SelectMeQuiet();
    // The list's index moves only in the handler below. A listener called from SetBrush should
    // therefore use the type it is given, as CurrentType() still refers to the earlier selection,
    // or throws if there was none.
    m_material->SetBrush(m_texture, m_type, byuser);
    SelectedHandler(*this);
}

void BrushListCell::SetEnable(bool enable) {
    SelectableCell::SetEnable(enable);
    engine::LogError("SetEnable {} {}", enable, DataIndex());
}

void BrushListHeadCell::DOSelect_(bool) {
    if (m_selected) return;
    SelectMeQuiet();
    SelectedHandler(*this);
}

SelectingList::SelectingList(engine::SceneObject& list_template, engine::SceneObject& parent)
    : m_List(engine::Instantiate(list_template, parent).GetComponent<engine::ScrollList>()) {
    m_List->SetSource(this);
}

bool SelectingList::MoveSelection(SelectableCell& cell) {
    const int before = std::exchange(m_current_selected, cell.DataIndex());
    if (before == m_current_selected) return false;
    // No cell is found when nothing was selected before or the old one isn't on show. Nothing
    // needs fading then, since GetCellView sets the state when that index is filled again.
    if (const auto old = m_List->CellAt(before).As<SelectableCell>()) old->UnSelected();
    return true;
}

// Drives the fixed tab buttons. An entry's place in m_list_button_desc is also its index in
// m_list_buttons, so both have to keep the same order.
class BrushList::BrushListSelector : public engine::Tracked {
public:
    explicit BrushListSelector(BrushList& list) : This(list) {
        for (int i = 0; i < std::ssize(m_list_button_desc); ++i) {
            const auto tab = This.BrushListParent->Parent()->FindBelow(m_list_button_desc[i].first);
            tab->GetComponent<engine::Button>()->clicked.Add(
                this, [this, i] { BrushListButtonClicked(i); });
            m_list_buttons.push_back(tab->GetComponent<engine::Image>());
        }
        // Opens the first tab at once. m_current_index is still kNone, so index 0 isn't taken for
        // a repeated tap.
        BrushListButtonClicked(0);
    }

private:
    static constexpr std::pair<const char*, BrushListType> m_list_button_desc[] = {
        {"ButtonBrush", BrushListType::Brush}, {"ButtonStamp", BrushListType::Stamp},
        {"ButtonBody", BrushListType::Body},   {"ButtonMedicine", BrushListType::Herb},
        {"ButtonFood", BrushListType::Food},   {"ButtonEraser", BrushListType::Eraser},
        {"ButtonTea", BrushListType::Tea}};

    void BrushListButtonClicked(int index) {
        if (std::exchange(m_current_index, index) == index) return;
        for (const auto& tab : m_list_buttons)
            tab->SetAlpha(tab == m_list_buttons[index] ? 1 : 0.2f);
        This.ReloadBrushList(m_list_button_desc[index].second);
    }

    BrushList& This;
    std::vector<engine::Ref<engine::Image>> m_list_buttons;
    int m_current_index = kNone;
};

BrushList::BrushList(engine::SceneObject& parent, IDrawerMaterialSet& material)
    : SelectingList(*Hub().GetBrushListTemplate(), parent),
      BrushListParent(parent),
      m_material(material) {}

// Defined here because unique_ptr needs the complete BrushListSelector to delete it.
BrushList::~BrushList() = default;

void BrushList::Init() {
    m_list_selector = std::make_unique<BrushListSelector>(*this);
}

void BrushList::ReloadBrushList(BrushListType type) {
    current_list = Hub().GetBrushDescLists(type);
    if (type == BrushListType::PreDraw) {
        const auto target = Hub().GetCommentEditor()->CurrentEditTarget();
        std::erase_if(current_list, [&](const BrushDesc& desc) {
            // Without an edit target every stored stroke is removed. Otherwise the object's name
            // decides, so objects of the same name share their strokes.
            return !target || Hub().GetPreDrawStroke(desc.path)->GetObjName() != target->Name();
        });
    }
    m_List->Object().FindChild("Empty")->SetActive(current_list.empty());
    // Must come before Reload. With the old index kept, that cell would be marked quietly and no
    // brush of the new list would reach the material. An empty list leaves the selection at kNone.
    m_current_selected = kNone;
    m_List->Reload();
}

engine::Ref<engine::ListCell> BrushList::GetCellView(engine::ScrollList& list, int index) {
    auto& cell = list.TakeCell(Hub().GetBrushListCellTemplate()->GetComponent<BrushListCell>());
    engine::LogError("GetCellView {} cell.dataindex{}", index, cell.DataIndex());
    cell.SetData(current_list[index], m_material, {this, &BrushList::MoveSelection});
    if (index == 0 && m_current_selected == kNone) {
        cell.SelectMe();
    } else if (index == m_current_selected) {
        cell.SelectMeQuiet();
    }
    return cell;
}

// The scrolling row of tabs. Its constructor's Reload may already select a tab and load brushes
// while BrushList2::selector is still null, so ReloadBrushList must not rely on that pointer.
class BrushList2::BrushListSelectorScroller : public SelectingList {
public:
    explicit BrushListSelectorScroller(BrushList2& list)
        : SelectingList(*Hub().GetBrushListHeadTemplate(), *list.m_list_parent), This(list) {
        m_List->Reload();
    }

    void RefreshOnEditTarget(const engine::SceneObject& obj) {
        // The first target reloads whatever tab is open. After that the same name does nothing,
        // and another name reloads only the stored strokes, the one list that depends on the
        // target.
        const std::string before = std::exchange(current_edit_target, obj.Name());
        if (before.empty()) return This.ReloadBrushList(m_current_list_type);
        if (before != obj.Name()) RefreshPredrawBrush();
    }

    void RefreshPredrawBrush() {
        if (m_current_list_type == BrushListType::PreDraw)
            This.ReloadBrushList(m_current_list_type);
    }

private:
    int GetNumberOfCells(engine::ScrollList&) override {
        return std::ssize(Hub().GetBrushListHeadDescs());
    }
    // 150 * 0.354 = 53.1 canvas units.
    float GetCellViewSize(engine::ScrollList&, int) override { return 150 * kScale; }

    engine::Ref<engine::ListCell> GetCellView(engine::ScrollList& list, int index) override {
        auto& cell =
            list.TakeCell(Hub().GetBrushListHeadCellTemplate()->GetComponent<BrushListHeadCell>());
        cell.SetData(Hub().GetBrushListHeadDescs()[index],
                     {this, &BrushListSelectorScroller::OnSelected});
        // Whichever tab is asked for first gets selected. Nothing here sets the index back to
        // kNone, so this happens once.
        if (m_current_selected == kNone) {
            cell.SelectMe();
        } else if (index == m_current_selected) {
            cell.SelectMeQuiet();
        }
        return cell;
    }

    void OnSelected(SelectableCell& cell) {
        if (!MoveSelection(cell)) return;
        m_current_list_type = Hub().GetBrushListHeadDescs()[cell.DataIndex()].type;
        This.ReloadBrushList(m_current_list_type);
    }

    BrushList2& This;
    BrushListType m_current_list_type = BrushListType::Brush;
    std::string current_edit_target;
};

BrushList2::BrushList2(engine::SceneObject& parent, IDrawerMaterialSet& material,
                       engine::SceneObject& tabs_parent)
    : BrushList(parent, material), m_list_parent(tabs_parent) {}

BrushList2::~BrushList2() = default;

void BrushList2::Init() {
    selector = std::make_unique<BrushListSelectorScroller>(*this);
}

void BrushList2::RefreshOnEditTarget(const engine::SceneObject& obj) {
    selector->RefreshOnEditTarget(obj);
}

void BrushList2::RefreshPredrawBrush() {
    // Done even when another tab is open, and before the reload, so that the list is next built
    // from fresh data.
    Hub().InvalidPreDrawBrushes();
    selector->RefreshPredrawBrush();
}

}  // namespace atlas
