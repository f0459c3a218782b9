/*
 * Makes the parts of a decal bake: projectors from a registered template, materials from named
 * shaders, and the one camera that the projectors share. The camera is created on the first
 * request, which may come from the first projector, and is handed out again after that.
 */
#include "annotation/decal/decal_factory.h"

#include "engine/scene/resources.h"
#include "records/dab.h"

namespace atlas {
namespace {

constexpr char kProjectorTemplate[] = "Decal/prefab/Projector";

}  // namespace

engine::Static<DecalFactory> DecalFactory::ginstance;

DecalFactory::DecalFactory() {
    engine::Templates::Register(kProjectorTemplate,
                                [](engine::SceneObject& root) { root.AddComponent<Projector>(); });
}

engine::Ref<IDecalProjector> DecalFactory::GetDecalProjector() {
    const auto projector =
        engine::Templates::Instantiate(kProjectorTemplate).GetComponent<Projector>();
    engine::LogError("GetDecalProjector");
    projector->bakeCamera = GetResultBakeCamera();
    // ProjectAt multiplies this by the brush size, so with 1 the brush size alone sets the edge:
    // 0.2 stays 0.2.
    projector->size = 1;
    projector->nearClip = kProjectorNear;
    projector->farClip = kProjectorFar;
    return projector;
}

engine::Ref<engine::Camera> DecalFactory::GetResultBakeCamera() {
    if (gbake_camera) return gbake_camera;
    engine::SceneObject& object = engine::SceneObject::Create("BakeCameraDynamic");
    // Switched off before the camera is added, as the projector only reads its matrices and draws
    // by itself.
    object.SetActive(false);
    object.SetLayer(CAM_LAYER);
    // With a size of 1024 the centre is at 512, 512 and the half height is 512, so the view spans
    // 0 to 1024 on a square target.
    object.SetPosition({CAM_Size / 2, CAM_Size / 2, -1});
    gbake_camera = object.AddComponent<engine::Camera>(
        engine::CameraSettings{.orthographic = true,
                               .orthographic_size = CAM_Size / 2,
                               .near_clip = 0.3f,
                               .far_clip = 1000,
                               .depth = CAM_DEPTH,
                               .culling_mask = 0,
                               .clear = engine::ClearMode::Nothing});
    return gbake_camera;
}

// A projector leaves its matrices and colour in its material and renews them only on a change, so
// two projectors sharing one would draw with each other's values.
std::shared_ptr<engine::Material> DecalFactory::GetUV4EraseMaterial() {
    return engine::Material::Create("Unlit/projectHandeUV4Erase");
}

std::shared_ptr<engine::Material> DecalFactory::GetUV4BakeMaterial() {
    return engine::Material::Create("Unlit/projectHandeUV4");
}

std::shared_ptr<engine::Material> DecalFactory::GetEraseMaterial() {
    return engine::Material::Create("Unlit/projectHande2Erase");
}

std::shared_ptr<engine::Material> DecalFactory::GetBakeMaterial() {
    return engine::Material::Create("Unlit/projectHande2");
}

}  // namespace atlas
