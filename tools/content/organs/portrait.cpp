/*
 * Draws textured meshes into a picture on the processor. Portrait frames the sitters in a square
 * view and hands over to Likeness, which rasterises their triangles on one Easel at three times
 * the wanted size and then scales the result down. The Easel holds a depth for each pixel, so the
 * order of sitters and triangles matters only where depths are equal. Muted works on a finished
 * picture and needs none of this.
 */
#include "content/organs/portrait.h"

#include <algorithm>

#include "content/raster.h"

namespace atlas::content::organs {
namespace {

constexpr int kOversampling = 3;
/// Of the square's side.
constexpr float kFill = 0.94f;

// A surface turned from the light keeps 0.42 of its albedo, and one facing it gets 1.14, clipped
// at 1. The highlight uses the half-way vector between light and eye. Alpha is 1, so covered
// pixels are opaque.
engine::Color Shade(engine::Color albedo, engine::Vec3 normal) {
    const engine::Vec3 key = glm::normalize(engine::Vec3(-0.48f, 0.56f, -0.675f)), to_eye(0, 0, -1);
    const float light = 0.42f + 0.72f * std::max(glm::dot(normal, key), 0.0f);
    const float aligned = std::max(glm::dot(normal, glm::normalize(key + to_eye)), 0.0f);
    return {glm::min(engine::Vec3(albedo) * light + 0.16f * std::pow(aligned, 36.0f), 1.0f), 1};
}

/// A picture with depths, seen along +Z without perspective.
class Easel {
public:
    Easel(const engine::Rect& view, engine::IVec2 size)
        : picture(size.x, size.y),
          m_view(view),
          m_depths(picture.pixels.size(), engine::kInfinity) {}

    void Draw(const Sitter& sitter, std::size_t first_index) {
        const engine::MeshData& mesh = *sitter.mesh;
        const std::uint32_t* corner = &mesh.indices[first_index];
        const engine::IVec2 size(picture.width, picture.height);
        const auto place = [&](int i) {
            return (engine::Vec2(mesh.positions[corner[i]]) - m_view.Min()) / m_view.Size() *
                   engine::Vec2(size);
        };
        Rasterise(place(0), place(1), place(2), size, [&](int x, int y, engine::Vec3 w) {
            const auto at = [&](const auto& values) {
                return values[corner[0]] * w.x + values[corner[1]] * w.y + values[corner[2]] * w.z;
            };
            float& depth = m_depths[y * size.x + x];
            // Depth grows away from the viewer. On a tie the triangle drawn first stays.
            if (at(mesh.positions).z >= depth) return;
            depth = at(mesh.positions).z;
            engine::Color albedo = sitter.colours.Sample(at(mesh.uvs)) * at(mesh.colors);
            // Paint is mixed in after the vertex colours, so their darkening does not show through
            // opaque paint.
            if (!sitter.paint.Empty()) {
                const engine::Color paint = sitter.paint.Sample(at(mesh.uvs));
                albedo = engine::Lerp(albedo, paint, paint.a);
            }
            picture.At(x, y) = engine::Pixel::From(Shade(albedo, glm::normalize(at(mesh.normals))));
        });
    }

    engine::Picture picture;

private:
    engine::Rect m_view;
    std::vector<float> m_depths;
};

}  // namespace

engine::Picture Likeness(const std::vector<Sitter>& sitters, const engine::Rect& view,
                         engine::IVec2 size) {
    Easel easel(view, size * kOversampling);
    for (const Sitter& sitter : sitters) {
        for (std::size_t i = 0; i < sitter.mesh->indices.size(); i += 3) easel.Draw(sitter, i);
    }
    return engine::Resized(easel.picture, size.x, size.y);
}

engine::Picture Portrait(const std::vector<Sitter>& sitters, int side) {
    engine::Bounds all;
    for (const Sitter& sitter : sitters) all.Enclose(sitter.mesh->ComputeBounds());
    // Only width and height count. An extent of 9.4 gives a side of 10, which leaves 3% free at
    // either edge.
    const engine::Vec2 centre = all.Center(),
                       half(std::max(all.Size().x, all.Size().y) / kFill / 2);
    return Likeness(sitters, engine::Rect::FromCorners(centre - half, centre + half),
                    engine::IVec2(side));
}

engine::Picture Muted(engine::Picture portrait) {
    for (engine::Pixel& pixel : portrait.pixels) {
        const engine::Color colour = pixel.ToColor();
        // The weights add up to 1, so a grey pixel changes only by the factor 0.88.
        const engine::Vec3 grey(glm::dot(engine::Vec3(colour), engine::Vec3(0.36f, 0.5f, 0.14f)));
        pixel =
            engine::Pixel::From({glm::mix(grey, engine::Vec3(colour), 0.55f) * 0.88f, colour.a});
    }
    return portrait;
}

}  // namespace atlas::content::organs
