/*
 * Changes what is drawn from the engine's own callbacks. The image effects get the camera's
 * picture and a destination to fill: one copies it across after saving the early ones, the other
 * writes nothing there. The other components act on a material, a ribbon or their own object. In
 * the ribbon's case Start has to come before Update, which scales the widths that Start read.
 */
#include "workbench/shell/trial_rendering.h"

#include "engine/core/clock.h"
#include "engine/core/system/files.h"
#include "engine/media/picture.h"
#include "engine/render/draw_pass.h"
#include "engine/render/renderer.h"

namespace atlas::workbench {
namespace {

constexpr int kCaptures = 16;
constexpr float kDegreesPerSecond = 5;

}  // namespace

bool bakePng::SaveRenderTextureToPNG(const engine::RenderTexture& rt, const std::string& contents,
                                     const std::string& pngName) const {
    const engine::Path folder = engine::JoinInside(engine::Folders::Current().data, contents);
    engine::WritePng(folder / (pngName + ".png"), rt.ToPicture());
    return true;
}

void bakePng::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (count < kCaptures) {
        SaveRenderTextureToPNG(source, "content2", Object().Name() + std::to_string(count));
        ++count;
    }
    engine::Blit(source, destination);
}

void test::OnRenderImage(engine::RenderTexture&, engine::RenderTexture&) {
    engine::LogInfo("test.OnRenderImage");
}

void multiCompile::OnEnable() {
    if (mat) mat->SetKeyword("DB_ON", true);
}

void multiCompile::OnDisable() {
    if (mat) mat->SetKeyword("DB_ON", false);
}

void transparent::SetMaterialsColor(float Transpa) {
    const std::shared_ptr<engine::Material> material =
        GetComponent<engine::Renderer>()->SharedMaterial();
    engine::Color color = material->MainColor();
    color.a = Transpa;
    material->SetMainColor(color);
}

void line::Start() {
    lineRenderer = GetComponent<engine::RibbonRenderer>();
    // Keeps the unscaled widths at both ends, so that Update scales from these and not from its
    // last result: a multiplier of 2 and then 3 gives three times the first width, not six.
    for (const float t : {0.0f, 1.0f}) m_widths.push_back({t, lineRenderer->WidthAt(t)});
}

void line::Update() {
    if (widthMultiplier == m_applied) return;
    lineRenderer->SetWidthCurve(m_widths, widthMultiplier);
    m_applied = widthMultiplier;
}

void rotate::Update() {
    // Scaled by the frame's time, so the speed does not hang on the frame rate: a frame of 0.02
    // seconds turns it by 0.1 degrees.
    Object().Rotate(engine::Euler(0, 0, kDegreesPerSecond * engine::Clock::Delta()));
}

}  // namespace atlas::workbench
