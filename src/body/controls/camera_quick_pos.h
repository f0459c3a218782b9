#pragma once

#include <array>

#include "engine/ui/builder.h"

namespace atlas {

/// On the button that opens a panel of body regions. Choosing one turns the camera to it.
class CameraQuickPos : public Component {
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

    Ref<SceneObject> panel, empty;
    /// Of each region's acupoint, as it stood at the start.
    std::array<Vec3, COUNT> pos;
    std::array<Quat, COUNT> rotation;
};

void BuildQuickPosPanel(ui::Builder panel);

}  // namespace atlas
