#pragma once

#include "input/selection/selectable.h"
#include "input/touch/db_press_gesture.h"

namespace atlas {

/// Switches a highlighter, and holds its object at the finest level of detail while it is on.
void LightUp(engine::Highlighter& highlighter, bool on);

/// The selectable of every acupoint marker and meridian group. It has no menu and cannot be edited.
class XueWeiStrategyJingluo : public SelectableBase {
public:
    using SelectDelegate = engine::Delegate<void(const engine::Ref<engine::SceneObject>& selected,
                                                 const engine::Ref<engine::SceneObject>& from)>;

    /// Called on every selection, before the outline comes on.
    void SetSelectHandler(SelectDelegate handler) { m_selectHandler = std::move(handler); }

    using SelectableBase::Selected;
    void Selected(bool /*show_menu*/, const engine::Ref<engine::SceneObject>& from) override {
        DoSelect(from);
    }
    void DoSelect(const engine::Ref<engine::SceneObject>& from);
    void UnSelected() override { LightUp(Outline(), false); }
    void Hilight() override;
    void UnHilight() override { LightUp(Outline(), false); }
    void SetEditing() override;
    void CancelEditing() override { SetEditing(); }

private:
    void Awake() override { Outline(); }
    engine::Highlighter& Outline();

    SelectDelegate m_selectHandler;
    engine::Ref<engine::Highlighter> m_OriginHighlighter;
};

/// A double press on its object's collider lights that meridian group, without the selection
/// manager's knowing.
class OnJinLueCollide : public DBPressGesture {
protected:
    virtual void OnDoublePress();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The same, and then tells a handler.
class SelectJingLuo : public OnJinLueCollide {
public:
    using SelectDelegate = engine::Delegate<void(engine::SceneObject& selected)>;

    void SetSelectHandler(SelectDelegate handler) { m_selectHandler = std::move(handler); }

private:
    void OnDoublePress() override;

    SelectDelegate m_selectHandler;
};

}  // namespace atlas
