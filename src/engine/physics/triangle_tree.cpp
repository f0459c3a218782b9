/*
 * Builds an Embree scene from one mesh and answers two queries on it: the first front face along a
 * ray, and whether a triangle lies near a point. The constructor copies positions and indices into
 * Embree's buffers, while both queries read corners back from the shared mesh data, so that data
 * must not change while the tree lives. Embree finds the candidates; the code here decides which
 * way a face looks and how far away it is.
 */
#include "engine/physics/triangle_tree.h"

#include <embree3/rtcore.h>

#include <algorithm>
#include <cstring>

namespace atlas::engine {
namespace {

RTCDevice Device() {
    // Our meshes are small, and a pool of idle threads would cost more than it saves.
    static const RTCDevice device = rtcNewDevice("threads=1");
    if (!device) throw std::runtime_error("ray casting is not available on this processor");
    return device;
}

std::array<Vec3, 3> Corners(const MeshData& mesh, std::uint32_t triangle) {
    const std::uint32_t* index = &mesh.indices[3 * triangle];
    return {mesh.positions[index[0]], mesh.positions[index[1]], mesh.positions[index[2]]};
}

// Where p projects inside the triangle, the distance to its plane counts, otherwise that to the
// nearest edge. With corners (0,0,0), (1,0,0) and (0,1,0), the point (0.2,0.2,3) gives 3 and
// (2,0,0) gives 1. A triangle without area has no plane, so its edges decide.
float DistanceToTriangle(Vec3 p, const std::array<Vec3, 3>& corners) {
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    bool above = glm::dot(normal, normal) > 0;
    float to_edge = kInfinity;
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = corners[(i + 1) % 3] - corners[i], offset = p - corners[i];
        above = above && glm::dot(glm::cross(edge, offset), normal) >= 0;
        const float along = Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge));
        to_edge = std::min(to_edge, Distance(offset, edge * along));
    }
    return above ? std::abs(glm::dot(p - corners[0], glm::normalize(normal))) : to_edge;
}

}  // namespace

TriangleTree::TriangleTree(std::shared_ptr<const MeshData> mesh)
    : m_mesh(std::move(mesh)), m_scene(rtcNewScene(Device())) {
    rtcSetSceneFlags(m_scene, RTC_SCENE_FLAG_ROBUST);
    if (m_mesh->TriangleCount() > 0) {
        const RTCGeometry geometry = rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE);
        const auto fill = [&](RTCBufferType type, RTCFormat format, const void* from,
                              size_t count) {
            constexpr std::size_t kStride = 3 * sizeof(float);
            std::memcpy(rtcSetNewGeometryBuffer(geometry, type, 0, format, kStride, count), from,
                        count * kStride);
        };
        fill(RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, m_mesh->positions.data(),
             m_mesh->positions.size());
        fill(RTC_BUFFER_TYPE_INDEX, RTC_FORMAT_UINT3, m_mesh->indices.data(),
             m_mesh->TriangleCount());
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(m_scene, geometry);
        rtcReleaseGeometry(geometry);
    }
    // Embree needs this commit before a query, even for a mesh without triangles.
    rtcCommitScene(m_scene);
}

TriangleTree::~TriangleTree() {
    rtcReleaseScene(m_scene);
}

std::optional<TriangleTree::Hit> TriangleTree::Cast(Vec3 origin, Vec3 direction,
                                                    float max_distance) const {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    for (float near = 0; near <= max_distance;) {
        RTCRayHit query{.ray = {origin.x, origin.y, origin.z, near, direction.x, direction.y,
                                direction.z, 0, max_distance, ~0u}};
        // Embree writes the hit only when it finds one, so this mark is what tells a miss.
        query.hit.geomID = RTC_INVALID_GEOMETRY_ID;
        rtcIntersect1(m_scene, &context, &query);
        if (query.hit.geomID == RTC_INVALID_GEOMETRY_ID) break;

        const auto [a, b, c] = Corners(*m_mesh, query.hit.primID);
        const Vec3 normal = glm::cross(b - a, c - a);
        if (glm::dot(normal, direction) < 0) {
            return Hit{query.ray.tfar, query.hit.primID, query.hit.u, query.hit.v, normal};
        }
        // A back face was hit: search on from just behind it. The relative part still moves a
        // large distance, where 1e-6 alone would be rounded away; the absolute part moves a
        // distance of zero.
        near = query.ray.tfar * (1 + 1e-6f) + 1e-6f;
    }
    return std::nullopt;
}

bool TriangleTree::AnyWithin(Vec3 point, float distance) const {
    struct Search {
        const MeshData& mesh;
        bool found = false;
    } search{*m_mesh};
    // Embree calls this for triangles whose bounds meet the sphere, so the exact distance is still
    // to be tested. It takes a plain function, hence no captures and the state behind userPtr.
    const auto visit = [](RTCPointQueryFunctionArguments* arguments) {
        Search& state = *static_cast<Search*>(arguments->userPtr);
        RTCPointQuery& sphere = *arguments->query;
        const Vec3 center(sphere.x, sphere.y, sphere.z);
        if (DistanceToTriangle(center, Corners(state.mesh, arguments->primID)) > sphere.radius) {
            return false;
        }
        state.found = true;
        // Nothing more needs finding, so the sphere shrinks to a point; returning true tells
        // Embree that the radius changed.
        sphere.radius = 0;
        return true;
    };
    RTCPointQuery query{point.x, point.y, point.z, 0, distance};
    RTCPointQueryContext context;
    rtcInitPointQueryContext(&context);
    rtcPointQuery(m_scene, &query, &context, visit, &search);
    return search.found;
}

}  // namespace atlas::engine
