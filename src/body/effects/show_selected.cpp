/*
 * Turns pointer input into a rim light and a selection. Each frame Update casts a ray from the
 * main camera, changes the material when the pointer enters or leaves, and flips the selection on
 * a press. Show carries the selection out by changing layers, and the variant for models also
 * starts or stops an ObjectAnimation, which runs on its own clock.
 */
#include "body/effects/show_selected.h"

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/pointer/pointers.h"
#include "engine/render/camera.h"

namespace atlas {

void ShowSelected::Start() {
    m_renderer = FindRenderer();
    // Shader and colours are remembered before the first hover, since ShowRim overwrites them and
    // needs them to restore the material.
    myColor = m_renderer->OwnMaterial()->MainColor();
    myRimColor = m_renderer->OwnMaterial()->GetColor("_RimColor");
    myShader = m_renderer->OwnMaterial()->GetShader();
    selectedShader = engine::Shader::Find(ShaderName());
    if (!selectedShader) SetEnabled(false);
}

void ShowSelected::Update() {
    if (!selectedShader) return;
    const bool over = UnderPointer();
    // The exchange stores the new state and yields the old one, so the material is touched only on
    // entering and leaving.
    if (over != std::exchange(m_hovered, over)) ShowRim(over);
    // Several presses within one frame flip the selection once, because the count serves only as a
    // yes or no.
    if (over &&
        std::ranges::count(engine::Pointers::Changes(), engine::PointerChange::Phase::Pressed,
                           &engine::PointerChange::phase)) {
        Selected = !Selected;
        Show(Selected, Selected ? kGlowLayer : engine::Layers::kDefault);
    }
}

bool ShowSelected::UnderPointer() const {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    // A mouse hovers without a button, but any other pointer has a meaningful position only while
    // it is held.
    if (!camera || !(engine::Pointers::IsMouse() || engine::Pointers::Held())) return false;
    const auto hit = engine::Physics::Raycast(camera->ScreenRay(engine::Pointers::Position()));
    // The hit must be on this very object; one on a parent or child does not count.
    return hit && hit->object.Get() == &Object();
}

void ShowSelected::ShowRim(bool on) {
    engine::Material& material = *m_renderer->OwnMaterial();
    material.SetShader(on ? selectedShader : myShader);
    // The ordinary lit shader has a rim too, which must not keep the glow's colour.
    material.SetColor("_RimColor", on ? outterColor : myRimColor);
    if (!on) material.SetMainColor(myColor);
}

void ShowSelected::Show(bool, int layer) {
    Object().SetLayer(layer);
}

void ShowSelectedBump::Show(bool selected, int layer) {
    Object().SetLayerOfTree(layer);
    if (const auto animation = GetComponent<ObjectAnimation>()) {
        selected ? animation->Play() : animation->Stop();
    }
}

void ObjectAnimation::Update() {
    // Time advances before the clip is called: with frames of 0.02 s, the first poses after Play
    // are at 0.02 and 0.04, not 0. After Stop the object keeps its last pose.
    if (m_seconds) m_clip(Object(), *m_seconds += engine::Clock::Delta());
}

}  // namespace atlas
