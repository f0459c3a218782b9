#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_object.h"

namespace atlas {

/// The operator menu of one scene object: a description from which instances are shown. It is
/// shared between the object's attacher, the instance on screen and whoever made it.
class ISelectPanel : public engine::Tracked {
public:
    /// The way from an object to its menu.
    class SelectPanelAttacher : public engine::Component {
    public:
        virtual std::shared_ptr<ISelectPanel> GetSelectPanel() const = 0;
    };

    /// The menu attached to `obj`; null if there is none.
    static std::shared_ptr<ISelectPanel> Of(const engine::Ref<engine::SceneObject>& obj);

    virtual engine::Event<>& OnSolidShowHandler() = 0;
    virtual engine::Event<>& OnSelectPanelCompletedHandler() = 0;
    virtual engine::Ref<engine::SceneObject> GetObject() const = 0;
    /// Replaces the children of the UI object `parent` by an instance of the menu.
    virtual void Show(engine::SceneObject& parent) = 0;
    virtual void TriggerSolidShow() = 0;
    /// For a menu item whose work is done; the container then closes the menu.
    virtual void TriggerSelectPanelCompleted() = 0;
    virtual void Action(const std::string& action) = 0;
};

/// On the root of every menu template: tells the items which menu and which object they serve.
/// It is filled in after they wake and before they start.
class SelectStub : public engine::Component {
public:
    const std::shared_ptr<ISelectPanel>& Panel() const { return m_panel; }
    void SetPanel(std::shared_ptr<ISelectPanel> panel) { m_panel = std::move(panel); }
    const engine::Ref<engine::SceneObject>& Obj3D() const { return m_obj; }
    void SetObj3D(engine::Ref<engine::SceneObject> obj) { m_obj = std::move(obj); }

private:
    std::shared_ptr<ISelectPanel> m_panel;
    engine::Ref<engine::SceneObject> m_obj;
};

/// A menu made from a template. It, and any subclass, must be owned by a `std::shared_ptr`.
class SelectPanel : public ISelectPanel, public std::enable_shared_from_this<SelectPanel> {
public:
    SelectPanel(engine::Ref<engine::SceneObject> obj,
                engine::Ref<engine::SceneObject> menu_template);
    static std::shared_ptr<SelectPanel> Create(engine::Ref<engine::SceneObject> obj, bool battach,
                                               engine::Ref<engine::SceneObject> menu_template);

    /// Makes this the menu of its object, which then takes the shown instance with it when it ends.
    void Attach();

    engine::Event<>& OnSolidShowHandler() override { return m_OnSolidShowHandler; }
    engine::Event<>& OnSelectPanelCompletedHandler() override {
        return m_OnSelectPanelCompletedHandler;
    }
    engine::Ref<engine::SceneObject> GetObject() const override { return point_obj; }
    void Show(engine::SceneObject& parent) override;
    void TriggerSolidShow() override { m_OnSolidShowHandler.Fire(); }
    void TriggerSelectPanelCompleted() override { m_OnSelectPanelCompletedHandler.Fire(); }
    void Action(const std::string&) override {}

protected:
    engine::Ref<engine::SceneObject> point_obj;
    /// Of the instance shown last.
    engine::Ref<SelectStub> select_stub;

private:
    class _clsSelectPanel;

    engine::Ref<engine::SceneObject> m_template;
    engine::Event<> m_OnSolidShowHandler, m_OnSelectPanelCompletedHandler;
};

}  // namespace atlas
