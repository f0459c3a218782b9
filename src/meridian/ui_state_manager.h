#pragma once

#include "engine/scene/scene_object.h"
#include "input/camera/camera_controller.h"

namespace atlas {

class JingLuoLuopanLooper;
class SelectBody;

/// For as long as the dial is open: the flow's UI in place of the common one, the see camera on,
/// and the skin transparent. When it closes, the camera glides back to where it was before.
class UIStateManager : public engine::Component {
public:
    enum State { common, liuzhu };

    /// The see camera's object, which has to be active when this component starts.
    static constexpr char kCameraSee[] = "CameraSee";

    engine::Ref<engine::SceneObject> m_LiuZhuUI, m_common;
    engine::Ref<JingLuoLuopanLooper> m_looper;
    engine::Ref<SelectBody> m_BodySelector;

    void ShowLiuZhu();
    void ShowCommon();

protected:
    virtual void switchState(State state);

    State m_state = common;

private:
    void Start() override;

    engine::Ref<engine::SceneObject> m_CameraSee;
    bool m_isBodyTransparent = false;
    std::optional<ICameraController::CameraState> m_cameraState;
};

/// For a layout that has one more pane to hide during the flow.
class UIStateShuPing : public UIStateManager {
public:
    engine::Ref<engine::SceneObject> m_additionPane;

private:
    void switchState(State state) override;
};

}  // namespace atlas
