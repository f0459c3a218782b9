#pragma once

#include <array>

#include "engine/ui/builder.h"

namespace atlas {

/// On the button that opens a panel of body regions. Choosing one turns the camera to it.
class CameraQuickPos : public engine::Component {
public:
    enum Region {
        HEAD,
        FACE,
        BREAST,
        FUBU,
        YINBU,
        DATUI,
        XIGAI,
        XIAOTUI,
        JIAOBEI,
        JIAODI,
        SHANGBI,
        MAI,
        SHOUXIN,
        COUNT,
    };

    static constexpr char kPanelPath[] = "camera/Panel";

    void onClick();
    /// Also closes the panel.
    void LookAt(int index);
    void DestroyPanel();

private:
    class OnHide;

    void Start() override;

    engine::Ref<engine::SceneObject> panel, empty;
    /// Of each region's acupoint, as it stood at the start.
    std::array<engine::Vec3, COUNT> pos;
    std::array<engine::Quat, COUNT> rotation;
};

void BuildQuickPosPanel(engine::ui::Builder panel);

}  // namespace atlas
