#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

/// Sets how the app runs, once, and keeps its object across scenes.
class Engine : public Component {
    void Start() override;
};

/// Has the button on its object quit the app.
class CloseScenceButton : public Component {
    void Start() override;
};

/// For any other control that quits.
class ApplicationManager : public Component {
public:
    void Quit();
};

/// Something to await that is done when the operation is, whatever its outcome.
template <class T>
Future<> GetAwaiter(const Future<T>& operation) {
    Future<> done;
    operation.Then([done](const Future<T>&) { done.Complete(); });
    return done;
}

}  // namespace atlas
