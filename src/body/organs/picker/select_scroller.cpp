#include "body/organs/picker/select_scroller.h"

#include "engine/core/text.h"
#include "input/selection/selector_manager.h"
#include "shell/ui/ui_manager.h"

namespace atlas {

ZangfuSelectData& ZangfuDataView::data() const {
    return ZangFuFactory::Instance().GetZangfuSelectData().at(index);
}

void ZangfuSelectCell::Awake() {
    toggle = Object().GetComponentInChildren<Toggle>();
    text = Object().GetComponentInChildren<Text>();
    auto images = toggle->Object().GetComponentsInChildren<Image>();
    std::erase(images, toggle->GetComponent<Image>());
    background = images.at(0);
    check_mark = images.at(1);
    if (background->Object().Parent().Get() != &toggle->Object()) std::swap(background, check_mark);
}

void ZangfuSelectCell::SetData(const Ref<ZangfuDataView>& row,
                               const Ref<ZangFuSelectScroller>& list) {
    view = row;
    This = list;
    const ZangfuSelectData& data = view->data();
    Object().SetName("Organ_" + data.name);
    toggle->SetOnQuiet(data.is_selected);
    zangfu = data.is_selected ? ZangFuFactory::Instance().TryGetZangfu(data.name) : nullptr;
    toggle->changed.Clear();
    toggle->changed.Add(this, &ZangfuSelectCell::CreateZangfu);
    background->SetSprite(data.background);
    check_mark->SetSprite(data.check_mark);
    text->SetText(data.label);
}

void ZangfuSelectCell::CreateZangfu(bool bcreate) {
    LogError("{}onValueChanged", Object().Name());
    if (!bcreate) {
        Destroy(std::exchange(view->listener, nullptr));
        Destroy(std::exchange(zangfu, nullptr));
    } else if (!zangfu) {
        zangfu = ZangFuFactory::Instance().GetZangfu(view->data().name);
        This->OnZanfuCreate(zangfu);
    }
}

/// On an organ: unmarks its row when it, or the organ, is destroyed.
class ZangFuSelectScroller::DestoryListener : public Component {
public:
    DestoryListener(ZangFuSelectScroller& list, ZangfuDataView& row) : This(list), view(row) {}

private:
    void OnDestroy() override {
        // The row may have gone with the scene, or belong to a newer organ by now.
        if (!This || This->Object().Doomed()) return;
        if (!view->listener || view->listener.Get() == this) ObjUnavailable(*view);
    }

    Ref<ZangFuSelectScroller> This;
    Ref<ZangfuDataView> view;
};

void ZangFuSelectScroller::Start() {
    m_cell_template = ZangFuFactory::GetZangfuSelectCell();
    Init();
}

void ZangFuSelectScroller::Init() {
    ZangFuFactory& factory = ZangFuFactory::Instance();
    int index = 0;
    for (ZangfuSelectData& data : factory.GetZangfuSelectData()) {
        ZangfuDataView& view = m_data_map[data.name];
        view.index = index++;
        data.is_selected = false;
        if (const auto organ = factory.TryGetZangfu(data.name)) ObjAvailable(view, *organ);
    }
    factory.OnZangfuCreate.Add(this, &ZangFuSelectScroller::OnCreated);

    ScrollList& list = *GetComponent<ScrollList>();
    list.SetSource(this);
    list.cell_will_recycle.Add(this, &ZangFuSelectScroller::CellViewWillRecycle);
    list.Reload(0);
}

Ref<ListCell> ZangFuSelectScroller::GetCellView(ScrollList& list, int index) {
    ZangfuSelectCell& cell = list.TakeCell(m_cell_template);
    ZangfuDataView& view =
        m_data_map.at(ZangFuFactory::Instance().GetZangfuSelectData().at(index).name);
    view.cell = cell;
    cell.SetData(view, this);
    return cell;
}

void ZangFuSelectScroller::CellViewWillRecycle(ListCell& cellView) {
    static_cast<ZangfuSelectCell&>(cellView).View()->cell = nullptr;
}

void ZangFuSelectScroller::OnCreated(SceneObject& organ, const std::string& name) {
    const auto row = m_data_map.find(ToLowerAscii(name));
    if (row == m_data_map.end()) return LogError("{} has no row in the picker", name);
    ObjAvailable(row->second, organ);
}

void ZangFuSelectScroller::ObjAvailable(ZangfuDataView& view, SceneObject& organ) {
    view.data().is_selected = true;
    if (view.cell) view.cell->RefreshCellView();
    view.listener = organ.AddComponent<DestoryListener>(*this, view);
}

void ZangFuSelectScroller::ObjUnavailable(ZangfuDataView& view) {
    view.data().is_selected = false;
    view.listener = nullptr;
    if (view.cell) view.cell->RefreshCellView();
}

void ZangFuSelectScroller::OnZanfuCreate(const Ref<SceneObject>& zangfu) {
    const auto selection = Singleton<ISelectorManger>::Instance();
    const auto point = Singleton<IUIManager>::Instance()->CurrentScenePoint();
    point == IUIManager::ScenePoints::CommentEdit ? selection->EditingSelect(zangfu)
                                                  : selection->Select(zangfu);
}

void BuildOrganList(ui::Builder list) {
    list.Fill(theme::kSmallGap).AsList();
}

void BuildOrganCell(ui::Builder cell) {
    constexpr float kPortrait = 96, kBadge = 22;
    cell.With<ZangfuSelectCell>();
    const ui::Builder card = cell.Child("Toggle").Fill(theme::kSmallGap / 2).Panel(theme::kCard);
    Toggle& toggle = card.Add<Toggle>();
    const auto mark = [&](ui::Builder part) {
        toggle.AddMark(part.PassThrough().Get<Graphic>());
        return part;
    };
    const auto portrait = [&](const char* name) {
        return card.Image(name).Size(kPortrait).At(Align::Top, 0, theme::kSmallGap).PassThrough();
    };
    toggle.AddMark(portrait("Background").Get<Graphic>(), false);
    mark(portrait("CheckMark"));
    mark(card.Child("Frame").Fill().Panel({colors::kClear, theme::kControlRadius, theme::kGold}));
    const ui::Builder badge =
        card.Child("Badge").Size(kBadge).Panel({theme::kAccent, theme::kRound});
    mark(badge.At(Align::BottomRight, theme::kSmallGap, theme::kSmallGap));
    mark(badge.Icon("Tick", "check").Size(kBadge - theme::kSmallGap));
    card.Text("Label", "", theme::kHeading).At(Align::Bottom, 0, 2).Tint(theme::kText);
}

}  // namespace atlas
