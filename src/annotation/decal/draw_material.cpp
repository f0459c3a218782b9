/*
 * Offers two ways to paint. DecalDrawMaterial passes each dab to its projector, which bakes it
 * onto the target object, while the texture-space kinds only prepare a shader material for others
 * to draw with. The creator makes just the latter, since it is given neither the projector nor the
 * object that a decal needs.
 */
#include "annotation/decal/draw_material.h"

#include "annotation/hub/comment_factory.h"

namespace atlas {

std::shared_ptr<IDrawTextureMaterial> IDrawTextureMaterial::Creator::Create(
    BrushMaterialType type) {
    if (type == BrushMaterialType::Erase) return std::make_shared<BrushMaterialEraser>();
    if (type == BrushMaterialType::Rotate) return std::make_shared<BrushMaterialRotate>();
    return nullptr;
}

DecalDrawMaterial::DecalDrawMaterial(engine::Ref<IDecalProjector> own_projector,
                                     std::shared_ptr<engine::Material> mat,
                                     engine::Ref<engine::SceneObject> obj, BrushMaterialType type)
    : projector(std::move(own_projector)), targetObj(std::move(obj)), material_type(type) {
    // The projector must not be null here; the later checks are for the time after Destroy.
    projector->SetMaterial(std::move(mat));
}

// The target is dropped whatever texture is passed. Draw sets it again for each dab, so between a
// change and the next dab the projector does not hold on to the old texture.
void DecalDrawMaterial::Refresh(const std::shared_ptr<engine::RenderTexture>&) {
    if (projector) projector->SetResultRT(nullptr);
}

void DecalDrawMaterial::Draw(const std::shared_ptr<engine::RenderTexture>& render_texture,
                             const std::shared_ptr<engine::Texture>& brush,
                             engine::Vec3 collider_point, engine::Vec3 normal, float brush_size,
                             engine::Color color, float angle) {
    if (!projector || !targetObj) return;
    // These setters only store values and mark changes; ProjectAt does the baking, so it has to
    // come last.
    projector->SetResultRT(render_texture);
    projector->Set(brush, brush_size, color);
    projector->ProjectTransform(collider_point, normal, angle);
    projector->ProjectAt(*targetObj);
}

std::optional<std::span<const std::uint32_t>> DecalDrawMaterial::Reached() const {
    // An empty list says that no triangle was painted, whereas no value would say that the
    // triangles are not known.
    if (!projector) return std::span<const std::uint32_t>();
    return projector->Reached();
}

// A second call does nothing, and later dabs are ignored.
void DecalDrawMaterial::Destroy() {
    if (projector) projector->Destroy();
    projector = nullptr;
}

void TextureSpaceMaterial::Draw(int, int, float, engine::Color,
                                const std::shared_ptr<engine::Texture>&) {
    // Throws, so that a caller who should have used GetMaterial notices at once and does not
    // silently lose paint.
    throw std::logic_error("a texture-space material does not draw stamps itself");
}

void TextureSpaceMaterial::Draw(const std::shared_ptr<engine::RenderTexture>&,
                                const std::shared_ptr<engine::Texture>&, engine::Vec3, engine::Vec3,
                                float, engine::Color, float) {
    throw std::logic_error("a texture-space material cannot project a dab");
}

BrushMaterialRotate::BrushMaterialRotate() : TextureSpaceMaterial(Hub().GetDrawTextureMaterial()) {}

// Each call writes into the same material and returns it, so use the result before asking for
// another tint or angle. The brush size has no effect.
std::shared_ptr<engine::Material> BrushMaterialRotate::GetMaterial(float angle, engine::Color color,
                                                                   float) {
    m_mat->SetColor("_Color0", color);
    m_mat->SetFloat("_RotateAngle", angle);
    return m_mat;
}

BrushMaterialEraser::BrushMaterialEraser() : TextureSpaceMaterial(Hub().GetEraseMaterial()) {}

}  // namespace atlas
