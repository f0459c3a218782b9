/*
 * Hooks an effect into its camera's list when it is enabled and takes it out again when it is
 * disabled; in between, the camera calls OnRenderImage with the picture. It also makes effect
 * materials on first use and registers the factories for the resources that the effects look up by
 * path.
 */
#include "body/effects/image_effect.h"

#include "body/effects/show_selected.h"
#include "engine/scene/resources.h"

namespace atlas {

const std::shared_ptr<engine::Material>& ImageEffect::MadeOnce(
    std::shared_ptr<engine::Material>& material, const std::shared_ptr<engine::Shader>& shader) {
    // A material that exists is kept, so another shader assigned later has no effect until the
    // caller clears its pointer.
    if (!material && shader) material = std::make_shared<engine::Material>(shader);
    return material;
}

void ImageEffect::OnEnable() {
    OwnCamera().AddImageEffect({this, &ImageEffect::OnRenderImage});
}

void ImageEffect::OnDisable() {
    // The camera may be gone by now, so this does not go through OwnCamera, which dereferences
    // unchecked.
    if (const auto camera = GetComponent<engine::Camera>()) {
        camera->RemoveImageEffect({this, &ImageEffect::OnRenderImage});
    }
}

void DropWinRender::Start() {
    m_dropMaterial = engine::Resources::Require<engine::Material>(kMaterialPath);
}

void DropWinRender::OnRenderImage(engine::RenderTexture& source,
                                  engine::RenderTexture& destination) {
    m_dropMaterial ? engine::Blit(source, destination, *m_dropMaterial)
                   : engine::Blit(source, destination);
}

void RegisterEffectResources() {
    engine::Resources::Register<engine::Material>(
        DropWinRender::kMaterialPath, [] { return engine::Material::Create("effects/raindrops"); });
    const auto rim_light = [](const std::string& name, const std::string& defines) {
        engine::Resources::Register<engine::Shader>("shaders/" + name, [=] {
            // The factory may run after this function has returned, hence the captured copies of
            // both strings. "Hidden/RimLightSpce" is registered as "shaders/Hidden/RimLightSpce".
            // The defines stand before the include so that the shared source sees them.
            return std::make_shared<engine::Shader>(name,
                                                    defines + "#include \"effects/rim_light\"\n");
        });
    };
    rim_light(ShowSelected::kShader, "");
    rim_light(ShowSelectedBump::kShader, "#define BUMP\n");
}

}  // namespace atlas
