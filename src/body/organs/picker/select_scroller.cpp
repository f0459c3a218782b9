/*
 * Keeps the rows of a recycled scroll list in step with which organs exist. Ticking a row asks the
 * factory for its organ and selects it, and unticking destroys the organ. The mark itself is
 * `is_selected` in the factory's entry: `OnZangfuCreate` leads to `ObjAvailable`, which sets it
 * and puts a listener on the organ, and the listener's end leads to `ObjUnavailable`, which clears
 * it. Both redraw the row's cell if it has one, so organs made elsewhere are marked in the same
 * way.
 */
#include "body/organs/picker/select_scroller.h"

#include "engine/core/text.h"
#include "input/selection/selector_manager.h"
#include "shell/ui/ui_manager.h"

namespace atlas {

ZangfuSelectData& ZangfuDataView::data() const {
    return ZangFuFactory::Instance().GetZangfuSelectData().at(index);
}

void ZangfuSelectCell::Awake() {
    toggle = Object().GetComponentInChildren<engine::Toggle>();
    text = Object().GetComponentInChildren<engine::Text>();
    // Once the toggle's own image is dropped, the first two images left are taken as background
    // and check mark. The background has to be a direct child of the toggle; if the first one is
    // not, the two are swapped. `at` throws when fewer than two remain.
    auto images = toggle->Object().GetComponentsInChildren<engine::Image>();
    std::erase(images, toggle->GetComponent<engine::Image>());
    background = images.at(0);
    check_mark = images.at(1);
    if (background->Object().Parent().Get() != &toggle->Object()) std::swap(background, check_mark);
}

void ZangfuSelectCell::SetData(const engine::Ref<ZangfuDataView>& row,
                               const engine::Ref<ZangFuSelectScroller>& list) {
    view = row;
    This = list;
    const ZangfuSelectData& data = view->data();
    Object().SetName("Organ_" + data.name);
    // A reused cell still carries its handler here, so a reported change would run `CreateZangfu`
    // for the new row.
    toggle->SetOnQuiet(data.is_selected);
    // Replaced along with the row, or unticking a reused cell would destroy the organ of the row
    // it showed before.
    zangfu = data.is_selected ? ZangFuFactory::Instance().TryGetZangfu(data.name) : nullptr;
    toggle->changed.Clear();
    toggle->changed.Add(this, &ZangfuSelectCell::CreateZangfu);
    background->SetSprite(data.background);
    check_mark->SetSprite(data.check_mark);
    text->SetText(data.label);
}

void ZangfuSelectCell::CreateZangfu(bool bcreate) {
    engine::LogError("{}onValueChanged", Object().Name());
    if (!bcreate) {
        // Both references are emptied as the objects are given up. The listener's `OnDestroy` then
        // finds `view->listener` empty and clears the mark, and a new tick finds `zangfu` empty
        // and asks for a new organ.
        engine::Destroy(std::exchange(view->listener, nullptr));
        engine::Destroy(std::exchange(zangfu, nullptr));
    } else if (!zangfu) {
        // Creating an organ fires `OnZangfuCreate` before this returns, so the row is already
        // marked when the organ gets selected.
        zangfu = ZangFuFactory::Instance().GetZangfu(view->data().name);
        This->OnZanfuCreate(zangfu);
    }
}

/// On an organ: unmarks its row when it, or the organ, is destroyed.
class ZangFuSelectScroller::DestoryListener : public engine::Component {
public:
    DestoryListener(ZangFuSelectScroller& list, ZangfuDataView& row) : This(list), view(row) {}

private:
    void OnDestroy() override {
        // The row may have gone with the scene, or belong to a newer organ by now.
        if (!This || This->Object().Doomed()) return;
        // An empty `listener` means that the row was unticked and its mark must still go. If the
        // row was ticked again meanwhile, `listener` is the new organ's, and the mark stays.
        if (!view->listener || view->listener.Get() == this) ObjUnavailable(*view);
    }

