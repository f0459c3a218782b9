#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace atlas {

/// Hears of selections. `screen` is where the tap was, or (0, 0) for a selection made by code.
/// A listener that is not `Tracked` must be removed before it ends.
class ISelectListener {
public:
    virtual ~ISelectListener() = default;

    virtual void OnObjSelect(engine::SceneObject& /*obj*/) {}
    virtual void OnObjSelect(engine::SceneObject& /*obj*/, engine::Vec2 /*screen*/) {}
    virtual void OnObjUnSelect(engine::SceneObject& /*obj*/, engine::Vec2 /*screen*/) {}
};

/// The selection service. It keeps one selected object, one object being edited and a set of
/// highlighted ones. A selection takes effect at the end of the frame, after the old object has
/// been unselected. Destroyed objects drop out silently.
class ISelectorManger {
public:
    virtual ~ISelectorManger() = default;

    virtual void AddListener(ISelectListener& listener) = 0;
    virtual void RemoveListener(ISelectListener& listener) = 0;
    virtual void AddEditingListener(ISelectListener& listener) = 0;
    virtual void RemoveEditingListener(ISelectListener& listener) = 0;

    /// Lets double taps choose the object to edit.
    virtual void EnableEditingSelect() = 0;
    /// Also ends the editing selection.
    virtual void DisableEditingSelect() = 0;
    virtual void EditingSelect(const engine::Ref<engine::SceneObject>& obj) = 0;
    /// Ends the editing selection at once, if it is `obj`.
    virtual void CancelEditingSelect(const engine::Ref<engine::SceneObject>& obj) = 0;

    virtual engine::Ref<engine::SceneObject> GetSelectedObj() const = 0;
    /// No history is kept: both throw `std::logic_error`.
    virtual engine::Ref<engine::SceneObject> GetPreviosSelect() const = 0;
    virtual std::vector<engine::Ref<engine::SceneObject>> GetPrevioisSelects() const = 0;

    void Select(const engine::Ref<engine::SceneObject>& obj) { Select(obj, nullptr); }
    /// `from` is handed to the object's selectable. An empty `obj` is like a tap on nothing.
    virtual void Select(const engine::Ref<engine::SceneObject>& obj,
                        const engine::Ref<engine::SceneObject>& from) = 0;
    /// Ends the selection at once, if it is `obj`.
    virtual void UnSelect(const engine::Ref<engine::SceneObject>& obj) = 0;

    void Hilight(const engine::Ref<engine::SceneObject>& obj) { Hilight(obj, false); }
    /// An object without a selectable is not highlighted.
    virtual void Hilight(const engine::Ref<engine::SceneObject>& obj, bool erase_other) = 0;
    virtual void UnHilight(const engine::Ref<engine::SceneObject>& obj) = 0;
    /// Saves the set of highlighted objects; `PopHighlight` clears the set and brings that one
    /// back.
    virtual void PushHighlight() = 0;
    virtual void ClearHighlight() = 0;
    virtual void PopHighlight() = 0;

    /// While locked, taps select nothing; `Select` still does.
    virtual void Lock() = 0;
    virtual void UnLock() = 0;
};

}  // namespace atlas
