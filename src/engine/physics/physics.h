#pragma once

#include <optional>
#include <vector>

#include "engine/render/meshes/mesh.h"
#include "engine/scene/scene_object.h"

namespace atlas::engine {

class Collider;
class TriangleTree;

struct RayHit {
    Ref<Collider> collider;
    /// The collider's object.
    Ref<SceneObject> object;
    float distance = 0;
    Vec3 point;
    /// Of the face that was hit.
    Vec3 normal;
    /// Zero unless a mesh with texture coordinates was hit.
    Vec2 uv, uv2;
};

/// A shape that rays and trigger bodies meet while it is enabled on an active object.
class Collider : public Component {
public:
    /// A contact is reported only if one of the two is a trigger. Rays hit triggers too.
    bool trigger = false;

    /// Where the ray first enters the shape; surfaces seen from inside are passed through.
    std::optional<RayHit> Raycast(const Ray& ray, float max_distance = kInfinity);
    virtual Bounds WorldBounds() const = 0;
    /// Whether a sphere in the world touches it.
    virtual bool Touches(Vec3 center, float radius) = 0;

protected:
    /// Fills in the distance, normal and texture coordinates.
    virtual std::optional<RayHit> Cast(const Ray& ray, float max_distance) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A sphere about its object's origin, scaled by the object's largest scale.
class SphereCollider : public Collider {
public:
    enum Kind { Solid, Trigger };

    explicit SphereCollider(float local_radius = 0.5f, Kind kind = Solid) : radius(local_radius) {
        trigger = kind == Trigger;
    }

    float radius;

    float WorldRadius() const;
    Bounds WorldBounds() const override;
    bool Touches(Vec3 center, float other_radius) override;

private:
    std::optional<RayHit> Cast(const Ray& ray, float max_distance) override;
};

/// The triangles of a mesh, concave or not. Their search tree is built when first needed.
class MeshCollider : public Collider {
public:
    /// Without a mesh, it takes that of its object's mesh renderer when it is added.
    explicit MeshCollider(std::shared_ptr<Mesh> mesh = nullptr) : m_mesh(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    Bounds WorldBounds() const override;
    bool Touches(Vec3 center, float radius) override;

private:
    void OnAdded() override;
    std::optional<RayHit> Cast(const Ray& ray, float max_distance) override;
    const TriangleTree& Tree();

    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<const TriangleTree> m_tree;
};

/// A component that implements this hears the contacts of the colliders on its object.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
};

/// Makes its object's sphere collider look for contacts, once a frame. Each is reported to both
/// objects, once per entry. Colliders without such a body never meet each other.
class TriggerBody : public Component {
private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Collider>> m_touching;
};

class Physics {
public:
    /// One hit for each collider along the ray, nearest first; equally near ones in order of
    /// addition.
    static std::vector<RayHit> RaycastAll(const Ray& ray,
                                          LayerMask layers = Layers::kDefaultRaycast,
                                          float max_distance = kInfinity);
    static std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = Layers::kDefaultRaycast,
                                         float max_distance = kInfinity);

    /// The frame loop does this.
    static void ReportContacts();
};

}  // namespace atlas::engine
