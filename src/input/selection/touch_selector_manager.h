/*
 * Stands between the touch source and the code that wants selections. Taps arrive through
 * `ITouchListener1` and requests through `ISelectorManger`; both feed the same two `MultiObjTurn`
 * members, one for selecting and one for editing. Each has its own set of listeners, so editing
 * never reaches those who registered for plain selection. Highlights live apart, in a list and a
 * stack of saved lists.
 */
#pragma once

#include "input/selection/multi_obj_turn.h"
#include "input/selection/selector_manager.h"
#include "input/touch/touch_source.h"

namespace atlas {

/// Selects what is tapped: an acupoint or meridian anywhere along the ray, else the body or an
/// organ, else anything selectable. It installs itself as the `ISelectorManger` service.
class SelectorMangerWithTouchSourcer : public engine::Component,
                                       public ISelectorManger,
                                       public ITouchListener1 {
public:
    void AddListener(ISelectListener& listener) override { m_select_listeners.Add(listener); }
    void RemoveListener(ISelectListener& listener) override { m_select_listeners.Remove(listener); }
    void AddEditingListener(ISelectListener& listener) override { m_edit_listeners.Add(listener); }
    void RemoveEditingListener(ISelectListener& listener) override {
        m_edit_listeners.Remove(listener);
    }

    void EnableEditingSelect() override { m_editing = true; }
    void DisableEditingSelect() override;
    void EditingSelect(const engine::Ref<engine::SceneObject>& obj) override;
    void CancelEditingSelect(const engine::Ref<engine::SceneObject>& obj) override;

    engine::Ref<engine::SceneObject> GetSelectedObj() const override {
        // Changes only when a pass commits, so an object just given to `Select` does not show up
        // here before the end of the frame.
        return m_selector.Current();
    }
    engine::Ref<engine::SceneObject> GetPreviosSelect() const override;
    std::vector<engine::Ref<engine::SceneObject>> GetPrevioisSelects() const override;
    using ISelectorManger::Select;
    void Select(const engine::Ref<engine::SceneObject>& obj,
                const engine::Ref<engine::SceneObject>& from) override;
    void UnSelect(const engine::Ref<engine::SceneObject>& obj) override;

    using ISelectorManger::Hilight;
    void Hilight(const engine::Ref<engine::SceneObject>& obj, bool erase_other) override;
    void UnHilight(const engine::Ref<engine::SceneObject>& obj) override;
    // Saves a copy and leaves the objects lit. With A lit, pushing, highlighting B and popping
    // switches both off and then A on again.
    void PushHighlight() override { m_hilight_stack.push_back(m_hilightings); }
    void ClearHighlight() override;
    void PopHighlight() override;

    // A plain flag, not a count: one `UnLock` undoes any number of locks. Double clicks do not
    // look at it.
    void Lock() override { m_selectable = false; }
    void UnLock() override { m_selectable = true; }

    void OnClick(engine::Vec2 pos) override;
    void OnDoubleClick(engine::Vec2 pos) override;

private:
    struct Listeners {
        void Add(ISelectListener& listener) { Listen(engine::Listening::Add, listener); }
        void Remove(ISelectListener& listener) { Listen(engine::Listening::Remove, listener); }
        // Adding and removing share this one list of bindings, so what one attaches the other
        // detaches.
        void Listen(engine::Listening how, ISelectListener& listener);
        void Tell(engine::SceneObject& obj, bool selected, engine::Vec2 pos) const;

        engine::Event<engine::SceneObject&> on_obj_select;
        engine::Event<engine::SceneObject&, engine::Vec2> on_obj_select2, on_obj_unselect;
    };

    void Awake() override;
    void Start() override;

    MultiObjTurn::Selected DoSelectDelegateSelect(engine::Vec2 pos,
                                                  const engine::Ref<engine::SceneObject>& from);
    MultiObjTurn::Selected DoSelectDelegateEdit(engine::Vec2 pos);
    /// Offers what lies under `pos` on the first group of layers that has anything selectable.
    static void OfferHits(MultiObjTurn& selector, engine::Vec2 pos,
                          std::initializer_list<engine::LayerMask> groups,
                          const MultiObjTurn::Selected& callback);

    Listeners m_select_listeners, m_edit_listeners;
    bool m_editing = false;
    bool m_selectable = true;
    // In order of highlighting and without duplicates, which `Hilight` checks before it adds.
    std::vector<engine::Ref<engine::SceneObject>> m_hilightings;
    std::vector<std::vector<engine::Ref<engine::SceneObject>>> m_hilight_stack;
    // Separate instances, so that each keeps its own turn and its own pending pass. Both run their
    // routine on this component.
    MultiObjTurn m_selector{*this}, m_editing_selector{*this};
};

}  // namespace atlas
