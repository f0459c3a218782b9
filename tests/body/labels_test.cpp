/*
 * Runs the world-space labels on a simulated app and clock and checks where they stand and what
 * they show. The fixture sets up the canvas and a factory whose labels become its children; tests
 * hand those labels to a scatter, or add the components that fly and follow, and let frames pass
 * before looking.
 */
#include "body/body_resources.h"
#include "body/labels/fly_to.h"
#include "body/labels/follow_text.h"
#include "body/labels/world_space_factory.h"
#include "body/labels/world_text.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui_system.h"
#include "input/input_fixture.h"
#include "shell/services/singleton.h"

namespace atlas {
namespace {

class WorldLabels : public InputTest {
protected:
    WorldLabels() {
        RegisterBodyResources();
        engine::ui::Builder(engine::SceneObject::Create("Canvas_world")).WorldCanvas(0.02f);
        WorldSpaceFactory::Init();
        world = Singleton<IWorldSpaceFactory>::Instance()->GetCanvas();
        factory = std::make_shared<WorldTextFactory>(world);
        factory->SetWorldTextPrefab(engine::Templates::Load(WorldTextFactory::kLabelPath));
    }

    engine::Ref<engine::SceneObject> world;
    std::shared_ptr<WorldTextFactory> factory;
};

TEST_F(WorldLabels, FliesFromTheMiddleOfTheViewToJustBeforeItsTarget) {
    engine::SceneObject& target = engine::SceneObject::Create("target");
    target.SetPosition({3.9f, 2, 0});
    target.SetRotation(engine::LookRotation(engine::kRight));
    engine::SceneObject& label = engine::SceneObject::Create("label");
    auto& fly = label.AddComponent<FlyTo>();
    fly.m_target_obj = target;
    fly.m_interval = 2;
    app.Wait(1);
    // Halfway through the 2 seconds. The path runs from the origin to (4, 2, 0), which is the
    // target's x of 3.9 plus 0.1 along the direction it faces.
    EXPECT_TRUE(Near(label.Position(), {2, 1, 0}, 0.01f));
    pivot.SetRotation(engine::Euler(10, 20, 30));
    app.Wait(1.5f);
    EXPECT_TRUE(Near(label.Position(), {4, 2, 0}));
    EXPECT_LT(engine::Angle(label.Rotation(), camera.Rotation()), 0.1f);

    // A new flight starts where the label is, and a bare position has no facing to stand off
    // along: halfway from (4, 2, 0) to (4, 0, 0), y is 1.
    fly.SetTarget({4, 0, 0});
    app.Wait(1);
    EXPECT_TRUE(Near(label.Position(), {4, 1, 0}, 0.01f));
}

TEST_F(WorldLabels, ALabelAppearsWhenScatteredAndUnfoldsWhenTapped) {
    WorldObjectScatter scatter;
    const auto broken = factory->createWorldText("", {});
    // Leaves the scatter with a label whose object is gone; ReScatter has to pass over it and
    // still place the next one.
    engine::DestroyNow(world->Child(0));
    scatter.Add(broken);
    scatter.Add(factory->createWorldText(String3D{"合谷", {1, 1, 1}}));
    app.Frames();
    EXPECT_FALSE(app.Shows("WorldText"));

    scatter.ReScatter();
    app.Frames();
    EXPECT_TRUE(Near(app.Find("WorldText").Position(), {1, 1, 1}));
    EXPECT_FALSE(app.Shows("WorldText/Text"));
    app.Tap("WorldText/Button");
    EXPECT_EQ(app.TextOf("WorldText/Text"), "合谷");
    app.Tap("WorldText/Button");
    EXPECT_FALSE(app.Shows("WorldText/Text"));
}

TEST_F(WorldLabels, RemovingALabelFromItsScatterDestroysIt) {
    Singleton<IWorldTextFactory>::SetInstance(factory);
    scene.AddComponent<TestWorldText>();
    app.Frames(2);
    ASSERT_EQ(world->ChildCount(), 1);
    // Inactive objects are included because a label's text stays hidden until the label is tapped.
    EXPECT_EQ(world->GetComponentInChildren<engine::Text>(engine::Inactive::Include)->GetText(),
              "测试2");
}

TEST_F(WorldLabels, AFollowingTextStandsAboveItsObject) {
    engine::SceneObject& point = engine::SceneObject::Create("point");
    point.AddComponent<FollowText>();
    point.SetPosition({1, 0, 0});
    app.Frames(2);
    const engine::Rect text = *engine::UiSystem::ScreenRectOf(app.Find("FollowText/Name"));
    // One unit above the object; the middle of the text's lower edge must fall within a pixel of
    // this point.
    const engine::Vec2 foot = engine::Camera::Main()->WorldToScreen({1, 1, 0});
    EXPECT_LT(engine::Distance(engine::Vec2(text.Center().x, text.y), foot), 1);
    engine::Destroy(point);
    app.Frames(2);
    EXPECT_FALSE(app.Shows("FollowText"));
}

}  // namespace
}  // namespace atlas
