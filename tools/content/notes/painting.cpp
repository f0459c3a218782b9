#include "content/notes/painting.h"

#include "content/raster.h"

namespace atlas::content {

void Painting::Bake(PointState& dab, const Picture& brush) {
    const Mat4 view = glm::inverse(Compose(dab.point + kProjectorLift * dab.normal,
                                           ProjectorRotation(dab.normal, dab.angle), Vec3(1)));
    const Mat4 to_projector = ProjectorProjection(dab.size, kProjectorNear, kProjectorFar) * view;
    const PaintSurface::Patch patch = m_surface.Within(to_projector);
    const int side = BrushSideFor(brush, patch.pixels_across);
    Picture& reduced = m_reduced[{dab.brush, side}];
    // Kept straight, as `Picture::Sample` takes a picture to be; its samples are premultiplied
    // below, so that they are those of the bake's premultiplied texture.
    if (reduced.Empty()) reduced = Straightened(ReducedBrush(brush, side));

    const MeshData& mesh = *m_surface.Data();
    float nearest = kInfinity;
    for (std::size_t i = 0; i < patch.indices.size(); i += 3) {
        const std::uint32_t* corner = &patch.indices[i];
        const auto place = [&](int k) { return mesh.uvs[corner[k]] * float(kPaintSide); };
        Rasterise(place(0), place(1), place(2), IVec2(kPaintSide), [&](int x, int y, Vec3 w) {
            const auto at = [&](const std::vector<Vec3>& values) {
                return values[corner[0]] * w.x + values[corner[1]] * w.y + values[corner[2]] * w.z;
            };
            const Vec3 decal = TransformPoint(to_projector, at(mesh.positions));
            const Vec3 margin = 1.0f - glm::abs(decal);
            if (std::min(margin.x, margin.y) < 0) return;
            const float facing = TransformVector(view, at(mesh.normals)).z;
            const float cover = Clamp01(8 * std::min(margin.z, facing)) * dab.color.a;
            const Color texel = reduced.Sample(0.5f + Vec2(-0.5f, 0.5f) * Vec2(decal));
            const Color ink =
                Color(Vec3(texel) * texel.a, texel.a) * WithAlpha(dab.color, 1) * cover;
            m_paint.At(x, y) = Pixel::From(ink + m_paint.At(x, y).ToColor() * (1 - ink.a));

            if (const float off = Distance(at(mesh.positions), dab.point); off < nearest) {
                nearest = off;
                dab.x = x;
                dab.y = kPaintSide - 1 - y;
            }
        });
    }
}

}  // namespace atlas::content
