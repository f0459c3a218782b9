/*
 * Builds one Embree scene over a triangle mesh at construction and answers ray and nearest-point
 * queries from it. Cast and Nearest each arrive at a triangle's number and three corner weights,
 * which SpotOn blends into a position and unit normal from the mesh kept beside the scene. Project
 * chains casts to choose among several meetings, and Height puts a sign on the distance to what
 * Nearest finds.
 */
#include "content/surface.h"

#include <embree3/rtcore.h>

#include <cassert>

namespace atlas::content {
namespace {

/// The weights of the corners at the triangle's point nearest to `p`.
engine::Vec3 NearestWeights(const std::array<engine::Vec3, 3>& corners, engine::Vec3 p) {
    const engine::Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    engine::Vec3 weights;
    // Each weight is the signed area that `p` spans with the opposite edge, measured along the
    // normal, so its height above the plane drops out. For corners (0,0,0), (1,0,0), (0,1,0) and
    // `p` at (0.25, 0.25, 5) the weights are 0.5, 0.25 and 0.25.
    for (int i = 0; i < 3; ++i) {
        weights[i] =
            glm::dot(glm::cross(corners[(i + 1) % 3] - p, corners[(i + 2) % 3] - p), normal);
    }
    const float sum = weights.x + weights.y + weights.z;
    // A negative weight puts `p` beyond an edge, and a zero sum means a triangle without area,
    // which cannot be divided by.
    if (std::min({weights.x, weights.y, weights.z}) >= 0 && sum > 0) return weights / sum;

    // Otherwise the nearest point is on an edge, and clamping `t` holds it between the two ends.
    // In the same triangle, `p` at (0.5, -1, 0) gives 0.5, 0.5 and 0.
    float least = engine::kInfinity;
    for (int i = 0; i < 3; ++i) {
        const engine::Vec3 edge = corners[(i + 1) % 3] - corners[i];
        const float t = engine::Clamp01(glm::dot(p - corners[i], edge) / glm::dot(edge, edge));
        const float distance = engine::Distance(p, corners[i] + edge * t);
        if (distance >= least) continue;
        least = distance;
        weights = {};
        weights[i] = 1 - t;
        weights[(i + 1) % 3] = t;
    }
    return weights;
}

}  // namespace

struct Surface::Index {
    RTCDevice device = rtcNewDevice("threads=1");
    RTCScene scene = rtcNewScene(device);

    ~Index() {
        rtcReleaseScene(scene);
        rtcReleaseDevice(device);
    }
};

Surface::Surface(engine::MeshData mesh)
    : m_mesh(std::move(mesh)), m_index(std::make_unique<Index>()) {
    assert(!m_mesh.indices.empty() && m_mesh.normals.size() == m_mesh.positions.size());
    RTCGeometry geometry = rtcNewGeometry(m_index->device, RTC_GEOMETRY_TYPE_TRIANGLE);
    std::ranges::copy(m_mesh.positions, static_cast<engine::Vec3*>(rtcSetNewGeometryBuffer(
                                            geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                            sizeof(engine::Vec3), m_mesh.positions.size())));
    // The triangles keep their order, so a hit's primID indexes `m_mesh` directly.
    std::ranges::copy(m_mesh.indices, static_cast<unsigned*>(rtcSetNewGeometryBuffer(
                                          geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                          3 * sizeof(unsigned), m_mesh.TriangleCount())));
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(m_index->scene, geometry);
    // The scene holds its own reference from here on.
    rtcReleaseGeometry(geometry);
    // Rays in the median plane run exactly along edges.
    rtcSetSceneFlags(m_index->scene, RTC_SCENE_FLAG_ROBUST);
    rtcCommitScene(m_index->scene);
}

Surface::~Surface() = default;

Surface::Spot Surface::SpotOn(unsigned triangle, engine::Vec3 weights) const {
    Spot spot;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t vertex = m_mesh.indices[triangle * 3 + i];
        spot.position += m_mesh.positions[vertex] * weights[i];
        spot.normal += m_mesh.normals[vertex] * weights[i];
    }
    spot.normal = engine::Normalized(spot.normal);
    return spot;
}

