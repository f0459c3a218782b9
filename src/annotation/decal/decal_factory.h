#pragma once

#include "annotation/decal/projector.h"

namespace atlas {

/// The decal service. Every projector and material is a new one; the camera is shared.
class IDcalFactory : public engine::Tracked {
public:
    /// The caller ends it with `Destroy`.
    virtual engine::Ref<IDecalProjector> GetDecalProjector() = 0;
    /// It never draws: its view is the square onto which the bake lays the unwrap.
    virtual engine::Ref<engine::Camera> GetResultBakeCamera() = 0;
    /// The "UV4" pair unwraps by a mesh's second texture coordinates.
    virtual std::shared_ptr<engine::Material> GetUV4EraseMaterial() = 0;
    virtual std::shared_ptr<engine::Material> GetUV4BakeMaterial() = 0;
    virtual std::shared_ptr<engine::Material> GetEraseMaterial() = 0;
    virtual std::shared_ptr<engine::Material> GetBakeMaterial() = 0;
};

class DecalFactory : public IDcalFactory {
public:
    static constexpr float CAM_DEPTH = 6, CAM_Size = 1024;
    static constexpr int CAM_LAYER = 0;

    static DecalFactory& Instance() { return *ginstance; }
    DecalFactory();

    engine::Ref<IDecalProjector> GetDecalProjector() override;
    engine::Ref<engine::Camera> GetResultBakeCamera() override;
    std::shared_ptr<engine::Material> GetUV4EraseMaterial() override;
    std::shared_ptr<engine::Material> GetUV4BakeMaterial() override;
    std::shared_ptr<engine::Material> GetEraseMaterial() override;
    std::shared_ptr<engine::Material> GetBakeMaterial() override;

private:
    static engine::Static<DecalFactory> ginstance;
    engine::Ref<engine::Camera> gbake_camera;
};

}  // namespace atlas
