/*
 * Turns an organ's sculpture into a triangle mesh with normals, light, material slots and a
 * painted picture. Bake fills one BakedOrgan in a fixed order, as later stages read earlier ones:
 * the light needs the normals, the unwrap needs the picture's size, and the painting needs the
 * unwrap. Light and colour are sampled from the sculpture itself, not from the mesh.
 */
#include "content/organs/bake.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace atlas::content::organs {
namespace {

using glm::ivec2;
using glm::uvec3;
using glm::vec2;
using glm::vec3;

constexpr float kTexelsPerGrain = 2;
constexpr int kPictureStep = 128, kSmallestPicture = 384, kLargestPicture = 1024;
constexpr float kPaddingTexels = 5;
/// The share of its square that an unwrap is expected to cover.
constexpr float kFill = 0.5f;

/// A point lies in a fold if going out along its normal does not get it away from the surface.
float Light(const Shape& shape, vec3 point, vec3 normal, float grain) {
    // Each reach hides up to a third, so the light stays between 0.4 and 1. With a grain of 0.2
    // the reaches are 0.4, 1 and 1.8, the last cut to 1.6; a distance of half the reach at all
    // three gives 0.7.
    float hidden = 0;
    for (const float reach : {2 * grain, 5 * grain, 9 * grain}) {
        const float capped = std::min(reach, 1.6f);
        hidden += std::clamp(1 - shape.Distance(point + normal * capped) / capped, 0.0f, 1.0f) / 3;
    }
    return 1 - 0.6f * hidden;
}

int PictureSize(const Tessellation& surface, float grain) {
    float area = 0;
    for (const uvec3& t : surface.triangles) area += glm::length(surface.AreaNormal(t));
    // A summed area of 2000 at grain 0.2 wants about 632 texels, which is rounded to 5 steps, or
    // 640. Both limits are whole steps too, so the size is a multiple of 128.
    const float wanted = std::sqrt(area / kFill) * kTexelsPerGrain / grain;
    return std::clamp(int(std::round(wanted / kPictureStep)) * kPictureStep, kSmallestPicture,
                      kLargestPicture);
}

/// Gives each empty texel the colour of the nearest filled one, so that filtering shows no seam.
void Spread(BakedOrgan& baked, std::vector<bool>& filled) {
    const int size = baked.pictureSize;
    std::vector<ivec2> queue;
    for (int i = 0; i < size * size; ++i) {
        if (filled[i]) queue.emplace_back(i % size, i / size);
    }
    // The queue grows as it is walked, so colour spreads in rings from all painted texels at once.
    // At a border the clamp yields the texel itself, which is already filled.
    for (size_t next = 0; next < queue.size(); ++next) {
        const ivec2 from = queue[next];
        for (const ivec2& step : {ivec2(1, 0), ivec2(-1, 0), ivec2(0, 1), ivec2(0, -1)}) {
            const ivec2 to = glm::clamp(from + step, 0, size - 1);
            if (filled[to.y * size + to.x]) continue;
            filled[to.y * size + to.x] = true;
            baked.picture[to.y * size + to.x] = baked.picture[from.y * size + from.x];
            queue.push_back(to);
        }
    }
}

void PaintPicture(BakedOrgan& baked, const Sculpture& sculpture) {
    const int size = baked.pictureSize;
    baked.picture.resize(size_t(size) * size);
    std::vector<bool> filled(baked.picture.size());
    for (const uvec3& t : baked.unwrap.triangles) {
        vec2 uv[3];
        glm::mat3 corners;
        for (int k = 0; k < 3; ++k) {
            uv[k] = baked.unwrap.vertices[t[k]].uv * float(size);
            corners[k] = baked.surface.points[baked.unwrap.vertices[t[k]].point];
        }
        const ivec2 low = glm::min(glm::min(uv[0], uv[1]), uv[2]);
        const ivec2 high = glm::max(glm::max(uv[0], uv[1]), uv[2]);
        const vec3 sides{glm::distance(uv[1], uv[2]), glm::distance(uv[2], uv[0]),
                         glm::distance(uv[0], uv[1])};
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 at = vec2(x, y) + 0.5f;
                vec3 weights{Turn(uv[1], uv[2], at), Turn(uv[2], uv[0], at),
                             Turn(uv[0], uv[1], at)};
                // Texels that a triangle only grazes are painted too, or a tiny patch would get
                // none.
                const vec3 inset = weights / sides;
                // An empty texel accepts a centre slightly outside the triangle, a filled one only
                // a centre within it. A grazing triangle thus never paints over a colour already
                // there.
                if (std::min({inset.x, inset.y, inset.z}) < (filled[y * size + x] ? 0 : -0.75f))
                    continue;
                // Lifting negative weights moves the sample onto the triangle and keeps the sum
                // above zero: -1, 3, 2 becomes almost 0, 0.6, 0.4.
                weights = glm::max(weights, 1e-9f);
                baked.picture[y * size + x] =
                    sculpture.At(corners * weights / (weights.x + weights.y + weights.z)).colour;
                filled[y * size + x] = true;
            }
        }
    }
    Spread(baked, filled);
}

}  // namespace

BakedOrgan Bake(const Organ& organ) {
    const Sculpture& sculpture = organ.sculpture;
    BakedOrgan baked;
    if (!sculpture.Empty()) baked.surface = Tessellate(sculpture, organ.grain, organ.triangles);
    if (baked.surface.triangles.empty()) {
        throw std::runtime_error(organ.where + ": nothing is left of " + organ.name);
    }
    const std::vector<vec3>& points = baked.surface.points;
    baked.normals = SmoothNormals(baked.surface, sculpture, organ.grain);
    for (size_t i = 0; i < points.size(); ++i) {
        baked.light.push_back(Light(sculpture, points[i], baked.normals[i], organ.grain));
    }
    for (const uvec3& t : baked.surface.triangles) {
        baked.slots.push_back(sculpture.At((points[t.x] + points[t.y] + points[t.z]) / 3.0f).slot);
    }
    baked.pictureSize = PictureSize(baked.surface, organ.grain);
    // Padding is a share of the picture, so the size comes first: 5 texels of 640 are about
    // 0.0078.
    baked.unwrap = UnwrapSurface(baked.surface, kPaddingTexels / float(baked.pictureSize));
    PaintPicture(baked, sculpture);
    return baked;
}

}  // namespace atlas::content::organs
