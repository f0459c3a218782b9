#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

namespace atlas {

class RotateButton;

/// One that is not `Tracked` has to be removed before it ends.
class IVliadUIListener {
public:
    virtual ~IVliadUIListener() = default;
    virtual void OnValidUIOp(const engine::Ref<engine::SceneObject>& obj) = 0;
};

/// Controls that matter report each use here, so that menus elsewhere can fold.
class IVliadUICenter {
public:
    virtual ~IVliadUICenter() = default;
    virtual void ReportValidUIOp(const engine::Ref<engine::SceneObject>& obj) = 0;
    virtual void AddListener(IVliadUIListener& listener) = 0;
    virtual void RemoveListener(IVliadUIListener& listener) = 0;
};

class ValidUICenter : public engine::Component, public IVliadUICenter {
public:
    /// The one on the object "Scene", where it is added on first use.
    static ValidUICenter& Instance();

    void ReportValidUIOp(const engine::Ref<engine::SceneObject>& obj) override {
        m_valid_op_listeners.Fire(obj);
    }
    void AddListener(IVliadUIListener& listener) override;
    void RemoveListener(IVliadUIListener& listener) override;

private:
    engine::Event<const engine::Ref<engine::SceneObject>&> m_valid_op_listeners;
};

/// Folds the `RotateButton` on its object whenever another control is used.
class AutoFolder : public engine::Component, public IVliadUIListener {
public:
    void OnValidUIOp(const engine::Ref<engine::SceneObject>& obj) override;

private:
    void Awake() override;
    void OnEnable() override { center->AddListener(*this); }
    void OnDisable() override;

    engine::Ref<RotateButton> button;
    engine::Ref<IVliadUICenter> center;
};

/// Reporters are components of the control that they watch, and end with it.
namespace UIOpReporter {

class Reporter : public engine::Component {
public:
    /// Stops reporting.
    void Dispose() { engine::DestroyNow(*this); }

protected:
    void Report() { ValidUICenter::Instance().ReportValidUIOp(Object()); }
};

/// Reports every click.
class ButtonReporter : public Reporter {
public:
    static ButtonReporter& Watch(engine::Button& button);
};

/// Reports every change of value.
class ToggleReporter : public Reporter {
public:
    static ToggleReporter& Watch(engine::Toggle& toggle);
};

}  // namespace UIOpReporter
}  // namespace atlas
