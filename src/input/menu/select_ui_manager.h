#pragma once

#include "input/menu/select_panel.h"

namespace atlas {

/// The service through which selectables open and close operator menus. One is open at a time.
class ISelectUIManager {
public:
    virtual ~ISelectUIManager() = default;

    virtual void ShowMessage(const std::string& message) = 0;
    /// Opens the menu attached to `obj`; without one, closes whatever is open.
    virtual void ShowSelectedOperator(const engine::Ref<engine::SceneObject>& obj,
                                      engine::Vec2 screen_pos) = 0;
    virtual void ShowSelectedOperator(std::shared_ptr<ISelectPanel> fly_menu,
                                      engine::Vec2 screen_pos) = 0;
    /// Closes the open menu, whosever it is.
    virtual void CancelSelectedOperator(const engine::Ref<engine::SceneObject>& obj) = 0;
};

/// The place where operator menus appear.
class IOperatorMenuContainer {
public:
    virtual ~IOperatorMenuContainer() = default;

    void ShowOperatorMenu(const engine::Ref<engine::SceneObject>& obj, engine::Vec2 pos) {
        ShowOperatorMenu(ISelectPanel::Of(obj), pos);
    }
    virtual void ShowOperatorMenu(std::shared_ptr<ISelectPanel> operator_menu,
                                  engine::Vec2 pos) = 0;
    /// Hides the menu.
    virtual void Elaspe() = 0;

protected:
    /// Shows `menu` under `holder`, or hides `holder` when there is none. A menu that fails to
    /// show is logged and leaves `holder` shown.
    static void Present(const std::shared_ptr<ISelectPanel>& menu, engine::SceneObject& holder);
};

/// Hands menus to the container that registered last; without one it does nothing.
class SelectUIManager : public engine::Component, public ISelectUIManager {
public:
    /// The one that woke last.
    static engine::Ref<SelectUIManager> Instance() { return *instance; }

    void RegisterContainer(engine::Ref<IOperatorMenuContainer> container) {
        m_container = std::move(container);
    }

    void ShowMessage(const std::string& message) override;
    void ShowSelectedOperator(const engine::Ref<engine::SceneObject>& obj,
                              engine::Vec2 screen_pos) override;
    void ShowSelectedOperator(std::shared_ptr<ISelectPanel> fly_menu,
                              engine::Vec2 screen_pos) override;
    void CancelSelectedOperator(const engine::Ref<engine::SceneObject>& obj) override;

private:
    void Awake() override;

    static inline engine::Static<engine::Ref<SelectUIManager>> instance;
    engine::Ref<IOperatorMenuContainer> m_container;
};

/// Takes the service's place and refuses every operation with `std::logic_error`.
class SelectUIToolBar : public engine::Component, public ISelectUIManager {
public:
    void ShowMessage(const std::string&) override { Refuse(); }
    void ShowSelectedOperator(const engine::Ref<engine::SceneObject>&, engine::Vec2) override {
        Refuse();
    }
    void ShowSelectedOperator(std::shared_ptr<ISelectPanel>, engine::Vec2) override { Refuse(); }
    void CancelSelectedOperator(const engine::Ref<engine::SceneObject>&) override { Refuse(); }

private:
    void Awake() override;
    [[noreturn]] static void Refuse();
};

}  // namespace atlas
