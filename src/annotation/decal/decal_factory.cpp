#include "annotation/decal/decal_factory.h"

#include "engine/scene/resources.h"
#include "records/dab.h"

namespace atlas {
namespace {

constexpr char kProjectorTemplate[] = "Decal/prefab/Projector";

}  // namespace

Static<DecalFactory> DecalFactory::ginstance;

DecalFactory::DecalFactory() {
    Templates::Register(kProjectorTemplate,
                        [](SceneObject& root) { root.AddComponent<Projector>(); });
}

Ref<IDecalProjector> DecalFactory::GetDecalProjector() {
    const auto projector = Templates::Instantiate(kProjectorTemplate).GetComponent<Projector>();
    LogError("GetDecalProjector");
    projector->bakeCamera = GetResultBakeCamera();
    projector->size = 1;
    projector->nearClip = kProjectorNear;
    projector->farClip = kProjectorFar;
    return projector;
}

Ref<Camera> DecalFactory::GetResultBakeCamera() {
    if (gbake_camera) return gbake_camera;
    SceneObject& object = SceneObject::Create("BakeCameraDynamic");
    object.SetActive(false);
    object.SetLayer(CAM_LAYER);
    object.SetPosition({CAM_Size / 2, CAM_Size / 2, -1});
    gbake_camera = object.AddComponent<Camera>(CameraSettings{.orthographic = true,
                                                              .orthographic_size = CAM_Size / 2,
                                                              .near_clip = 0.3f,
                                                              .far_clip = 1000,
                                                              .depth = CAM_DEPTH,
                                                              .culling_mask = 0,
                                                              .clear = ClearMode::Nothing});
    return gbake_camera;
}

std::shared_ptr<Material> DecalFactory::GetUV4EraseMaterial() {
    return Material::Create("Unlit/projectHandeUV4Erase");
}

std::shared_ptr<Material> DecalFactory::GetUV4BakeMaterial() {
    return Material::Create("Unlit/projectHandeUV4");
}

std::shared_ptr<Material> DecalFactory::GetEraseMaterial() {
    return Material::Create("Unlit/projectHande2Erase");
}

std::shared_ptr<Material> DecalFactory::GetBakeMaterial() {
    return Material::Create("Unlit/projectHande2");
}

}  // namespace atlas
