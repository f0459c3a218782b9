/*
 * Bakes dabs of a brush into a texture by projecting each onto the mesh. The triangles near a dab
 * are rasterised in texture space, and each pixel is carried back to its place on the surface and
 * from there into the projector's box. Dabs blend over what is already there, so their order
 * matters.
 */
#include "content/notes/painting.h"

#include "content/raster.h"

namespace atlas::content {

void Painting::Bake(PointState& dab, const engine::Picture& brush) {
    const engine::Mat4 view =
        glm::inverse(engine::Compose(dab.point + kProjectorLift * dab.normal,
                                     ProjectorRotation(dab.normal, dab.angle), engine::Vec3(1)));
    const engine::Mat4 to_projector =
        ProjectorProjection(dab.size, kProjectorNear, kProjectorFar) * view;
    const PaintSurface::Patch patch = m_surface.Within(to_projector);
    const int side = BrushSideFor(brush, patch.pixels_across);
    // Reducing a brush is done once per name and side, then shared by later dabs.
    engine::Picture& reduced = m_reduced[{dab.brush, side}];
    // Kept straight, as `Picture::Sample` takes a picture to be; its samples are premultiplied
    // below, so that they are those of the bake's premultiplied texture.
    if (reduced.Empty()) reduced = Straightened(ReducedBrush(brush, side));

    const engine::MeshData& mesh = *m_surface.Data();
    float nearest = engine::kInfinity;
    for (std::size_t i = 0; i < patch.indices.size(); i += 3) {
        const std::uint32_t* corner = &patch.indices[i];
        const auto place = [&](int k) { return mesh.uvs[corner[k]] * float(kPaintSide); };
        Rasterise(
            place(0), place(1), place(2), engine::IVec2(kPaintSide),
            [&](int x, int y, engine::Vec3 w) {
                const auto at = [&](const std::vector<engine::Vec3>& values) {
                    return values[corner[0]] * w.x + values[corner[1]] * w.y +
                           values[corner[2]] * w.z;
                };
                const engine::Vec3 decal = engine::TransformPoint(to_projector, at(mesh.positions));
                const engine::Vec3 margin = 1.0f - glm::abs(decal);
                if (std::min(margin.x, margin.y) < 0) return;
                const float facing = engine::TransformVector(view, at(mesh.normals)).z;
                // Fades the dab towards the ends of the box and on surfaces turning away. Cover is
                // full from 1/8 upwards; a facing of 0.05 gives 0.4, and a negative one gives
                // none.
                const float cover = engine::Clamp01(8 * std::min(margin.z, facing)) * dab.color.a;
                const engine::Color texel =
                    reduced.Sample(0.5f + engine::Vec2(-0.5f, 0.5f) * engine::Vec2(decal));
                const engine::Color ink = engine::Color(engine::Vec3(texel) * texel.a, texel.a) *
                                          engine::WithAlpha(dab.color, 1) * cover;
                // Premultiplied blending: the old paint keeps the share that the ink leaves.
                m_paint.At(x, y) =
                    engine::Pixel::From(ink + m_paint.At(x, y).ToColor() * (1 - ink.a));

                // The dab's pixel is the one whose surface point lies closest to the dab, over all
                // triangles. Its row is counted from the opposite end.
                if (const float off = engine::Distance(at(mesh.positions), dab.point);
                    off < nearest) {
                    nearest = off;
                    dab.x = x;
                    dab.y = kPaintSide - 1 - y;
                }
            });
    }
}

}  // namespace atlas::content
