#pragma once

#include <map>

#include "body/organs/zangfu_factory.h"
#include "engine/ui/builder.h"

namespace atlas {

class ZangFuSelectScroller;

/// Ties a row of the picker to the cell that shows it and to its organ.
struct ZangfuDataView : Tracked {
    /// The factory's entry, and its place among them.
    ZangfuSelectData& data() const;
    int index = 0;
    Ref<ZangfuSelectCell> cell;
    /// On the organ, while that exists.
    Ref<Component> listener;
};

/// One row: a toggle with two images below it, and a text. It takes the name "Organ_<name>".
class ZangfuSelectCell : public ListCell {
public:
    const Ref<ZangfuDataView>& View() const { return view; }
    void SetData(const Ref<ZangfuDataView>& row, const Ref<ZangFuSelectScroller>& list);
    void RefreshCellView() override { SetData(view, This); }

private:
    void Awake() override;
    void CreateZangfu(bool bcreate);

    Ref<Toggle> toggle;
    Ref<SceneObject> zangfu;
    Ref<ZangfuDataView> view;
    Ref<Image> background, check_mark;
    Ref<ZangFuSelectScroller> This;
    Ref<Text> text;
};

/// Feeds the scroll list on its object with the organs. A row is marked while its organ exists,
/// whoever made it.
class ZangFuSelectScroller : public Component, public ListSource {
public:
    static constexpr float kRowHeight = 142;

    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(m_data_map.size()); }
    float GetCellViewSize(ScrollList&, int) override { return kRowHeight; }
    Ref<ListCell> GetCellView(ScrollList& list, int index) override;

    /// Selects an organ that a row has made: for editing while a note is being edited.
    static void OnZanfuCreate(const Ref<SceneObject>& zangfu);

private:
    class DestoryListener;

    void Start() override;
    void Init();
    void CellViewWillRecycle(ListCell& cellView);
    void OnCreated(SceneObject& organ, const std::string& name);
    void ObjAvailable(ZangfuDataView& view, SceneObject& organ);
    static void ObjUnavailable(ZangfuDataView& view);

    Ref<ZangfuSelectCell> m_cell_template;
    /// By lower-case name.
    std::map<std::string, ZangfuDataView> m_data_map;
};

void BuildOrganList(ui::Builder list);
void BuildOrganCell(ui::Builder cell);

}  // namespace atlas
