#pragma once

#include "body/organs/zangfu_state.h"
#include "engine/ui/builder.h"

namespace atlas {

/// Gives every organ created after its start an operator menu. It belongs on an object that is
/// always active.
class FlyMenuDeorator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> menu_template;

private:
    void Start() override;
};

/// Gives its own object, which has a mesh, a collider and an operator menu.
class ZangfuPressed : public engine::Component {
public:
    explicit ZangfuPressed(engine::Ref<engine::SceneObject> menu)
        : menu_template(std::move(menu)) {}

private:
    void Awake() override;

    engine::Ref<engine::SceneObject> menu_template;
};

/// A toggle, directly under an organ's menu, for one of the organ's looks. It follows the organ,
/// whose looks exclude each other.
class ZangfuLookItem : public engine::Component {
protected:
    virtual bool Worn(const StateOperator& organ) const = 0;
    virtual void OnChecked(bool is_on) = 0;
    virtual void OfferTip() = 0;

    std::shared_ptr<StateOperator> state;

private:
    void Start() override;
    void Follow();
};

class ZangfuFlyMenuItem : public ZangfuLookItem {
    bool Worn(const StateOperator& organ) const override { return organ.IsTransparent(); }
    void OnChecked(bool is_on) override;
    void OfferTip() override;
};

class ZangfuFlyMenuItemQi : public ZangfuLookItem {
    bool Worn(const StateOperator& organ) const override { return organ.IsQihua(); }
    void OnChecked(bool is_on) override;
    void OfferTip() override;
};

/// The organ's name, "TransparentToggle" and "QiToggle".
void BuildOrganMenu(engine::ui::Builder menu);

}  // namespace atlas
