/*
 * Places colliders in a small world, casts rays at them and moves one through the others, checking
 * hits and contact reports. Rays are answered at once, while contacts are reported by the input
 * step that Frames runs.
 */
#include "engine/physics/physics.h"

#include "support/world_test.h"

namespace atlas::engine {
namespace {

using Colliders = WorldTest;

template <class T, class... Args>
SceneObject& Place(const char* name, Vec3 at, Args... args) {
    SceneObject& object = SceneObject::Create(name);
    object.SetPosition(at);
    object.AddComponent<T>(args...);
    return object;
}

TEST_F(Colliders, RaysComeBackNearestFirstByLayerAndOnlyFromOutside) {
    SceneObject& wall = Place<MeshCollider>("wall", {1, 0, 5}, Mesh::Quad());
    wall.SetLocalScale(Vec3(4));
    SceneObject& ball = Place<SphereCollider>("ball", {0, 1, 3}, 0.5f, SphereCollider::Trigger);
    ball.SetLayer(9);
    Place<SphereCollider>("hidden", {0, 1, 1}).SetActive(false);

    const Ray ray{{0, 1, 0}, kForward};
    const std::vector<RayHit> hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(Near(hits[0].point, {0, 1, 2.5f}));
    EXPECT_TRUE(Near(hits[1].point, {0, 1, 5}));
    EXPECT_TRUE(Near(hits[1].normal, -kForward));
    // The wall is 4 wide and centred on x = 1, y = 0, so it spans -1 to 3 and -2 to 2. The ray
    // meets it at (0, 1): 1 / 4 = 0.25 across and 3 / 4 = 0.75 up.
    EXPECT_TRUE(Near({hits[1].uv2, 0}, {0.25f, 0.75f, 0}));

    EXPECT_EQ(Physics::Raycast(ray, Layers::Bit(0))->object->Name(), "wall");
    EXPECT_FALSE(Physics::Raycast(ray, Layers::kAll, 2));
    // Comes at the wall from behind, which is no hit.
    EXPECT_FALSE(Physics::Raycast({{1, 0, 9}, -kForward}));
}

struct Ear : Component, ITriggerListener {
    // Names are one letter each, so the string records both the order and the number of entries.
    void OnTriggerEnter(Collider& other) override { heard += other.Object().Name(); }
    std::string heard;
};

TEST_F(Colliders, AContactReachesBothObjectsOncePerEntry) {
    steps.input = Physics::ReportContacts;
    SceneObject& mover = Place<SphereCollider>("m", {}, 0.1f, SphereCollider::Trigger);
    SceneObject& still = Place<SphereCollider>("s", {1, 0, 0}, 0.1f);
    Place<MeshCollider>("c", {3, 0, 0}, Mesh::Cube());
    mover.AddComponent<TriggerBody>();
    still.AddComponent<TriggerBody>();
    const Ear &moving = mover.AddComponent<Ear>(), &standing = still.AddComponent<Ear>();

    // The spheres touch within 0.2 of x = 1: entered at 0.9, held at 1.0 without a second report,
    // left at 2.0 and entered again at 1.1. At 2.45 the mover is 0.05 from the cube's face at 2.5.
    for (const float x : {0.9f, 1.0f, 2.0f, 1.1f, 2.45f}) {
        mover.SetPosition({x, 0, 0});
        Frames();
    }
    EXPECT_EQ(moving.heard, "ssc");
    EXPECT_EQ(standing.heard, "mm");
}

}  // namespace
}  // namespace atlas::engine
