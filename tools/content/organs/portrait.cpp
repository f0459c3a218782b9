#include "content/organs/portrait.h"

#include <algorithm>

namespace atlas::content::organs {
namespace {

constexpr int kSide = 160, kOversampling = 3, kCanvas = kSide * kOversampling;
/// Of the square's side.
constexpr float kFill = 0.94f;

Color Shade(Color albedo, Vec3 normal) {
    const Vec3 key = glm::normalize(Vec3(-0.48f, 0.56f, -0.675f)), to_eye(0, 0, -1);
    const float light = 0.42f + 0.72f * std::max(glm::dot(normal, key), 0.0f);
    const float aligned = std::max(glm::dot(normal, glm::normalize(key + to_eye)), 0.0f);
    return {glm::min(Vec3(albedo) * light + 0.16f * std::pow(aligned, 36.0f), 1.0f), 1};
}

float Area(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// A picture with depths, seen along +Z without perspective.
class Easel {
public:
    explicit Easel(const Bounds& view)
        : m_centre(view.Center()),
          m_scale(kFill * kCanvas / std::max(view.Size().x, view.Size().y)) {}

    void Draw(const Sitter& sitter, std::size_t first_index) {
        const MeshData& mesh = *sitter.mesh;
        const std::uint32_t* corner = &mesh.indices[first_index];
        const auto place = [&](int i) {
            return Vec2(mesh.positions[corner[i]] - m_centre) * m_scale + kCanvas / 2.0f;
        };
        const Vec2 a = place(0), b = place(1), c = place(2);
        const float area = Area(a, b, c);
        if (area == 0) return;

        const IVec2 low(glm::min(a, glm::min(b, c))), high(glm::max(a, glm::max(b, c)));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                const Vec3 w = Vec3(Area(p, b, c), Area(a, p, c), Area(a, b, p)) / area;
                if (std::min({w.x, w.y, w.z}) < 0) continue;
                const auto at = [&](const auto& values) {
                    return values[corner[0]] * w.x + values[corner[1]] * w.y +
                           values[corner[2]] * w.z;
                };
                float& depth = m_depths[y * kCanvas + x];
                if (at(mesh.positions).z >= depth) continue;
                depth = at(mesh.positions).z;
                const Color albedo = sitter.colours.Sample(at(mesh.uvs)) * at(mesh.colors);
                picture.At(x, y) = Pixel::From(Shade(albedo, glm::normalize(at(mesh.normals))));
            }
        }
    }

    Picture picture{kCanvas, kCanvas};

private:
    Vec3 m_centre;
    float m_scale;
    std::vector<float> m_depths = std::vector<float>(kCanvas * kCanvas, kInfinity);
};

}  // namespace

Picture Portrait(const std::vector<Sitter>& sitters) {
    MeshData all;
    for (const Sitter& sitter : sitters) {
        std::ranges::copy(sitter.mesh->positions, std::back_inserter(all.positions));
    }
    Easel easel(all.ComputeBounds());
    for (const Sitter& sitter : sitters) {
        for (std::size_t i = 0; i < sitter.mesh->indices.size(); i += 3) easel.Draw(sitter, i);
    }
    return Resized(easel.picture, kSide, kSide);
}

Picture Muted(Picture portrait) {
    for (Pixel& pixel : portrait.pixels) {
        const Color colour = pixel.ToColor();
        const Vec3 grey(glm::dot(Vec3(colour), Vec3(0.36f, 0.5f, 0.14f)));
        pixel = Pixel::From({glm::mix(grey, Vec3(colour), 0.55f) * 0.88f, colour.a});
    }
    return portrait;
}

}  // namespace atlas::content::organs
