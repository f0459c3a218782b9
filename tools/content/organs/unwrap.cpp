#include "content/organs/unwrap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace atlas::content::organs {
namespace {

using glm::uvec3;
using glm::vec2;
using glm::vec3;
using Flat = std::array<vec3, 3>;

/// A triangle is seen along an axis only if it faces it at least this much (a cosine), which bounds
/// how unevenly texels fall.
constexpr float kLeastFacing = 0.5f;
/// Islands of fewer triangles join a neighbouring patch where they can.
constexpr size_t kSmallestIsland = 24;
/// The space that a patch keeps from itself where it spirals over another level, in centimetres.
constexpr float kSpiralGap = 0.2f;

constexpr int kViews = 6;

/// The rows are across, up and towards the viewer, for a view along one of the six half axes.
glm::mat3 ViewFrame(int view) {
    vec3 towards{0}, across{0};
    towards[view / 2] = view % 2 == 0 ? 1 : -1;
    across[(view / 2 + 1) % 3] = 1;
    return glm::transpose(glm::mat3(across, glm::cross(towards, across), towards));
}

struct Patch {
    std::map<unsigned, vec2> uvs;  // by point, in centimetres
    std::vector<size_t> triangles;
    vec2 size{0}, corner{0};
    bool upsideDown = false;

    /// Measured from the corner of the patch's box.
    vec2 Placed(unsigned point) const { return upsideDown ? size - uvs.at(point) : uvs.at(point); }
};

/// Whether two triangles in a view's frame cover each other, or nearly do from different depths.
bool Collide(const Flat& a, const Flat& b) {
    const auto behind = [](const Flat& far, const Flat& near) {
        return std::max({far[0].z, far[1].z, far[2].z}) + 2 * kSpiralGap <
               std::min({near[0].z, near[1].z, near[2].z});
    };
    const float gap = behind(a, b) || behind(b, a) ? kSpiralGap : 0;
    const auto separates = [&](const Flat& sides, const Flat& other) {
        for (int k = 0; k < 3; ++k) {
            const vec2 from = sides[k], to = sides[(k + 1) % 3];
            const float limit = gap > 0 ? -gap * glm::distance(from, to) : 0;
            if (std::ranges::all_of(other, [&](vec2 p) { return Turn(from, to, p) <= limit; }))
                return true;
        }
        return false;
    };
    return !separates(a, b) && !separates(b, a);
}

/// Cuts a surface into patches, each of which is seen whole from one of six sides.
class Peeler {
public:
    explicit Peeler(const Tessellation& surface)
        : m_Surface(surface), m_Faces(surface.triangles.size()) {
        const auto owners = surface.EdgeOwners();
        for (size_t i = 0; i < m_Faces.size(); ++i) {
            const uvec3 t = surface.triangles[i];
            m_Faces[i].normal = glm::normalize(surface.AreaNormal(t));
            for (int k = 0; k < 3; ++k) {
                const auto across = owners.find({t[(k + 1) % 3], t[k]});
                if (across != owners.end()) m_Faces[i].neighbours.push_back(across->second);
            }
        }
        ChooseViews();
        MarkStrays();
    }

    std::vector<Patch> Peel() {
        std::vector<Patch> patches;
        for (const bool strays : {false, true}) {
            for (size_t seed = 0; seed < m_Faces.size(); ++seed) {
                if (!m_Faces[seed].taken && m_Faces[seed].stray == strays)
                    patches.push_back(Grow(seed));
            }
        }
        return patches;
    }

private:
    struct Face {
        vec3 normal;
        std::vector<size_t> neighbours;
        int view = -1;
        bool stray = false, taken = false;

        float Facing(int side) const {
            return side % 2 == 0 ? normal[side / 2] : -normal[side / 2];
        }
    };

    /// Each triangle takes the view it faces best, and then leans to its neighbours' choice, which
    /// straightens the seams.
    void ChooseViews() {
        for (const float loyalty : {0.0f, 0.3f, 0.3f, 0.3f}) {
            for (Face& face : m_Faces) {
                float best = 0;
                for (int view = 0; view < kViews; ++view) {
                    if (face.Facing(view) < kLeastFacing) continue;
                    float score = face.Facing(view);
                    for (const size_t next : face.neighbours)
                        score += m_Faces[next].view == view ? loyalty : 0;
                    if (score > best) best = score, face.view = view;
                }
            }
        }
    }

    /// The triangles that can be reached from `seed` through those that `accept` lets in.
    template <class Accept>
    std::vector<size_t> Flood(size_t seed, Accept accept) {
        std::vector<size_t> reached;
        const auto offer = [&](size_t i) {
            if (m_Faces[i].taken || !accept(i)) return;
            m_Faces[i].taken = true;
            reached.push_back(i);
        };
        offer(seed);
        for (size_t i = 0; i < reached.size(); ++i) {
            for (const size_t next : m_Faces[reached[i]].neighbours) offer(next);
        }
        return reached;
    }

    void MarkStrays() {
        for (size_t seed = 0; seed < m_Faces.size(); ++seed) {
            const auto island =
                Flood(seed, [&](size_t i) { return m_Faces[i].view == m_Faces[seed].view; });
            for (const size_t i : island) m_Faces[i].stray = island.size() < kSmallestIsland;
        }
        for (Face& face : m_Faces) face.taken = false;
    }

