#pragma once

#include "engine/ui/canvas/canvas.h"
#include "shell/return/ret_button.h"

namespace atlas {

class JingLuoLuopanLooper;

/// The main scene's composition root, on the object "Scene". It installs the shared services and
/// the input chain when it wakes, wires the scene's buttons when it starts, and is itself the way
/// to the return button.
class SceneBuilder : public engine::Component, public ICmdPathAttacher {
public:
    SceneBuilder();
    /// The one of the newest main scene.
    static engine::Ref<SceneBuilder> Instance() { return *gInstance; }

    /// The holder of the operator menus.
    engine::Ref<engine::SceneObject> OperatorMenuParent;
    /// What it brings to life when it starts: the recorder's canvas, panel and button, and the
    /// buttons that quit and return.
    engine::Ref<engine::Canvas> recorder_canvas;
    engine::Ref<engine::SceneObject> recorder_panel, record_button, close_button, return_button;

    /// Does nothing before the return button is set up, or after it has gone.
    void Attach(RetCommd func) override {
        if (retBtn) retBtn->Push(std::move(func));
    }
    void ClearTo(const RetCommd& func) override;

private:
    class UIProviderFactory;
    class ItemStater;

    void Awake() override;
    void Start() override;
    void SetUpReturnButton();
    /// The return command of the meridian flow.
    void LooperClosebtn();
    /// Copies the shipped notes, unless the user has a notes folder.
    static void CopyPreDrawedGraffiti();

    static inline engine::Static<engine::Ref<SceneBuilder>> gInstance;

    engine::Ref<JingLuoLuopanLooper> m_looper;
    engine::Ref<RetButton> retBtn;
};

}  // namespace atlas