std::optional<Surface::Spot> Surface::Cast(engine::Vec3 origin, engine::Vec3 direction,
                                           float reach) const {
    RTCRayHit query{};
    query.ray = {.org_x = origin.x,
                 .org_y = origin.y,
                 .org_z = origin.z,
                 .dir_x = direction.x,
                 .dir_y = direction.y,
                 .dir_z = direction.z,
                 .tfar = reach,
                 .mask = ~0u};
    // This stays as it is when the ray meets nothing, which is how a miss is told below.
    query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    rtcIntersect1(m_index->scene, &context, &query);
    if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) return std::nullopt;
    // Embree's u and v weigh the second and third corners; the first takes the rest of one.
    return SpotOn(query.hit.primID, {1 - query.hit.u - query.hit.v, query.hit.u, query.hit.v});
}

std::optional<Surface::Spot> Surface::Project(engine::Vec3 point, engine::Vec3 outward) const {
    constexpr float kNudge = 1e-4f;
    std::optional<Spot> best;
    for (const engine::Vec3& direction : {outward, -outward}) {
        // Starting a nudge behind lets a point that already lies on the surface find it.
        auto spot = Cast(point - direction * kNudge, direction);
        // A normal against `outward` marks an entry into the mesh, which is stepped past. Without
        // the nudge the next ray could meet the same triangle again.
        while (spot && glm::dot(spot->normal, outward) <= 0) {
            spot = Cast(spot->position + direction * kNudge, direction);
        }
        if (spot && (!best || engine::Distance(spot->position, point) <
                                  engine::Distance(best->position, point)))
            best = spot;
    }
    // Leaving twice in a row means the first surface is buried, as an eyeball is under its lid.
    const auto cover = best ? Cast(best->position + outward * kNudge, outward) : std::nullopt;
    // If an entry comes next, the mesh beyond is separate and the first exit stands: with exits at
    // 1 and 3 and an entry at 2, a point at 1.2 yields 1.
    return cover && glm::dot(cover->normal, outward) > 0 ? cover : best;
}

Surface::Spot Surface::Nearest(engine::Vec3 point) const {
    struct Search {
        const engine::MeshData& mesh;
        unsigned triangle = 0;
        engine::Vec3 weights;
    } search{m_mesh};
    // Embree takes a plain function pointer, so the lambda captures nothing and reaches its state
    // through `userPtr`.
    const auto visit = [](RTCPointQueryFunctionArguments* call) {
        Search& found = *static_cast<Search*>(call->userPtr);
        const engine::Vec3 p(call->query->x, call->query->y, call->query->z);
        std::array<engine::Vec3, 3> corners;
        for (int i = 0; i < 3; ++i)
            corners[i] = found.mesh.positions[found.mesh.indices[call->primID * 3 + i]];
        const engine::Vec3 w = NearestWeights(corners, p);
        const float distance =
            engine::Distance(p, corners[0] * w.x + corners[1] * w.y + corners[2] * w.z);
        if (distance >= call->query->radius) return false;
        // The smaller radius, reported by returning true, lets Embree pass over whatever is
        // farther than the best so far.
        call->query->radius = distance;
        found.triangle = call->primID;
        found.weights = w;
        return true;
    };
    RTCPointQuery query{point.x, point.y, point.z, 0, engine::kInfinity};
    RTCPointQueryContext context;
    rtcInitPointQueryContext(&context);
    rtcPointQuery(m_index->scene, &query, &context, visit, &search);
    return SpotOn(search.triangle, search.weights);
}

float Surface::Height(engine::Vec3 point) const {
    const Spot spot = Nearest(point);
    // The side is judged by the interpolated normal: two units behind the spot gives -2.
    return std::copysign(engine::Distance(point, spot.position),
                         glm::dot(point - spot.position, spot.normal));
}

}  // namespace atlas::content
