#pragma once

#include "annotation/panel/drawer_controller.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

/// The brush panel's settings. Each finds its parts in the panel by their names.
namespace atlas {

class BrushControl : public engine::Tracked {
protected:
    explicit BrushControl(IDrawerMaterialSet& material) : m_material(material) {}

    IDrawerMaterialSet& m_material;
};

/// "Slider", and "Toggle" for a random size of up to the slider's.
class BrushSizeSelector : public BrushControl {
public:
    BrushSizeSelector(engine::SceneObject& panel, IDrawerMaterialSet& material);

private:
    void OnRandom(bool on);

    engine::Ref<engine::Slider> m_slideer;
};

/// "SliderDirection", with "ToggleDirRand" and "ToggleDirFollow", of which at most one is on.
class BrushDirectionSeletor : public BrushControl {
public:
    BrushDirectionSeletor(engine::SceneObject& panel, IDrawerMaterialSet& material);

private:
    void Refresh(float off);

    engine::Ref<engine::Slider> m_dir_off;
    engine::Ref<engine::Toggle> m_rand, m_follow;
};

/// The buttons in "PanelColor", whose images' colours are the palette, and its opacity slider.
class ColorSelector : public BrushControl {
public:
    ColorSelector(engine::SceneObject& panel, IDrawerMaterialSet& material);

private:
    void Choose(int swatch);
    void Send(float alpha);

    int current = 0;
    std::vector<engine::Ref<engine::Button>> m_buttons;
    engine::Ref<engine::Slider> m_alpha_slider;
};

/// "ButtonUndo".
class Undoer : public BrushControl {
public:
    Undoer(engine::SceneObject& panel, IDrawerMaterialSet& material);
};

/// "ToggleRedo".
class Redoer : public BrushControl {
public:
    Redoer(engine::SceneObject& panel, IDrawerMaterialSet& material);
};

/// "ButtonFigureSelect": whether a drag paints or moves the view.
class FigController : public BrushControl {
public:
    static constexpr char kPenIcon[] = "comment/texture/button/fig_pen";
    static constexpr char kCameraIcon[] = "comment/texture/button/fig_camera";

    FigController(engine::SceneObject& panel, IDrawerMaterialSet& material);

private:
    void OnClick();

    engine::Ref<engine::Button> m_button;
    DrawControllerType m_type = DrawControllerType::Pen;
};

}  // namespace atlas
