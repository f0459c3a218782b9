/*
 * Turns taps and requests by code into selections. A click or double click collects ray hits from
 * groups of layers and offers them to one of two `MultiObjTurn` members, which commit at the end
 * of the frame and call back into the delegates made here. A delegate informs the object's
 * selectable first and the listeners second. Highlights bypass this route and take effect at once.
 */
#include "input/selection/touch_selector_manager.h"

#include "input/selection/enclosure.h"
#include "input/selection/selectable.h"
#include "shell/services/singleton.h"
#include "shell/services/tavelin_names.h"

namespace atlas {
namespace {

constexpr auto kOnObjSelect =
    static_cast<void (ISelectListener::*)(engine::SceneObject&)>(&ISelectListener::OnObjSelect);
constexpr auto kOnObjSelectAt =
    static_cast<void (ISelectListener::*)(engine::SceneObject&, engine::Vec2)>(
        &ISelectListener::OnObjSelect);

engine::LayerMask HighLayers() {
    return TavelinNames::GetLayerMask({TavelinNames::LAYER_XUEWEI});
}

engine::LayerMask NormalLayers() {
    return TavelinNames::GetLayerMask(
        {TavelinNames::LAYER_BODY, TavelinNames::LAYER_BODY_DETAIL, TavelinNames::LAYER_ZANGFU});
}

engine::Ref<SelectableBase> SelectableOf(const engine::Ref<engine::SceneObject>& obj) {
    return obj ? obj->GetComponent<SelectableBase>() : nullptr;
}

}  // namespace

void SelectorMangerWithTouchSourcer::Listeners::Listen(engine::Listening how,
                                                       ISelectListener& listener) {
    engine::ForEachEvent(how, &listener, on_obj_select, kOnObjSelect, on_obj_select2,
                         kOnObjSelectAt, on_obj_unselect, &ISelectListener::OnObjUnSelect);
}

void SelectorMangerWithTouchSourcer::Listeners::Tell(engine::SceneObject& obj, bool selected,
                                                     engine::Vec2 pos) const {
    // A selection fires both forms, so a listener that overrides the two `OnObjSelect` overloads
    // hears it twice, first without the position.
    if (selected) {
        on_obj_select.Fire(obj);
        on_obj_select2.Fire(obj, pos);
    } else {
        on_obj_unselect.Fire(obj, pos);
    }
}

void SelectorMangerWithTouchSourcer::Awake() {
    Singleton<ISelectorManger>::SetInstance(this);
}

void SelectorMangerWithTouchSourcer::Start() {
    // The touch source fills its holder in its own `Awake`, so it is looked up here and not in
    // this component's `Awake`.
    ITouchSourcer::SingleTon::Instance()->AddListener(*this);
}

MultiObjTurn::Selected SelectorMangerWithTouchSourcer::DoSelectDelegateSelect(
    engine::Vec2 pos, const engine::Ref<engine::SceneObject>& from) {
    // Kept by the selector after the selection and called again with false when it ends.
    // `OnObjUnSelect` therefore gets the position of the tap that selected the object, not of the
    // one that ended it.
    return [this, pos, from](engine::SceneObject& obj, bool selected) {
        const auto selectable = SelectableOf(obj);
        if (!selectable) return;
        selected ? selectable->Selected(true, from) : selectable->UnSelected();
        m_select_listeners.Tell(obj, selected, pos);
    };
}

MultiObjTurn::Selected SelectorMangerWithTouchSourcer::DoSelectDelegateEdit(engine::Vec2 pos) {
    return [this, pos](engine::SceneObject& obj, bool selected) {
        const auto selectable = SelectableOf(obj);
        if (!selectable) return;
        selected ? selectable->SetEditing() : selectable->CancelEditing();
        m_edit_listeners.Tell(obj, selected, pos);
    };
}

void SelectorMangerWithTouchSourcer::OnClick(engine::Vec2 pos) {
    // Returning before any offer leaves the present selection as it is; a tap that meets nothing
    // would end it.
    if (!m_selectable) return;
    OfferHits(m_selector, pos, {HighLayers(), NormalLayers(), engine::Layers::kDefaultRaycast},
              DoSelectDelegateSelect(pos, nullptr));
}

void SelectorMangerWithTouchSourcer::OnDoubleClick(engine::Vec2 pos) {
    if (!m_editing) return;
    OfferHits(m_editing_selector, pos, {NormalLayers(), engine::Layers::kDefaultRaycast},
              DoSelectDelegateEdit(pos));
}

void SelectorMangerWithTouchSourcer::OfferHits(MultiObjTurn& selector, engine::Vec2 pos,
                                               std::initializer_list<engine::LayerMask> groups,
                                               const MultiObjTurn::Selected& callback) {
    // Offers each selectable hit of the winning group, not just the nearest, so that repeated taps
    // on one spot can walk through them. With hits A and B, the first tap selects A, the second
    // finds the same list and selects B, the third comes back to A.
    for (engine::LayerMask group : groups) {
        bool found = false;
        std::vector<engine::RayHit> hits =
            ITouchSourcer::SingleTon::Instance()->GetHits(pos, group);
        // Stable, so that the nearest-first order survives on both sides: an enclosure E in front
        // of A and B turns E, A, B into A, B, E.
        std::stable_partition(hits.begin(), hits.end(), [](const engine::RayHit& hit) {
            return !hit.object->GetComponent<Enclosure>();
        });
        for (const engine::RayHit& hit : hits) {
            engine::SceneObject& obj = *hit.object;
            engine::LogInfo("检测到物体{}", obj.Name());
            if (!SelectableOf(obj)) continue;
            selector.TrySelect(obj, callback);
            found = true;
        }
        if (found) return;
    }
    // The empty offer still starts a pass, which ends the old selection if no candidate joins it
    // in this frame.
    selector.TrySelect(nullptr, nullptr);
}

void SelectorMangerWithTouchSourcer::Select(const engine::Ref<engine::SceneObject>& obj,
                                            const engine::Ref<engine::SceneObject>& from) {
    // Offering the object that is already selected, alone, unselects it and selects it again: the
    // list is unchanged, and turn 1 of 1 wraps to 0.
    m_selector.TrySelect(obj, DoSelectDelegateSelect({}, from));
}

void SelectorMangerWithTouchSourcer::UnSelect(const engine::Ref<engine::SceneObject>& obj) {
    // Compares with the committed selection only; a candidate still waiting for the end of the
    // frame is not withdrawn.
    if (obj && obj == m_selector.Current()) m_selector.ClearPrev();
}

void SelectorMangerWithTouchSourcer::DisableEditingSelect() {
    m_editing = false;
    m_editing_selector.ClearPrev();
}

void SelectorMangerWithTouchSourcer::EditingSelect(const engine::Ref<engine::SceneObject>& obj) {
    // Works without `EnableEditingSelect`, since `m_editing` gates double clicks alone.
    m_editing_selector.TrySelect(obj, DoSelectDelegateEdit({}));
}

void SelectorMangerWithTouchSourcer::CancelEditingSelect(
    const engine::Ref<engine::SceneObject>& obj) {
    if (obj && obj == m_editing_selector.Current()) m_editing_selector.ClearPrev();
}

engine::Ref<engine::SceneObject> SelectorMangerWithTouchSourcer::GetPreviosSelect() const {
    throw std::logic_error("GetPreviosSelect is not implemented");
}

std::vector<engine::Ref<engine::SceneObject>> SelectorMangerWithTouchSourcer::GetPrevioisSelects()
    const {
    throw std::logic_error("GetPrevioisSelects is not implemented");
}

void SelectorMangerWithTouchSourcer::Hilight(const engine::Ref<engine::SceneObject>& obj,
                                             bool erase_other) {
    const auto selectable = SelectableOf(obj);
    if (selectable && std::ranges::find(m_hilightings, obj) == m_hilightings.end()) {
        m_hilightings.push_back(obj);
        selectable->Hilight();
    }
    if (!erase_other) return;
    // Walks a copy because `UnHilight` erases from `m_hilightings`.
    for (const engine::Ref<engine::SceneObject>& other : std::vector(m_hilightings)) {
        if (other != obj) UnHilight(other);
    }
}

void SelectorMangerWithTouchSourcer::UnHilight(const engine::Ref<engine::SceneObject>& obj) {
    // Nothing erased means that the object was not highlighted here, so its selectable is not
    // told.
    if (std::erase(m_hilightings, obj) == 0) return;
    if (const auto selectable = SelectableOf(obj)) selectable->UnHilight();
}

void SelectorMangerWithTouchSourcer::ClearHighlight() {
    Hilight(nullptr, true);
    // The call above skips entries that compare equal to an empty reference; this drops them too.
    m_hilightings.clear();
}

void SelectorMangerWithTouchSourcer::PopHighlight() {
    ClearHighlight();
    if (m_hilight_stack.empty()) return;
    // Moved out before `pop_back` destroys the entry.
    const auto saved = std::move(m_hilight_stack.back());
    m_hilight_stack.pop_back();
    for (const engine::Ref<engine::SceneObject>& obj : saved) Hilight(obj);
}

}  // namespace atlas
