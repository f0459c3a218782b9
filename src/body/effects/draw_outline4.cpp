/*
 * Draws the targets' meshes into a temporary texture through a second camera, then lays the
 * outline made from it over the picture of the effect's own camera. Each frame runs in a fixed
 * order: drop dead targets, copy the view to the extra camera, queue the meshes for it, render it,
 * and blit the result together with the source. The queued draws go to one layer and one camera,
 * so the scene itself stays as it is.
 */
#include "body/effects/draw_outline4.h"

#include "engine/render/frame.h"
#include "engine/render/renderer.h"

namespace atlas {

void DrawOutline4::Add(const engine::Ref<engine::SceneObject>& obj) {
    if (std::ranges::find(targets, obj) == targets.end()) targets.push_back(obj);
}

void DrawOutline4::SetupAddtionalCamera() {
    if (!additionalCamera) return;
    engine::Layers::Define(kPostEffectLayer, "PostEffect");
    // Copies everything, the target included, so the overrides have to come after it, and
    // OnRenderImage may set its own target only once this has run.
    engine::CameraSettings& settings = additionalCamera->settings = OwnCamera().settings;
    settings.viewport = {0, 0, 1, 1};
    settings.clear = engine::ClearMode::SolidColor;
    settings.clear_color = engine::colors::kBlack;
    settings.culling_mask = engine::Layers::Bit(kPostEffectLayer);
    additionalCamera->SetEnabled(false);
    additionalCamera->Object().SetPosition(Object().Position());
    additionalCamera->Object().SetRotation(Object().Rotation());
}

void DrawOutline4::OnRenderImage(engine::RenderTexture& source,
                                 engine::RenderTexture& destination) {
    // The loop below dereferences each target, so those that have become null must go first.
    std::erase(targets, nullptr);
    // Even with nothing to outline the source has to be copied, or the destination would stay
    // unwritten.
    if (!MadeOnce(targetMaterial, targetShader) || !drawOccupied || !additionalCamera ||
        targets.empty()) {
        return engine::Blit(source, destination);
    }

    // Again, since the view may have moved or zoomed.
    SetupAddtionalCamera();
    const auto tempRT = engine::RenderTexture::Temporary(source.Width(), source.Height());
    additionalCamera->settings.target = tempRT;
    for (const engine::Ref<engine::SceneObject>& target : targets) QueueTarget(*target);
    additionalCamera->Render();
    // Lets go of the temporary texture, which the camera would otherwise hold beyond this frame.
    additionalCamera->settings.target = nullptr;

    // The source goes in through a pointer without an owner, which neither keeps it alive nor
    // frees it, so the block must not outlive the blit.
    engine::PropertyBlock block;
    // Borrowed for this one draw.
    block.SetTexture("_SceneTex", {std::shared_ptr<void>(), &source});
    block.SetColor("_Color", outlineColor);
    block.SetInt("_Width", outlineWidth);
    block.SetInt("_Iterations", iterations);
    block.SetFloat("_Gradient", gradient);
    engine::Blit(*tempRT, destination, *targetMaterial, {.block = &block});
}

void DrawOutline4::QueueTarget(engine::SceneObject& target) {
    for (const engine::Ref<engine::MeshRenderer>& part :
         target.GetComponentsInChildren<engine::MeshRenderer>()) {
        // The draw goes out on another layer, so a part on a layer hidden from the own camera
        // would get an outline if it were not skipped here.
        if (!part->GetMesh() || !OwnCamera().Sees(part->Object().Layer())) continue;
        engine::QueueDraw({.mesh = part->GetMesh(),
                           .material = OccupiedMaterial(),
                           .models = {part->Object().LocalToWorld()},
                           .layer = kPostEffectLayer,
                           .camera = additionalCamera});
    }
}

}  // namespace atlas
