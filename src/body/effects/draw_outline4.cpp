#include "body/effects/draw_outline4.h"

#include "engine/render/frame.h"
#include "engine/render/renderer.h"

namespace atlas {

void DrawOutline4::Add(const Ref<SceneObject>& obj) {
    if (std::ranges::find(targets, obj) == targets.end()) targets.push_back(obj);
}

void DrawOutline4::SetupAddtionalCamera() {
    if (!additionalCamera) return;
    Layers::Define(kPostEffectLayer, "PostEffect");
    CameraSettings& settings = additionalCamera->settings = OwnCamera().settings;
    settings.viewport = {0, 0, 1, 1};
    settings.clear = ClearMode::SolidColor;
    settings.clear_color = colors::kBlack;
    settings.culling_mask = Layers::Bit(kPostEffectLayer);
    additionalCamera->SetEnabled(false);
    additionalCamera->Object().SetPosition(Object().Position());
    additionalCamera->Object().SetRotation(Object().Rotation());
}

void DrawOutline4::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    std::erase(targets, nullptr);
    if (!MadeOnce(targetMaterial, targetShader) || !drawOccupied || !additionalCamera ||
        targets.empty()) {
        return Blit(source, destination);
    }

    // Again, since the view may have moved or zoomed.
    SetupAddtionalCamera();
    const auto tempRT = RenderTexture::Temporary(source.Width(), source.Height());
    additionalCamera->settings.target = tempRT;
    for (const Ref<SceneObject>& target : targets) QueueTarget(*target);
    additionalCamera->Render();
    additionalCamera->settings.target = nullptr;

    PropertyBlock block;
    // Borrowed for this one draw.
    block.SetTexture("_SceneTex", {std::shared_ptr<void>(), &source});
    block.SetColor("_Color", outlineColor);
    block.SetInt("_Width", outlineWidth);
    block.SetInt("_Iterations", iterations);
    block.SetFloat("_Gradient", gradient);
    Blit(*tempRT, destination, *targetMaterial, {.block = &block});
}

void DrawOutline4::QueueTarget(SceneObject& target) {
    for (const Ref<MeshRenderer>& part : target.GetComponentsInChildren<MeshRenderer>()) {
        if (!part->GetMesh() || !OwnCamera().Sees(part->Object().Layer())) continue;
        QueueDraw({.mesh = part->GetMesh(),
                   .material = OccupiedMaterial(),
                   .models = {part->Object().LocalToWorld()},
                   .layer = kPostEffectLayer,
                   .camera = additionalCamera});
    }
}

}  // namespace atlas