    Patch Grow(size_t seed) {
        const int view = m_Faces[seed].view;
        const glm::mat3 frame = ViewFrame(view);
        Patch patch;
        std::vector<Flat> laid;
        patch.triangles = Flood(seed, [&](size_t i) {
            const Face& face = m_Faces[i];
            if (face.view != view && !(face.stray && face.Facing(view) >= kLeastFacing))
                return false;
            const uvec3 t = m_Surface.triangles[i];
            Flat flat;
            for (int k = 0; k < 3; ++k) flat[k] = frame * m_Surface.points[t[k]];
            if (std::ranges::any_of(laid, [&](const Flat& other) { return Collide(flat, other); }))
                return false;
            laid.push_back(flat);
            for (int k = 0; k < 3; ++k) patch.uvs[t[k]] = flat[k];
            return true;
        });
        return patch;
    }

    const Tessellation& m_Surface;
    std::vector<Face> m_Faces;
};

/// Turns a patch to lie in its smallest box, long side level, with its corner at zero.
void Straighten(Patch& patch) {
    constexpr int kAngles = 36;
    glm::mat2 bestTurn{1};
    vec2 bestLow{0};
    float bestArea = INFINITY;
    for (int i = 0; i < kAngles; ++i) {
        const float angle = std::numbers::pi_v<float> * float(i) / kAngles;
        const glm::mat2 turn(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
        vec2 low{INFINITY}, high{-INFINITY};
        for (const auto& [point, uv] : patch.uvs) {
            low = glm::min(low, turn * uv);
            high = glm::max(high, turn * uv);
        }
        const vec2 size = high - low;
        if (size.x < 0.99f * size.y || size.x * size.y >= bestArea) continue;
        bestArea = size.x * size.y;
        bestTurn = turn;
        bestLow = low;
        patch.size = size;
    }
    for (auto& [point, uv] : patch.uvs) uv = bestTurn * uv - bestLow;
}

/// The lowest and highest reach of a patch in each column, with a rim of `margin` all round.
std::vector<vec2> Outline(const Patch& patch, const Tessellation& surface, float column,
                          float margin) {
    const auto columnOf = [&](float x) { return size_t(std::max(x, 0.0f) / column); };
    std::vector<vec2> outline(columnOf(patch.size.x + 2 * margin) + 1, vec2(INFINITY, -INFINITY));
    for (const size_t triangle : patch.triangles) {
        const uvec3 t = surface.triangles[triangle];
        const vec2 a = patch.Placed(t.x), b = patch.Placed(t.y), c = patch.Placed(t.z);
        const vec2 low = glm::min(glm::min(a, b), c),
                   high = glm::max(glm::max(a, b), c) + 2 * margin;
        for (size_t x = columnOf(low.x); x <= columnOf(high.x) && x < outline.size(); ++x) {
            outline[x] = {std::min(outline[x].x, low.y), std::max(outline[x].y, high.y)};
        }
    }
    return outline;
}

/// Drops each patch, either way up, where it sinks lowest onto those before it. False if they do
/// not fit a square of that `side`.
bool Pack(std::vector<Patch>& patches, const Tessellation& surface, float side, float padding) {
    constexpr size_t kColumns = 256;
    const float margin = side * padding / 2, column = side / kColumns;
    std::array<float, kColumns> skyline{};
    for (Patch& patch : patches) {
        std::vector<vec2> outlines[2];
        size_t left = 0;
        float floor = INFINITY;
        bool turned = false;
        for (const bool upsideDown : {false, true}) {
            patch.upsideDown = upsideDown;
            const auto& outline = outlines[upsideDown] = Outline(patch, surface, column, margin);
            for (size_t x = 0; x + outline.size() <= kColumns; ++x) {
                float rest = 0;
                for (size_t i = 0; i < outline.size(); ++i)
                    rest = std::max(rest, skyline[x + i] - outline[i].x);
                if (rest < floor) floor = rest, left = x, turned = upsideDown;
            }
        }
        if (floor + patch.size.y + 2 * margin > side) return false;
        for (size_t i = 0; i < outlines[turned].size(); ++i) {
            skyline[left + i] = std::max(skyline[left + i], floor + outlines[turned][i].y);
        }
        patch.upsideDown = turned;
        patch.corner = vec2(float(left) * column, floor) + margin;
    }
    return true;
}

}  // namespace

Unwrap UnwrapSurface(const Tessellation& surface, float padding) {
    std::vector<Patch> patches = Peeler(surface).Peel();
    float area = 0;
    for (Patch& patch : patches) {
        Straighten(patch);
        area += patch.size.x * patch.size.y;
    }
    std::ranges::stable_sort(patches, std::greater(), [](const Patch& p) { return p.size.y; });
    float side = 0.8f * std::sqrt(area);
    while (!Pack(patches, surface, side, padding)) side *= 1.02f;

    Unwrap unwrap;
    unwrap.triangles.resize(surface.triangles.size());
    for (const Patch& patch : patches) {
        std::map<unsigned, unsigned> vertexOf;
        for (const auto& [point, uv] : patch.uvs) {
            vertexOf[point] = unsigned(unwrap.vertices.size());
            unwrap.vertices.push_back({point, (patch.corner + patch.Placed(point)) / side});
        }
        for (const size_t i : patch.triangles) {
            for (int k = 0; k < 3; ++k)
                unwrap.triangles[i][k] = vertexOf.at(surface.triangles[i][k]);
        }
    }
    return unwrap;
}

}  // namespace atlas::content::organs
