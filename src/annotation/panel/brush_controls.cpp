/*
 * Widgets of the brush panel are tied to one IDrawerMaterialSet: each control looks up its parts,
 * subscribes to their changes in its constructor and passes new values on. The controls don't know
 * each other. Only the colour is sent at construction; the rest wait for a change.
 */
#include "annotation/panel/brush_controls.h"

#include "engine/ui/canvas/image.h"
#include "shell/services/settings.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

constexpr engine::Vec3 kRestingSwatch{0.8f, 0.8f, 1}, kChosenSwatch{1.2f, 1.2f, 1};

template <class T>
engine::Ref<T> Part(engine::SceneObject& panel, std::string_view name) {
    // The name must exist below the panel, as the result is dereferenced at once.
    return panel.FindBelow(name)->GetComponent<T>();
}

/// The disc that shows the colour; the button round it stays large enough for a finger.
engine::SceneObject& DiscOf(const engine::Button& swatch) {
    return swatch.Object().Child(0);
}

}  // namespace

BrushSizeSelector::BrushSizeSelector(engine::SceneObject& panel, IDrawerMaterialSet& material)
    : BrushControl(material), m_slideer(Part<engine::Slider>(panel, "Slider")) {
    // Fixed is right for each slider change by hand, because OnRandom locks the slider while the
    // random size is on.
    m_slideer->changed.Add(
        this, [this](float size) { m_material.SetBrushSize(size, BrushSizeType::Fixed); });
    Part<engine::Toggle>(panel, "Toggle")->changed.Add(this, &BrushSizeSelector::OnRandom);
}

void BrushSizeSelector::OnRandom(bool on) {
    m_slideer->SetInteractable(!on);
    m_material.SetBrushSize(m_slideer->Value(), on ? BrushSizeType::Random : BrushSizeType::Fixed);
}

BrushDirectionSeletor::BrushDirectionSeletor(engine::SceneObject& panel,
                                             IDrawerMaterialSet& material)
    : BrushControl(material),
      m_dir_off(Part<engine::Slider>(panel, "SliderDirection")),
      m_rand(Part<engine::Toggle>(panel, "ToggleDirRand")),
      m_follow(Part<engine::Toggle>(panel, "ToggleDirFollow")) {
    m_dir_off->changed.Add(this, &BrushDirectionSeletor::Refresh);
    for (const auto& [toggle, other] : {std::pair{m_rand, m_follow}, {m_follow, m_rand}}) {
        toggle->changed.Add(this, [this, other = other](bool on) {
            // The partner is switched off without an event, so its handler doesn't run too.
            // Refresh comes afterwards and reads both toggles in their final state.
            if (on) other->SetOnQuiet(false);
            Refresh(m_dir_off->Value());
        });
    }
}

void BrushDirectionSeletor::Refresh(float off) {
    using enum BrushDirectionType;
    const BrushDirectionType by_slider = off != 0 ? Fixed : Zero;
    // Random goes before Follow, and both before the slider. With both toggles off, an offset of
    // 30 gives Fixed and 0 gives Zero; with Random on, 30 is still passed along, but as Random.
    m_material.SetBrushDir(off, m_rand->IsOn() ? Random : m_follow->IsOn() ? Follow : by_slider);
}

ColorSelector::ColorSelector(engine::SceneObject& panel, IDrawerMaterialSet& material)
    : BrushControl(material) {
    engine::SceneObject& palette = *panel.FindBelow("PanelColor");
    m_buttons = palette.GetComponentsInChildren<engine::Button>();
    m_alpha_slider = palette.GetComponentInChildren<engine::Slider>();
    for (int i = 0; i < std::ssize(m_buttons); ++i) {
        m_buttons[i]->clicked.Add(this, [this, i] { Choose(i); });
        // Swatch 0 is the current one from the start and keeps the scale it came with.
        if (i != current) DiscOf(*m_buttons[i]).SetLocalScale(kRestingSwatch);
    }
    m_alpha_slider->changed.Add(this, &ColorSelector::Send);
    Send(1);
}

void ColorSelector::Choose(int swatch) {
    // The old disc shrinks before current moves. Tapping the chosen swatch again shrinks and then
    // enlarges the same disc, so it ends up enlarged.
    DiscOf(*m_buttons[current]).SetLocalScale(kRestingSwatch);
    current = swatch;
    DiscOf(*m_buttons[current]).SetLocalScale(kChosenSwatch);
    Send(m_alpha_slider->Value());
}

void ColorSelector::Send(float alpha) {
    const engine::Color color =
        DiscOf(*m_buttons[current]).GetComponent<engine::Image>()->GetColor();
    m_material.SetColor(engine::WithAlpha(color, alpha), BrushColorType::Fixed);
}

Undoer::Undoer(engine::SceneObject& panel, IDrawerMaterialSet& material) : BrushControl(material) {
    Part<engine::Button>(panel, "ButtonUndo")
        ->clicked.Add(&material, &IDrawerMaterialSet::TriggerUndo);
}

Redoer::Redoer(engine::SceneObject& panel, IDrawerMaterialSet& material) : BrushControl(material) {
    const auto toggle = Part<engine::Toggle>(panel, "ToggleRedo");
    // Set before subscribing, so this initial state isn't reported to the material.
    toggle->SetOn(false);
    toggle->changed.Add(&material, &IDrawerMaterialSet::SetRedo);
}

FigController::FigController(engine::SceneObject& panel, IDrawerMaterialSet& material)
    : BrushControl(material), m_button(Part<engine::Button>(panel, "ButtonFigureSelect")) {
    m_button->clicked.Add(this, &FigController::OnClick);
    if (!Settings::IsNeedDrawMaterialShowTip()) return;
    Utility::ShowUITip("点击本按钮可以切换绘制和移动\n双击选择绘制对象", m_button->Object(),
                       Utility::CORNER_RIGHT_TOP, 3, 2, false);
}

void FigController::OnClick() {
    Settings::SetIsNeedDrawMaterialShowTip(false);
    // m_type still holds the mode before the click. From Pen, the click shows the camera icon,
    // stores Camera and sends Camera; the next click goes back. The click also ends the tip for
    // later panels.
    const bool to_camera = m_type == DrawControllerType::Pen;
    Part<engine::Image>(m_button->Object(), "Icon")
        ->SetSprite(engine::LoadSprite(to_camera ? kCameraIcon : kPenIcon));
    m_type = to_camera ? DrawControllerType::Camera : DrawControllerType::Pen;
    m_material.TriggerFigController(m_type);
}

}  // namespace atlas
