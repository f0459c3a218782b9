#pragma once

#include <optional>

#include "annotation/decal/projector.h"
#include "records/records.h"

namespace atlas {

/// Puts a dab into a paint texture.
class IDrawTextureMaterial {
public:
    struct Creator {
        /// The texture-space material of `Rotate` or `Erase`; null for the other types.
        static std::shared_ptr<IDrawTextureMaterial> Create(BrushMaterialType type);
    };

    virtual ~IDrawTextureMaterial() = default;

    virtual BrushMaterialType MaterialType() const = 0;
    /// The owner's texture has changed or, for null, is gone.
    virtual void Refresh(const std::shared_ptr<engine::RenderTexture>& rt) = 0;
    /// A stamp at a pixel.
    virtual void Draw(int x, int y, float brush_size, engine::Color color,
                      const std::shared_ptr<engine::Texture>& brush) = 0;
    /// A dab at a point of the surface.
    virtual void Draw(const std::shared_ptr<engine::RenderTexture>& render_texture,
                      const std::shared_ptr<engine::Texture>& brush, engine::Vec3 collider_point,
                      engine::Vec3 normal, float brush_size, engine::Color color, float angle) = 0;
    /// The triangles of the object's mesh, by their place in its list, that the last dab may have
    /// painted; none when that is not known.
    virtual std::optional<std::span<const std::uint32_t>> Reached() const { return std::nullopt; }
};

/// Bakes dabs on one object through a projector of its own. It draws no stamps at pixels, and
/// nothing at all once its projector or its object is gone.
class DecalDrawMaterial : public IDrawTextureMaterial {
public:
    DecalDrawMaterial(engine::Ref<IDecalProjector> own_projector,
                      std::shared_ptr<engine::Material> mat, engine::Ref<engine::SceneObject> obj,
                      BrushMaterialType type);

    BrushMaterialType MaterialType() const override { return material_type; }
    void Refresh(const std::shared_ptr<engine::RenderTexture>& rt) override;
    void Draw(int, int, float, engine::Color, const std::shared_ptr<engine::Texture>&) override {}
    void Draw(const std::shared_ptr<engine::RenderTexture>& render_texture,
              const std::shared_ptr<engine::Texture>& brush, engine::Vec3 collider_point,
              engine::Vec3 normal, float brush_size, engine::Color color, float angle) override;
    std::optional<std::span<const std::uint32_t>> Reached() const override;
    void Destroy();

private:
    engine::Ref<IDecalProjector> projector;
    engine::Ref<engine::SceneObject> targetObj;
    BrushMaterialType material_type;
};

/// Only hands out a material for drawing in texture space: both `Draw`s throw `std::logic_error`.
class TextureSpaceMaterial : public IDrawTextureMaterial {
public:
    virtual std::shared_ptr<engine::Material> GetMaterial(float angle, engine::Color color,
                                                          float brush_size) = 0;

    void Refresh(const std::shared_ptr<engine::RenderTexture>&) override {}
    void Draw(int, int, float, engine::Color, const std::shared_ptr<engine::Texture>&) override;
    void Draw(const std::shared_ptr<engine::RenderTexture>&,
              const std::shared_ptr<engine::Texture>&, engine::Vec3, engine::Vec3, float,
              engine::Color, float) override;

protected:
    explicit TextureSpaceMaterial(std::shared_ptr<engine::Material> mat) : m_mat(std::move(mat)) {}

    std::shared_ptr<engine::Material> m_mat;
};

class BrushMaterialRotate : public TextureSpaceMaterial {
public:
    BrushMaterialRotate();

    BrushMaterialType MaterialType() const override { return BrushMaterialType::Rotate; }
    std::shared_ptr<engine::Material> GetMaterial(float angle, engine::Color color,
                                                  float brush_size) override;
};

class BrushMaterialEraser : public TextureSpaceMaterial {
public:
    BrushMaterialEraser();

    BrushMaterialType MaterialType() const override { return BrushMaterialType::Erase; }
    std::shared_ptr<engine::Material> GetMaterial(float, engine::Color, float) override {
        return m_mat;
    }
};

}  // namespace atlas