    engine::Ref<ZangFuSelectScroller> This;
    engine::Ref<ZangfuDataView> view;
};

void ZangFuSelectScroller::Start() {
    m_cell_template = ZangFuFactory::GetZangfuSelectCell();
    Init();
}

void ZangFuSelectScroller::Init() {
    ZangFuFactory& factory = ZangFuFactory::Instance();
    int index = 0;
    for (ZangfuSelectData& data : factory.GetZangfuSelectData()) {
        // Cells and listeners keep references to these rows, which a `std::map` does not move when
        // others are added.
        ZangfuDataView& view = m_data_map[data.name];
        view.index = index++;
        // The factory keeps its entries between calls, so a mark from before could still be set.
        // Organs that already exist are marked again just below; later ones come through the
        // event.
        data.is_selected = false;
        if (const auto organ = factory.TryGetZangfu(data.name)) ObjAvailable(view, *organ);
    }
    factory.OnZangfuCreate.Add(this, &ZangFuSelectScroller::OnCreated);

    engine::ScrollList& list = *GetComponent<engine::ScrollList>();
    list.SetSource(this);
    list.cell_will_recycle.Add(this, &ZangFuSelectScroller::CellViewWillRecycle);
    list.Reload(0);
}

engine::Ref<engine::ListCell> ZangFuSelectScroller::GetCellView(engine::ScrollList& list,
                                                                int index) {
    ZangfuSelectCell& cell = list.TakeCell(m_cell_template);
    // The index follows the factory's order, while the map is sorted by name: index 0 is "gan",
    // but the map begins with "dachang". Hence the way through the name.
    ZangfuDataView& view =
        m_data_map.at(ZangFuFactory::Instance().GetZangfuSelectData().at(index).name);
    view.cell = cell;
    cell.SetData(view, this);
    return cell;
}

// Without this, a change to a row that has scrolled away would redraw a cell that now shows
// another organ.
void ZangFuSelectScroller::CellViewWillRecycle(engine::ListCell& cellView) {
    static_cast<ZangfuSelectCell&>(cellView).View()->cell = nullptr;
}

void ZangFuSelectScroller::OnCreated(engine::SceneObject& organ, const std::string& name) {
    // The event brings the upper-case name, so "GAN" finds "gan". Organs outside the picker's
    // entries, such as "PI_YIXIAN", stop at the log line.
    const auto row = m_data_map.find(engine::ToLowerAscii(name));
    if (row == m_data_map.end()) return engine::LogError("{} has no row in the picker", name);
    ObjAvailable(row->second, organ);
}

void ZangFuSelectScroller::ObjAvailable(ZangfuDataView& view, engine::SceneObject& organ) {
    // The flag comes before the refresh, because `SetData` reads it to set the toggle and to look
    // up the organ.
    view.data().is_selected = true;
    if (view.cell) view.cell->RefreshCellView();
    view.listener = organ.AddComponent<DestoryListener>(*this, view);
}

void ZangFuSelectScroller::ObjUnavailable(ZangfuDataView& view) {
    view.data().is_selected = false;
    view.listener = nullptr;
    if (view.cell) view.cell->RefreshCellView();
}

void ZangFuSelectScroller::OnZanfuCreate(const engine::Ref<engine::SceneObject>& zangfu) {
    const auto selection = Singleton<ISelectorManger>::Instance();
    const auto point = Singleton<IUIManager>::Instance()->CurrentScenePoint();
    point == IUIManager::ScenePoints::CommentEdit ? selection->EditingSelect(zangfu)
                                                  : selection->Select(zangfu);
}

void BuildOrganList(engine::ui::Builder list) {
    list.Fill(engine::theme::kSmallGap).AsList();
}

void BuildOrganCell(engine::ui::Builder cell) {
    constexpr float kPortrait = 96, kBadge = 22;
    cell.With<ZangfuSelectCell>();
    const engine::ui::Builder card =
        cell.Child("Toggle").Fill(engine::theme::kSmallGap / 2).Panel(engine::theme::kCard);
    engine::Toggle& toggle = card.Add<engine::Toggle>();
    const auto mark = [&](engine::ui::Builder part) {
        toggle.AddMark(part.PassThrough().Get<engine::Graphic>());
        return part;
    };
    // Both pictures share one size and place, so the portrait does not shift when the row is
    // marked.
    const auto portrait = [&](const char* name) {
        return card.Image(name)
            .Size(kPortrait)
            .At(engine::Align::Top, 0, engine::theme::kSmallGap)
            .PassThrough();
    };
    // The background and the check mark are added before the other parts because
    // `ZangfuSelectCell::Awake` goes by the order of the images.
    toggle.AddMark(portrait("Background").Get<engine::Graphic>(), false);
    mark(portrait("CheckMark"));
    mark(card.Child("Frame").Fill().Panel(
        {engine::colors::kClear, engine::theme::kControlRadius, engine::theme::kGold}));
    const engine::ui::Builder badge =
        card.Child("Badge").Size(kBadge).Panel({engine::theme::kAccent, engine::theme::kRound});
    mark(badge.At(engine::Align::BottomRight, engine::theme::kSmallGap, engine::theme::kSmallGap));
    mark(badge.Icon("Tick", "check").Size(kBadge - engine::theme::kSmallGap));
    card.Text("Label", "", engine::theme::kHeading)
        .At(engine::Align::Bottom, 0, 2)
        .Tint(engine::theme::kText);
}

}  // namespace atlas
