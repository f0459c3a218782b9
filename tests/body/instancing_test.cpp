/*
 * Renders small scenes through the instancers and checks single pixels of the picture, so that
 * transforms, colours and draw counts are judged by what reaches the screen. An instancer is
 * filled with Regist, sealed with CommitBuffers and submitted with DoDraw; several tests leave
 * that order on purpose to pin down what happens then. The last two tests drive components
 * instead: one submits a row by itself while enabled, the other swaps a body's markers for
 * coloured proxies.
 */
#include "body/instancing/body_optimize_gi.h"
#include "engine/render/render_test.h"

namespace atlas {
namespace {

using engine::colors::kBlack, engine::colors::kBlue, engine::colors::kGreen, engine::colors::kRed;

class Instancing : public RenderTest {
protected:
    // DoDraw submits for the coming picture alone, so it has to run again before the next Shot;
    // that is why a moved instance leaves its old place empty.
    engine::Picture Draw(const Instancer& instancer) {
        instancer.DoDraw();
        return Shot();
    }
    static engine::Mat4 Tile(float x) { return engine::Compose({x, 50, 0}, {}, engine::Vec3(10)); }
    /// Brings the origin to the middle of the screen, at ten pixels a unit.
    void LookAtOrigin() {
        camera.Object().SetPosition({0, 0, -20});
        // Half the view's height is 5 units, so world (x, y) lands on pixel (50 + 10x, 50 + 10y):
        // x = -3 is column 20 and y = 3 is row 80.
        camera.settings.orthographic_size = 5;
    }
    static std::shared_ptr<engine::Material> Indirect() {
        return engine::Material::Create(GPUinstancerIndirect::kShader);
    }
};

TEST_F(Instancing, EachInstanceHasItsColourAndAllShareOneCall) {
    const engine::Picture empty = Shot();
    const int calls = engine::FrameStats().draw_calls;
    GPUinstancer instancer(3, engine::Mesh::Quad(), Flat(engine::colors::kWhite));
    EXPECT_EQ(instancer.Regist(Tile(20), kRed), 0);
    EXPECT_EQ(instancer.Regist(Tile(50), kGreen), 1);
    EXPECT_EQ(Draw(instancer), empty);

    instancer.CommitBuffers();
    camera.settings.clear_color = kBlue;
    // A matrix is still accepted after the commit but its colour is not, hence black on the blue
    // background. Late instances count against the capacity of 3, so this one is index 2 and a
    // fourth throws.
    EXPECT_EQ(instancer.Regist(Tile(80), kRed), 2);
    EXPECT_THROW(instancer.Regist(Tile(95), kRed), std::out_of_range);
    const engine::Picture picture = Draw(instancer);
    EXPECT_EQ(engine::FrameStats().draw_calls, calls + 1);
    EXPECT_TRUE(Shows(picture, 20, 50, kRed));
    EXPECT_TRUE(Shows(picture, 50, 50, kGreen));
    EXPECT_TRUE(Shows(picture, 80, 50, kBlack)) << "a late instance shows, without its colour";
    EXPECT_TRUE(Shows(picture, 95, 50, kBlue));
}

TEST_F(Instancing, OneColourForAllIsTheLastRegistered) {
    GPUinstancerMatBlock instancer(2, engine::Mesh::Quad(), Flat(engine::colors::kWhite));
    instancer.Regist(Tile(20), kRed);
    // One colour serves the whole batch, so this blue also repaints the first, red instance. The
    // rejected third must not leave its green behind.
    instancer.Regist(Tile(50), kBlue);
    EXPECT_THROW(instancer.Regist(Tile(80), kGreen), std::out_of_range);
    instancer.CommitBuffers();
    const engine::Picture picture = Draw(instancer);
    EXPECT_TRUE(Shows(picture, 20, 50, kBlue));
    EXPECT_TRUE(Shows(picture, 50, 50, kBlue));
}

TEST_F(Instancing, NoInstancesDrawNothing) {
    LookAtOrigin();
    Frames();
    const int calls = engine::FrameStats().draw_calls;
    const auto check = [&](auto instancer) {
        instancer.CommitBuffers();
        Draw(instancer);
        EXPECT_EQ(engine::FrameStats().draw_calls, calls);
    };
    // A negative count behaves as an empty batch: it can be built, committed and drawn without
    // adding a draw call.
    for (int count : {0, -3}) {
        check(GPUinstancer(count, engine::Mesh::Cube(), Flat(kRed)));
        check(GPUinstancerMatBlock(count, engine::Mesh::Cube(), Flat(kRed)));
        check(GPUinstancerIndirect(count, engine::Mesh::Cube(), Indirect()));
    }
}

TEST_F(Instancing, IndirectInstancesChangeOnlyThroughUpdatesOnceCommitted) {
    LookAtOrigin();
    GPUinstancerIndirect instancer(10, engine::Mesh::Cube(), Indirect());
    instancer.Regist({-3, 0, 0}, {}, kRed);
    instancer.Regist({3, 0, 0}, engine::Euler(0, 0, 45), kBlue);
    EXPECT_THROW(instancer.UpdatePos(0, {}), std::logic_error);
    instancer.CommitBuffers();
    // Index count, instance count, then three offsets. A cube has 12 triangles, so 36 indices; the
    // 10 is the capacity given to the constructor, not the two registered.
    EXPECT_EQ(instancer.Args(), (std::array<std::uint32_t, 5>{36, 10, 0, 0, 0}));
    EXPECT_THROW(instancer.CommitBuffers(), std::logic_error);
    EXPECT_THROW(instancer.Regist({}, {}, kRed), std::logic_error);
    EXPECT_THROW(instancer.UpdatePos(10, {}), std::out_of_range);
    EXPECT_THROW(instancer.UpdateColor(-1, kRed), std::out_of_range);

    engine::Picture picture = Draw(instancer);
    EXPECT_GT(picture.At(20, 50).r, 150);
    // Turned by 45 degrees, the cube is a diamond reaching 7.07 pixels from its centre at (80,
    // 50). (85, 50) is inside it, while (84, 54) is 4 + 4 = 8 away along the axes and so outside,
    // though an unturned cube would cover it.
    EXPECT_GT(picture.At(85, 50).b, 100) << "the turned cube's corner";
    EXPECT_TRUE(Shows(picture, 84, 54, kBlack));
    // The eight slots that were not registered must not show up as cubes at the origin.
    EXPECT_TRUE(Shows(picture, 50, 50, kBlack));

    instancer.UpdatePos(0, {0, 3, 0});
    instancer.UpdateColor(0, kGreen);
    picture = Draw(instancer);
    EXPECT_TRUE(Shows(picture, 20, 50, kBlack));
    EXPECT_GT(picture.At(50, 80).g, 150);

    instancer.Release();
    EXPECT_TRUE(Shows(Draw(instancer), 50, 80, kBlack));
}

TEST_F(Instancing, TheDemonstrationDrawsARowWhileEnabled) {
    LookAtOrigin();
    engine::SceneObject& object = engine::SceneObject::Create("Row");
    object.AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(), nullptr);
    auto& row = object.AddComponent<GPUinstance>();
    row.instanceCount = 3;
    const engine::Picture picture = Shot();
    EXPECT_EQ(picture.At(50, 50).g, 0);
    EXPECT_GT(picture.At(50, 50).r, 150);
    EXPECT_GT(picture.At(70, 50).g, 150);
    EXPECT_TRUE(Shows(picture, 80, 50, kBlack));
    row.SetEnabled(false);
    EXPECT_TRUE(Shows(Shot(), 50, 50, kBlack));
    row.SetEnabled(true);
    EXPECT_EQ(Shot(), picture);
}

TEST_F(Instancing, MarkersOfEvenAnUnpairedGroupBecomeProxiesColouredByMeridian) {
    engine::SceneObject& body = engine::SceneObject::Create("Body");
    engine::SceneObject& group = body.AddChild("jingxue_xin");
    // These all sit in the xin group, so the colour has to come from each marker's own name.
    // "xinbao" begins with "xin" as well and must not be given its colour.
    const std::vector<std::string> names = {"jingxue_xin_shaohai", "jingxue_xin_name_shaohai",
                                            "jingxue_xinbao_quze", "jingxue_renmai_zhongwan",
                                            "stray"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        group.AddChild(names[i]).SetPosition({10 + 20 * i, 50, 0});
    }
    engine::SceneObject& hidden = body.AddChild("jingxue_fei");
    const engine::Ref<engine::SceneObject> untouched = hidden.AddChild("jingxue_fei_taiyuan");
    hidden.SetActive(false);
    // Taken now because adding the optimizer does the replacing at once, without a frame in
    // between. A Ref to a destroyed object tests false.
    const engine::Ref<engine::SceneObject> marker = group.Child(0), label = group.Child(1);

    engine::SceneObject& proxy = engine::SceneObject::CreateDormant("Proxy");
    proxy.SetLocalScale(engine::Vec3(10));
    engine::SceneObject& shape = engine::SceneObject::CreateDormant("Shape");
    shape.AddComponent<engine::MeshRenderer>(engine::Mesh::Quad(), nullptr);
    auto& optimizer =
        body.AddComponent<BodyOptimize_GI>(proxy, shape, Flat(engine::colors::kWhite));

    EXPECT_FALSE(marker);
    EXPECT_TRUE(label && untouched);
    ASSERT_EQ(group.ChildCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(group.Child(i).Name(), names[i]);
    // Instance numbers skip the label: four of the five children are markers, so the last one has
    // number 3.
    EXPECT_EQ(group.Child(4).GetComponent<SelectXueWeiGI>()->InstanceID(), 3);
    EXPECT_EQ(optimizer.ColorOf("stray"), engine::Color(0));

    const engine::Picture picture = Shot();
    EXPECT_TRUE(Shows(picture, 10, 50, engine::Color(179, 69, 81, 255) / 255.0f));
    EXPECT_TRUE(Shows(picture, 30, 50, kBlack));
    EXPECT_TRUE(Shows(picture, 50, 50, engine::Color(172, 0, 0, 255) / 255.0f));
    EXPECT_TRUE(Shows(picture, 70, 50, engine::Color(255, 251, 150, 255) / 255.0f));
}

}  // namespace
}  // namespace atlas
