#pragma once

#include "annotation/panel/drawer_controller.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/scroll_list.h"

namespace atlas {

/// What brushes and tabs share: a button whose face is faint unless the cell is the selected one.
/// A cell's object is named after what it shows.
class SelectableCell : public engine::ListCell {
public:
    using Handler = engine::Delegate<void(SelectableCell& cell)>;

    /// Selects as a tap would, but not as the user.
    void SelectMe() { DOSelect_(false); }
    /// These two tell nobody.
    void SelectMeQuiet() { SetSelected(true); }
    void UnSelected() { SetSelected(false); }

protected:
    explicit SelectableCell(float alpha_disable) : ALPHA_DISABLE(alpha_disable) {}

    void Reset(const std::string& name, const std::string& label, Handler handler);
    virtual void DOSelect_(bool byuser) = 0;
    virtual void SetEnable(bool enable);

    Handler SelectedHandler;
    bool m_selected = false;

private:
    void Awake() override;
    void SetSelected(bool selected);

    float ALPHA_DISABLE;
};

class BrushListCell : public SelectableCell {
public:
    BrushListCell() : SelectableCell(0.4f) {}

    void SetData(const BrushDesc& desc, engine::Ref<IDrawerMaterialSet> material, Handler handler);

private:
    /// A stored stroke can be chosen again and again: each time it is placed anew.
    void DOSelect_(bool byuser) override;
    void SetEnable(bool enable) override;

    BrushUsing m_texture;
    BrushType m_type = BrushType::Brush;
    engine::Ref<IDrawerMaterialSet> m_material;
};

class BrushListHeadCell : public SelectableCell {
public:
    BrushListHeadCell() : SelectableCell(0.2f) {}

    void SetData(const BrushListHeadDesc& desc, Handler handler) {
        Reset(desc.button_name, desc.button_label, std::move(handler));
    }

private:
    void DOSelect_(bool byuser) override;
};

/// A scrolling row of cells with one of them selected.
class SelectingList : public engine::Tracked, public engine::ListSource {
protected:
    static constexpr int kNone = -1;
    /// Canvas units to each unit of the cells' lengths below.
    static constexpr float kScale = 0.354f;

    SelectingList(engine::SceneObject& list_template, engine::SceneObject& parent);

    /// Moves the selection to the cell; false if it was there already.
    bool MoveSelection(SelectableCell& cell);

    engine::Ref<engine::ScrollList> m_List;
    int m_current_selected = kNone;
};

/// The brushes of one tab. A freshly loaded list chooses its first.
class BrushList : public SelectingList {
public:
    BrushList(engine::SceneObject& parent, IDrawerMaterialSet& material);
    ~BrushList() override;

    /// Makes the tabs: here the seven fixed buttons beside the list's parent.
    virtual void Init();
    /// Of the stored strokes, only those of the object being edited are shown.
    void ReloadBrushList(BrushListType type);
    virtual void RefreshOnEditTarget(const engine::SceneObject& /*obj*/) {}
    virtual void RefreshPredrawBrush() {}
    /// Throws while no brush is selected.
    BrushType CurrentType() const { return current_list.at(m_current_selected).type; }

private:
    class BrushListSelector;

    int GetNumberOfCells(engine::ScrollList&) override { return std::ssize(current_list); }
    float GetCellViewSize(engine::ScrollList&, int) override { return 180 * kScale; }
    engine::Ref<engine::ListCell> GetCellView(engine::ScrollList& list, int index) override;

    engine::Ref<engine::SceneObject> BrushListParent;
    engine::Ref<IDrawerMaterialSet> m_material;
    BrushDescs current_list;
    std::unique_ptr<BrushListSelector> m_list_selector;
};

/// The same with the catalogue's tabs in a scrolling row of their own.
class BrushList2 : public BrushList {
public:
    BrushList2(engine::SceneObject& parent, IDrawerMaterialSet& material,
               engine::SceneObject& tabs_parent);
    ~BrushList2() override;

    void Init() override;
    void RefreshOnEditTarget(const engine::SceneObject& obj) override;
    void RefreshPredrawBrush() override;

private:
    class BrushListSelectorScroller;

    engine::Ref<engine::SceneObject> m_list_parent;
    std::unique_ptr<BrushListSelectorScroller> selector;
};

}  // namespace atlas
