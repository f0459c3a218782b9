#pragma once

#include <string>

#include "engine/core/lifetime/event.h"
#include "shell/services/singleton.h"

namespace atlas {

/// One that is not `Tracked` has to be removed before it ends.
class IInputListener {
public:
    virtual ~IInputListener() = default;
    virtual void OnTextIn(const std::string& text) = 0;
};

/// The one text field that search and notes share. Committed text goes to a waiting one-shot
/// callback or else to the top level of a stack of listener levels.
class IIputSource {
public:
    /// Whether text is committed when editing ends, or only by the OK button.
    enum class Mode { Auto, Manual };
    using DelegateTextIn = engine::Delegate<void(const std::string& text)>;

    virtual ~IIputSource() = default;

    virtual void SetText(const std::string& text) = 0;
    /// Without the field's change notification.
    virtual void SetTextQuiet(const std::string& text) = 0;

    /// Joins the top level, and gives that level's index.
    virtual int AddListener(IInputListener& listener) = 0;
    /// A bad index is ignored.
    virtual void removeListener(int index, IInputListener& listener) = 0;
    virtual void pushListeners() = 0;
    virtual void pop() = 0;

    /// Both begin an edit and replace the one-shot callback; during an edit they do nothing.
    virtual void Activate() = 0;
    virtual void Activate(DelegateTextIn func) = 0;
    /// Ends any edit, and drops the one-shot callback uncalled.
    virtual void Cancel() = 0;

    virtual Mode CommitMode() const = 0;
    virtual void SetCommitMode(Mode mode) = 0;
};

}  // namespace atlas
