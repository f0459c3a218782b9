#pragma once

#include <memory>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/statics.h"

namespace atlas {

/// What one press of the return button does.
using RetCommd = engine::Action;

/// The way to the return button, found in `Singleton<ICmdPathAttacher>`.
class ICmdPathAttacher {
public:
    virtual ~ICmdPathAttacher() = default;

    virtual void Attach(RetCommd func) = 0;
    /// Drops commands down to and including `func` without running them, if it is there.
    virtual void ClearTo(const RetCommd& func) = 0;
};

class ICmdPathAttacherFactory {
public:
    virtual ~ICmdPathAttacherFactory() = default;

    /// Null before the first main scene.
    static std::shared_ptr<ICmdPathAttacherFactory> Instance() { return *instance; }

    /// The command path of the moment.
    virtual engine::Ref<ICmdPathAttacher> GetAttacher() = 0;

protected:
    static inline engine::Static<std::shared_ptr<ICmdPathAttacherFactory>> instance;
};

}  // namespace atlas
