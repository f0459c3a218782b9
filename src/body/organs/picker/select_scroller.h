#pragma once

#include <map>

#include "body/organs/zangfu_factory.h"
#include "engine/ui/builder.h"

namespace atlas {

class ZangFuSelectScroller;

/// Ties a row of the picker to the cell that shows it and to its organ.
struct ZangfuDataView : engine::Tracked {
    /// The factory's entry, and its place among them.
    ZangfuSelectData& data() const;
    int index = 0;
    engine::Ref<ZangfuSelectCell> cell;
    /// On the organ, while that exists.
    engine::Ref<engine::Component> listener;
};

/// One row: a toggle with two images below it, and a text. It takes the name "Organ_<name>".
class ZangfuSelectCell : public engine::ListCell {
public:
    const engine::Ref<ZangfuDataView>& View() const { return view; }
    void SetData(const engine::Ref<ZangfuDataView>& row,
                 const engine::Ref<ZangFuSelectScroller>& list);
    void RefreshCellView() override { SetData(view, This); }

private:
    void Awake() override;
    void CreateZangfu(bool bcreate);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::SceneObject> zangfu;
    engine::Ref<ZangfuDataView> view;
    engine::Ref<engine::Image> background, check_mark;
    engine::Ref<ZangFuSelectScroller> This;
    engine::Ref<engine::Text> text;
};

/// Feeds the scroll list on its object with the organs. A row is marked while its organ exists,
/// whoever made it.
class ZangFuSelectScroller : public engine::Component, public engine::ListSource {
public:
    static constexpr float kRowHeight = 142;

    int GetNumberOfCells(engine::ScrollList&) override {
        return static_cast<int>(m_data_map.size());
    }
    float GetCellViewSize(engine::ScrollList&, int) override { return kRowHeight; }
    engine::Ref<engine::ListCell> GetCellView(engine::ScrollList& list, int index) override;

    /// Selects an organ that a row has made: for editing while a note is being edited.
    static void OnZanfuCreate(const engine::Ref<engine::SceneObject>& zangfu);

private:
    class DestoryListener;

    void Start() override;
    void Init();
    void CellViewWillRecycle(engine::ListCell& cellView);
    void OnCreated(engine::SceneObject& organ, const std::string& name);
    void ObjAvailable(ZangfuDataView& view, engine::SceneObject& organ);
    static void ObjUnavailable(ZangfuDataView& view);

    engine::Ref<ZangfuSelectCell> m_cell_template;
    /// By lower-case name.
    std::map<std::string, ZangfuDataView> m_data_map;
};

void BuildOrganList(engine::ui::Builder list);
void BuildOrganCell(engine::ui::Builder cell);

}  // namespace atlas
