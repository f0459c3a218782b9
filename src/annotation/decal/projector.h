#pragma once

#include <map>
#include <span>

#include "engine/render/camera.h"
#include "records/paint_surface.h"

namespace atlas {

/// Projects a brush picture onto an object, and bakes the result into the object's unwrap.
class IDecalProjector {
public:
    virtual ~IDecalProjector() = default;

    virtual std::shared_ptr<engine::RenderTexture> ResultRT() const = 0;
    virtual void SetResultRT(std::shared_ptr<engine::RenderTexture> rt) = 0;
    virtual void SetMaterial(std::shared_ptr<engine::Material> material) = 0;
    virtual void SetBrush(std::shared_ptr<engine::Texture> brush) = 0;
    /// The edge of the dab's square, in world units.
    virtual float Size() const = 0;
    virtual void SetSize(float size) = 0;
    virtual void Set(std::shared_ptr<engine::Texture> brush, float size, engine::Color color) = 0;
    /// Where the next dab goes; `direction` turns it about the normal, in radians.
    virtual void ProjectTransform(engine::Vec3 point, engine::Vec3 normal, float direction) = 0;
    /// The dab is in the texture when this returns. Without a brush nothing is drawn.
    virtual void ProjectAt(engine::SceneObject& targetObj) = 0;
    /// The triangles of the object's mesh that the last dab may have painted, by their place in its
    /// list.
    virtual std::span<const std::uint32_t> Reached() const = 0;
    virtual void Destroy() = 0;
};

/// A dab reaches from 0.19 above its point to 0.1 below it, and only surfaces that face it.
class Projector : public engine::Component, public IDecalProjector {
public:
    /// Set to 1 on a material that unwraps by the second texture coordinates.
    static constexpr char kSecondUvProperty[] = "_SecondUv";

    engine::Ref<engine::Camera> bakeCamera;
    /// The edge of a dab of size 1.
    float size = 1;
    float nearClip = 0, farClip = 0;

    std::shared_ptr<engine::RenderTexture> ResultRT() const override { return rt; }
    void SetResultRT(std::shared_ptr<engine::RenderTexture> target) override;
    void SetMaterial(std::shared_ptr<engine::Material> material) override;
    void SetBrush(std::shared_ptr<engine::Texture> picture) override;
    float Size() const override { return factor; }
    void SetSize(float edge) override;
    void Set(std::shared_ptr<engine::Texture> picture, float edge, engine::Color tint) override;
    void ProjectTransform(engine::Vec3 point, engine::Vec3 surface_normal, float angle) override;
    void ProjectAt(engine::SceneObject& targetObj) override;
    std::span<const std::uint32_t> Reached() const override { return reached; }
    void Destroy() override;

private:
    void SetMat();
    void DrawWithCb(engine::SceneObject& targetObj);
    std::shared_ptr<engine::Texture> Reduced(float pixels_across);

    std::shared_ptr<engine::Texture> brush;
    std::shared_ptr<engine::Material> decalMat;
    std::shared_ptr<engine::RenderTexture> rt;
    engine::Mat4 projectionMatrix{1};
    float factor = 1;
    engine::Color color = engine::colors::kWhite;
    bool size_change = true, this_transform_change = true, mat_change = true;
    engine::Vec3 pos, normal = engine::kUp;
    float direction = 0;
    std::vector<std::uint32_t> reached;
    /// By brush and side.
    std::map<std::pair<std::shared_ptr<engine::Texture>, int>, std::shared_ptr<engine::Texture>>
        m_reduced;
};

}  // namespace atlas
