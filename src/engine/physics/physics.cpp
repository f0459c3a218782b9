/*
 * Casts rays against colliders and tells listeners when a trigger is entered. Colliders and
 * trigger bodies enter themselves in two global lists when enabled and leave them when disabled,
 * and `Physics` walks those lists. For a ray, `Collider::Raycast` lets the shape's `Cast` find the
 * distance and normal and adds what is common to the shapes. `ReportContacts` tests each body's
 * sphere against the colliders and compares the result with what the body touched at the previous
 * call.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/triangle_tree.h"
#include "engine/render/renderer.h"

namespace atlas::engine {
namespace {

// Both hold only live components, which take themselves out before they end.
Static<std::vector<Collider*>> g_colliders;
Static<std::vector<TriggerBody*>> g_bodies;

// The first three columns are the object's axes in world space, so their lengths are the scales;
// the root is taken once, of the largest square.
float LargestScale(const SceneObject& object) {
    const Mat4& m = object.LocalToWorld();
    float squared = 0;
    for (int i = 0; i < 3; ++i) squared = std::max(squared, glm::dot(m[i], m[i]));
    return std::sqrt(squared);
}

// Narrows the stretch of the ray that lies between the box's two planes on each axis; the box is
// crossed if something remains. For planes at 2 and 4, an origin at 0 and a direction of 1, that
// stretch is 2 to 4.
bool Crosses(const Bounds& box, Vec3 origin, Vec3 direction, float max_distance) {
    float enter = 0, leave = max_distance;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these planes never meets them, and dividing by 0 could give NaN; it is
        // either between them all along or not at all.
        if (direction[i] == 0) {
            if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
            continue;
        }
        const float a = (box.min[i] - origin[i]) / direction[i];
        const float b = (box.max[i] - origin[i]) / direction[i];
        // A negative direction meets the far plane first, hence the min and max. As `enter` starts
        // at 0, a box behind the origin fails.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // The slack is for rounding: on a flat box the two meet in one value, and a tiny error could
    // lose the hit.
    return enter <= leave * (1 + 1e-5f);
}

Vec2 Interpolate(const MeshData& mesh, const std::vector<Vec2>& uvs, const TriangleTree::Hit& hit) {
    if (uvs.empty()) return {};
    const std::uint32_t* index = &mesh.indices[3 * hit.triangle];
    // The weights add up to 1: `u` belongs to the second corner, `v` to the third, and the rest to
    // the first.
    return uvs[index[0]] * (1 - hit.u - hit.v) + uvs[index[1]] * hit.u + uvs[index[2]] * hit.v;
}

void Tell(const Ref<Collider>& own, const Ref<Collider>& other) {
    if (!own) return;
    for (const Ref<ITriggerListener>& listener : own->Object().GetComponents<ITriggerListener>()) {
        // Tested again for each listener, as the one before may have destroyed either.
        if (listener && other) Guarded([&] { listener->OnTriggerEnter(*other); });
    }
}

}  // namespace

void Collider::OnEnable() {
    g_colliders->push_back(this);
}

void Collider::OnDisable() {
    std::erase(*g_colliders, this);
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float max_distance) {
    if (!Live()) return std::nullopt;
    std::optional<RayHit> hit = Cast(ray, max_distance);
    if (hit) {
        hit->collider = *this;
        hit->object = Object();
        hit->point = ray.At(hit->distance);
    }
    return hit;
}

float SphereCollider::WorldRadius() const {
    // A sphere stays a sphere under uneven scales, sized by the largest: radius 0.5 at scale (1,
    // 2, 1) gives 1.
    return radius * LargestScale(Object());
}

Bounds SphereCollider::WorldBounds() const {
    return {Object().Position() - WorldRadius(), Object().Position() + WorldRadius()};
}

bool SphereCollider::Touches(Vec3 center, float other_radius) {
    return Distance(center, Object().Position()) <= WorldRadius() + other_radius;
}

std::optional<RayHit> SphereCollider::Cast(const Ray& ray, float max_distance) {
    const Vec3 to_center = Object().Position() - ray.origin;
    // `along` is how far down the ray the point nearest the centre lies, which needs a direction
    // of length 1. With a centre 5 ahead and a reach of 1, half the chord is 1 and the hit is at
    // 4.
    const float along = glm::dot(to_center, ray.direction), reach = WorldRadius();
    const Vec3 aside = to_center - ray.direction * along;
    const float half_chord_squared = reach * reach - glm::dot(aside, aside);
    // Written as a negation so that NaN counts as a miss too.
    if (!(half_chord_squared >= 0)) return std::nullopt;
    const float distance = along - std::sqrt(half_chord_squared);
    // The nearer crossing lies behind a ray that starts inside the sphere, so such a ray misses.
    if (distance < 0 || distance > max_distance) return std::nullopt;
    return RayHit{.distance = distance, .normal = Normalized(ray.direction * distance - to_center)};
}

void MeshCollider::OnAdded() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    // A mesh that was already set wins over the renderer's.
    if (!m_mesh && renderer) m_mesh = renderer->GetMesh();
}

const TriangleTree& MeshCollider::Tree() {
    // Built on first use, and again when the mesh holds another data object; it is the address
    // that is compared, not the content. Needs `m_mesh` to be set.
    if (!m_tree || &m_tree->Data() != &m_mesh->Data()) {
        m_tree = std::make_shared<TriangleTree>(m_mesh->SharedData());
    }
    return *m_tree;
}

Bounds MeshCollider::WorldBounds() const {
    return m_mesh ? m_mesh->LocalBounds().Transformed(Object().LocalToWorld()) : Bounds();
}

bool MeshCollider::Touches(Vec3 center, float radius) {
    // The cheap box test comes first, and the scale is checked before it divides: at scale 4, a
    // radius of 2 becomes 0.5 in the mesh's own space.
    return WorldBounds().Overlaps({center - radius, center + radius}) &&
           LargestScale(Object()) > 0 &&
           Tree().AnyWithin(Object().ToLocal(center), radius / LargestScale(Object()));
}

std::optional<RayHit> MeshCollider::Cast(const Ray& ray, float max_distance) {
    // Adding the two vectors lets one test find a NaN or an infinity in either.
    if (!m_mesh || !IsFinite(ray.origin + ray.direction) ||
        !Crosses(WorldBounds(), ray.origin, ray.direction, max_distance)) {
        return std::nullopt;
    }
    const Mat4 to_local = Object().WorldToLocal();
    // The direction is not brought back to length 1, so distances mean the same in both spaces. At
    // scale 2, a point 6 away is 3 local units away along a direction of length 0.5, which is 6
    // again.
    const auto hit = Tree().Cast(TransformPoint(to_local, ray.origin),
                                 TransformVector(to_local, ray.direction), max_distance);
    if (!hit) return std::nullopt;
    const MeshData& mesh = m_mesh->Data();
    // Normals go through the transposed inverse, which keeps them at right angles to the surface
    // under uneven scales. Without a second set of texture coordinates, `uv2` repeats the first.
    return RayHit{.distance = hit->distance,
                  .normal = glm::normalize(TransformVector(glm::transpose(to_local), hit->normal)),
                  .uv = Interpolate(mesh, mesh.uvs, *hit),
                  .uv2 = Interpolate(mesh, mesh.uvs2.empty() ? mesh.uvs : mesh.uvs2, *hit)};
}

void TriggerBody::OnEnable() {
    // Forgets old contacts, so that whatever it still touches after being enabled again is
    // reported as new.
    m_touching.clear();
    g_bodies->push_back(this);
}

void TriggerBody::OnDisable() {
    std::erase(*g_bodies, this);
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, LayerMask layers, float max_distance) {
    std::vector<RayHit> hits;
    for (Collider* collider : *g_colliders) {
        if (!(layers & Layers::Bit(collider->Object().Layer()))) continue;
        if (auto hit = collider->Raycast(ray, max_distance)) hits.push_back(std::move(*hit));
    }
    // Hits at equal distances are ordered by serial, so the result does not depend on the order in
    // which colliders were enabled.
    std::ranges::sort(hits, {}, [](const RayHit& hit) {
        return std::pair(hit.distance, hit.collider->Serial());
    });
    return hits;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, LayerMask layers, float max_distance) {
    const std::vector<RayHit> hits = RaycastAll(ray, layers, max_distance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void Physics::ReportContacts() {
    // Gathered first: a listener may make or destroy colliders.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entries;
    for (TriggerBody* body : *g_bodies) {
        // Empties the list even if the body is skipped below, so a body whose sphere was off for
        // one call enters its contacts afresh.
        const auto before = std::exchange(body->m_touching, {});
        const Ref<SphereCollider> own = body->GetComponent<SphereCollider>();
        if (!own || !own->Live()) continue;
        const Vec3 center = body->Object().Position();
        const float radius = own->WorldRadius();
        for (Collider* other : *g_colliders) {
            // Colliders on the body's own object are passed over, and at least one of the pair
            // must be a trigger.
            if (&other->Object() == &body->Object() || !(own->trigger || other->trigger) ||
                !other->Touches(center, radius)) {
                continue;
            }
            body->m_touching.emplace_back(other);
            const bool known = std::ranges::count(before, Ref<Collider>(other)) > 0;
            // Two bodies that touch each find the other. If the first recorded (A, B), the second
            // looks for that same pair before adding (B, A), so the contact is told once.
            const std::pair<Ref<Collider>, Ref<Collider>> from_other_side(other, own);
            if (!known && std::ranges::count(entries, from_other_side) == 0) {
                entries.emplace_back(own, other);
            }
        }
    }
    for (const auto& [first, second] : entries) {
        // Both objects hear of it, each being given the other's collider.
        Tell(first, second);
        Tell(second, first);
    }
}

}  // namespace atlas::engine
