#pragma once

#include <memory>
#include <span>

#include "engine/pointer/pointers.h"
#include "shell/ui/ui_hi_tester.h"

namespace atlas {

/// Has the button on its object show and hide its items. A press elsewhere hides them.
class MenuButton : public engine::Component {
public:
    class ItemSate {
    public:
        virtual ~ItemSate() = default;
        /// Toggles.
        virtual void IItemSateSwitch() = 0;
        virtual void IItemSateSwitch(bool b) = 0;
        /// Whether the screen point lies on the item.
        virtual bool IsHitted(engine::Vec2 pos) = 0;
    };

    /// Binds it to the button.
    void SetHitter(UIHiTester hitter) { m_Hitter = hitter.Init(Object()); }
    void Add(std::shared_ptr<ItemSate> item) { m_menuItems.push_back(std::move(item)); }

    void OnClick();
    /// Hides every item.
    void Clear();

private:
    void OnEnable() override { engine::Pointers::Pressed().Add(this, &MenuButton::MonitorPress); }
    void OnDisable() override {
        engine::Pointers::Pressed().Remove(this, &MenuButton::MonitorPress);
    }
    void Start() override;
    void MonitorPress(std::span<const engine::Pointer> pressed);

    UIHiTester m_Hitter;
    std::vector<std::shared_ptr<ItemSate>> m_menuItems;
    /// What the first-use tip hangs from, while it is due.
    engine::Ref<engine::SceneObject> m_tipAnchor;
};

}  // namespace atlas
