#include "body/effects/image_effect.h"

#include "body/effects/show_selected.h"
#include "engine/scene/resources.h"

namespace atlas {

const std::shared_ptr<Material>& ImageEffect::MadeOnce(std::shared_ptr<Material>& material,
                                                       const std::shared_ptr<Shader>& shader) {
    if (!material && shader) material = std::make_shared<Material>(shader);
    return material;
}

void ImageEffect::OnEnable() {
    OwnCamera().AddImageEffect({this, &ImageEffect::OnRenderImage});
}

void ImageEffect::OnDisable() {
    if (const auto camera = GetComponent<Camera>()) {
        camera->RemoveImageEffect({this, &ImageEffect::OnRenderImage});
    }
}

void DropWinRender::Start() {
    m_dropMaterial = Resources::Require<Material>(kMaterialPath);
}

void DropWinRender::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    m_dropMaterial ? Blit(source, destination, *m_dropMaterial) : Blit(source, destination);
}

void RegisterEffectResources() {
    Resources::Register<Material>(DropWinRender::kMaterialPath,
                                  [] { return Material::Create("effects/raindrops"); });
    const auto rim_light = [](const std::string& name, const std::string& defines) {
        Resources::Register<Shader>("shaders/" + name, [=] {
            return std::make_shared<Shader>(name, defines + "#include \"effects/rim_light\"\n");
        });
    };
    rim_light(ShowSelected::kShader, "");
    rim_light(ShowSelectedBump::kShader, "#define BUMP\n");
}

}  // namespace atlas
