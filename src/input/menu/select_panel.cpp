/*
 * Links scene objects to their menus and puts instances of those menus on screen. Attach adds a
 * component that shares ownership of the panel; Of finds the panel through it, and Show clones the
 * template and fills in its stub.
 */
#include "input/menu/select_panel.h"

namespace atlas {

std::shared_ptr<ISelectPanel> ISelectPanel::Of(const engine::Ref<engine::SceneObject>& obj) {
    const auto attacher = obj ? obj->GetComponent<SelectPanelAttacher>() : nullptr;
    return attacher ? attacher->GetSelectPanel() : nullptr;
}

class SelectPanel::_clsSelectPanel : public SelectPanelAttacher {
public:
    explicit _clsSelectPanel(std::shared_ptr<SelectPanel> panel) : This(std::move(panel)) {}

    std::shared_ptr<ISelectPanel> GetSelectPanel() const override { return This; }

private:
    void OnDestroy() override {
        // The instance sits under the UI holder, not under this object, so it would otherwise
        // outlive it. The stub is null if nothing was ever shown.
        if (This->select_stub) engine::Destroy(This->select_stub->Object());
    }

    std::shared_ptr<SelectPanel> This;
};

SelectPanel::SelectPanel(engine::Ref<engine::SceneObject> obj,
                         engine::Ref<engine::SceneObject> menu_template)
    : point_obj(std::move(obj)), m_template(std::move(menu_template)) {}

std::shared_ptr<SelectPanel> SelectPanel::Create(engine::Ref<engine::SceneObject> obj, bool battach,
                                                 engine::Ref<engine::SceneObject> menu_template) {
    // Attach calls shared_from_this, which works only once a shared_ptr owns the panel, so it
    // cannot move into the constructor.
    auto panel = std::make_shared<SelectPanel>(std::move(obj), std::move(menu_template));
    if (battach) panel->Attach();
    return panel;
}

void SelectPanel::Attach() {
    point_obj->AddComponent<_clsSelectPanel>(shared_from_this());
}

void SelectPanel::Show(engine::SceneObject& parent) {
    for (const engine::Ref<engine::SceneObject>& child : parent.Children()) engine::Destroy(child);
    select_stub = engine::Instantiate(*m_template, parent).GetComponent<SelectStub>();
    select_stub->SetPanel(shared_from_this());
    select_stub->SetObj3D(point_obj);
}

}  // namespace atlas
