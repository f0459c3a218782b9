#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// Sets how the app runs, once, and keeps its object across scenes.
class Engine : public engine::Component {
    void Start() override;
};

/// Has the button on its object quit the app.
class CloseScenceButton : public engine::Component {
    void Start() override;
};

/// For any other control that quits.
class ApplicationManager : public engine::Component {
public:
    void Quit();
};

/// Something to await that is done when the operation is, whatever its outcome.
template <class T>
engine::Future<> GetAwaiter(const engine::Future<T>& operation) {
    engine::Future<> done;
    operation.Then([done](const engine::Future<T>&) { done.Complete(); });
    return done;
}

}  // namespace atlas
