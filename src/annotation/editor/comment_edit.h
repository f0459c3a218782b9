#pragma once

#include "annotation/hub/messagers.h"

namespace atlas {

/// The note editor as its button sees it.
class ICommentEdit {
public:
    virtual ~ICommentEdit() = default;

    virtual std::string GetTitle() const = 0;
    /// Ends it without saving; not while a save is running.
    virtual void Destroy() = 0;
    /// Saves at the end of the frame, and then ends. If that fails the user is told, and the note
    /// stays open and changed.
    virtual void Save() = 0;
    /// Only logs: a saved note is opened by `ICommentView::Show`.
    virtual void Load(const StorerPtr& storer) = 0;
    /// The object being painted, if any.
    virtual engine::Ref<engine::SceneObject> CurrentEditTarget() const = 0;
    /// Whether it is editing, not viewing.
    virtual bool Drawable() const = 0;
    virtual void SetDrawable(bool drawable) = 0;
};

/// The same as the list sees it.
class ICommentView {
public:
    virtual ~ICommentView() = default;

    /// Opens a loaded note for viewing, after asking about unsaved changes.
    virtual void Show(const StorerPtr& storer) = 0;
};

}  // namespace atlas
