/*
 * Builds a body of plain marker and label quads, lets the optimizer rework them on the first
 * frame, then selects, taps and views the result. Unselected points share one marker material and
 * one label material and differ through their property blocks; a selected point wears another pair
 * until a different point is chosen. Selection comes through the manager by code or through taps,
 * and observers are told of it. Points have to be added before the first frame, when the optimizer
 * reads the groups.
 */
#include "body/acupoints/acupoint_selectable.h"
#include "body/acupoints/body_optimize.h"
#include "body/acupoints/optimizer.h"
#include "body/acupoints/synonyms.h"
#include "body/acupoints/tile_viewer.h"
#include "body/acupoints/xuewei_strategy.h"
#include "body/body_manager.h"
#include "body/body_resources.h"
#include "engine/render/meshes/lod_group.h"
#include "input/input_fixture.h"

namespace atlas {
namespace {

using namespace body_resources;

/// A body of one meridian, to which each test adds the points it needs.
class SmallBody : public InputTest {
protected:
    // The member initializers below have already added the components, so the optimizer exists
    // before its fields are filled here. That works because it builds nothing until the first
    // frame.
    SmallBody() {
        RegisterBodyResources();
        optimizer.Dict = scene.AddComponent<xueWeiDictionaryAsset>();
        scene.AddComponent<SynonymEnviorment>();
        group.AddComponent<XueWeiStrategyJingluo>();
        optimizer.nameOrg = engine::Templates::Load(kLabel);
        optimizer.meshObjOrg = engine::Templates::Load(kMarker);
        optimizer.material = Look(kMarkerMaterial);
        optimizer.noOptMaterial = Look(kSelectedMarkerMaterial);
        optimizer.nameMaterial = Look(kLabelMaterial);
        optimizer.noOptnameMaterial = Look(kSelectedLabelMaterial);
        optimizer.XueWeiIndex = engine::Resources::Require<engine::TextResource>(kNameAtlas);
    }

    static std::shared_ptr<engine::Material> Look(const char* path) {
        return engine::Resources::Require<engine::Material>(path);
    }

    static engine::SceneObject& Part(engine::SceneObject& parent, const std::string& name,
                                     engine::Vec3 at = {}) {
        engine::SceneObject& part = parent.AddChild(name);
        part.SetPosition(at);
        // The blue must outlive the optimizer: the material is exchanged for the shared one and
        // the colour is carried over in the property block.
        part.AddComponent<engine::MeshRenderer>(
            engine::Mesh::Quad(), engine::Material::Create("lit", engine::colors::kBlue));
        return part;
    }

    void AddPoint(const std::string& point, engine::Vec3 at = {}) {
        // A point is a pair matched by name: the label repeats the marker's name with "name_"
        // before the point. It starts out as a sibling, one unit higher.
        Part(group, "jingxue_dan_" + point, at);
        Part(group, "jingxue_dan_name_" + point, at + engine::kUp);
    }

    engine::Renderer& RendererOf(const char* name) {
        return *app.Find(name).GetComponent<engine::Renderer>();
    }

    // Members are initialized from top to bottom, so body has to be declared before group and
    // before the components added to it.
    engine::SceneObject& body = engine::SceneObject::Create("body");
    engine::SceneObject& group = body.AddChild("jingxue_dan");
    BodyOptimize_GI_Prefab& optimizer = body.AddComponent<BodyOptimize_GI_Prefab>();
    BodyManager1& manager = body.AddComponent<BodyManager1>();
    engine::LogCapture log;
};

TEST_F(SmallBody, OnlyTheSelectedPointLeavesTheSharedLook) {
    AddPoint("fengchi", {1, 2, 3});
    AddPoint("shangguan");
    app.Frames();
    // Four parts went in and two remain, because each label has become a child of its marker. It
    // keeps its world position: 2 + 1 = 3 in y.
    ASSERT_EQ(group.ChildCount(), 2);
    engine::Renderer& marker = RendererOf("jingxue_dan_fengchi");
    engine::Renderer& label = RendererOf("jingxue_dan_fengchi/jingxue_dan_name_fengchi");
    const engine::Vec4 tile = optimizer.getUVs("dan_fengchi");
    EXPECT_LT(tile.x, 1);
    EXPECT_TRUE(Near(label.Object().Position(), {1, 3, 3}));

    manager.selectXueWeiByCode("dan_fengchi", nullptr);
    // Tapping nothing unselects the point, yet it keeps the selected look. Selecting another point
    // is what hands it back to the shared materials.
    app.Tap(kNowhere);
    EXPECT_EQ(marker.SharedMaterial(), Look(kSelectedMarkerMaterial)) << "even once unselected";
    EXPECT_EQ(label.SharedMaterial(), Look(kSelectedLabelMaterial));
    EXPECT_EQ(label.Block().GetVector("_MainTex_ST"), tile);
    EXPECT_EQ(RendererOf("jingxue_dan_shangguan").SharedMaterial(), Look(kMarkerMaterial));

    manager.selectXueWeiByCode("jingxue_dan_shangguan", nullptr);
    app.Frames();
    EXPECT_EQ(marker.SharedMaterial(), Look(kMarkerMaterial));
    EXPECT_EQ(marker.Block().GetColor("_Color"), engine::colors::kBlue);
    EXPECT_EQ(label.SharedMaterial(), Look(kLabelMaterial));
    // The two label materials read the tile from differently named properties, so going back has
    // to write one and remove the other.
    EXPECT_EQ(label.Block().GetVector("_Tilingoff"), tile);
    EXPECT_FALSE(label.Block().Has("_MainTex_ST"));
}

TEST_F(SmallBody, OfTwoNamesThatCollideTheNearerOrTheSelectedStays) {
    AddPoint("fengchi", {0, 0, 0.1f});
    AddPoint("shangguan");
    const auto shown = [&] {
        app.Frames(2);
        const auto drawn = [&](const char* label) {
            // A label that is held back keeps its object; its renderer merely returns no mesh for
            // this camera.
            return bool(RendererOf(label).GeometryFor(*engine::Camera::Main()).mesh);
        };
        return std::pair(drawn("jingxue_dan_name_fengchi"), drawn("jingxue_dan_name_shangguan"));
    };
    app.Frames();
    // Both labels get the same offset from their markers, so they overlap on the screen and differ
    // in depth by 0.1.
    for (const char* label : {"jingxue_dan_name_fengchi", "jingxue_dan_name_shangguan"}) {
        app.Find(label).SetLocalPosition({-0.1f, 0, 0});
    }
    camera.SetLocalPosition({0, 0, -2});
    EXPECT_EQ(shown(), std::pair(false, false)) << "from behind";
    // The body is viewed from positive z, so the label at z = 0.1 is the nearer one and wins until
    // the other point is selected.
    controller->CameraLookAt(body, engine::kUp);
    EXPECT_EQ(shown(), std::pair(true, false));
    manager.selectXueWeiByCode("dan_shangguan", nullptr);
    EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(SmallBody, ANameThatTheEdgeOfTheViewWouldCutIsNotDrawn) {
    AddPoint("fengchi");
    app.Frames();
    engine::SceneObject& marker = app.Find("jingxue_dan_fengchi");
    app.Find("jingxue_dan_name_fengchi").SetLocalPosition({});
    controller->CameraLookAt(body, engine::kUp);
    const auto drawn = [&] {
        app.Frames();
        return bool(
            RendererOf("jingxue_dan_name_fengchi").GeometryFor(*engine::Camera::Main()).mesh);
    };
    ASSERT_TRUE(drawn());

    const engine::Camera& view = *engine::Camera::Main();
    // The third component is the distance ahead of the camera. Keeping it moves the marker
    // sideways to the right edge and no nearer or farther.
    const float ahead = view.WorldToScreen(marker.Position()).z;
    marker.SetPosition(view.ScreenToWorld({view.PixelWidth(), view.PixelHeight() / 2, ahead}));
    EXPECT_FALSE(drawn()) << "half of it would be off the screen";
}

TEST_F(SmallBody, ReportsEachNewPointOnceAndIgnoresUnknownOnes) {
    AddPoint("fengchi", {1, 2, 3});
    app.Frames();
    std::vector<std::string> heard;
    manager.FSelectObserverHandler.Add(
        [&](const std::string& name, const engine::Ref<engine::SceneObject>& from) {
            heard.push_back(name + " for " + from->Name());
        });
    // Codes that name no point of this body, among them a bare group and a point of another group,
    // return false and must leave the pivot where it was.
    for (const char* unknown : {"", "dan", "dan_nowhere", "xin_shaohai"}) {
        EXPECT_FALSE(manager.selectXueWeiByCode(unknown, scene));
    }
    EXPECT_EQ(pivot.Position(), engine::Vec3());

    for (int i = 0; i < 2; ++i) {
        manager.selectXueWeiByCode("dan_fengchi", scene);
        app.Frames();
    }
    EXPECT_EQ(heard, std::vector<std::string>{"jingxue_dan_fengchi for Scene"});
    // The view stops 2 units before the point on the side of positive z: 3 + 2 = 5.
    EXPECT_TRUE(Near(camera.Position(), {1, 2, 5}));
}

TEST_F(SmallBody, ATapOnTheRememberedPointIsReportedEachTimeAndKeepsItsLook) {
    AddPoint("fengchi");
    app.Frames();
    std::vector<std::string> heard;
    manager.FSelectObserverHandler.Add(
        [&](const std::string& name, const engine::Ref<engine::SceneObject>& from) {
            heard.push_back(name + (from ? " for " + from->Name() : " tapped"));
        });
    // Found as the search field finds it, which frames it in the middle.
    manager.selectXueWeiByCode("dan_fengchi", scene);
    app.Wait(1);
    // The first tap hits the point that is already selected, the second unselects it and the third
    // picks it again. Both hits are reported, unlike a repeated selection by code. A tap brings no
    // source object, hence the null check in the handler.
    for (const engine::Vec2 at : {kMiddle, kNowhere, kMiddle}) {
        app.Tap(at);
        app.Wait(1);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"jingxue_dan_fengchi for Scene",
                                               "jingxue_dan_fengchi tapped",
                                               "jingxue_dan_fengchi tapped"}));
    EXPECT_EQ(RendererOf("jingxue_dan_fengchi").SharedMaterial(), Look(kSelectedMarkerMaterial));
    EXPECT_EQ(RendererOf("jingxue_dan_fengchi/jingxue_dan_name_fengchi").SharedMaterial(),
              Look(kSelectedLabelMaterial));
}

TEST_F(SmallBody, FindsPointsByNameOrSynonym) {
    AddPoint("shangguan");
    app.Frames();
    const engine::Ref<engine::SceneObject> marker = app.Find("jingxue_dan_shangguan");
    EXPECT_EQ(manager.FindXueWeiChinese("上关"), marker);
    EXPECT_EQ(manager.FindXueWeiChinese("客主人"), marker);
    // The body holds shangguan alone, so another point's name gives null and not some near match.
    EXPECT_FALSE(manager.FindXueWeiChinese("风池"));
    EXPECT_FALSE(manager.FindXueWeiChinese("无此穴"));
}

TEST_F(SmallBody, CopesWithLargeUnpairedAndUnfinishedGroups) {
    // With the 75 pairs go three markers without a label and one label without a marker, so the
    // counts differ: 78 markers against 76 labels.
    for (int i = 0; i < 75; ++i) AddPoint(fmt::format("p{}", i));
    for (const char* lone : {"a", "b", "c"}) Part(group, std::string("jingxue_dan_") + lone);
    Part(group, "jingxue_dan_name_orphan");
    // This group lacks the strategy that the fixture gives its own group. Its marker is still
    // replaced, so bare turns null, but the replacement gets no collider and the log names the
    // group.
    const engine::Ref<engine::SceneObject> bare =
        Part(body.AddChild("jingxue_fei"), "jingxue_fei_x");
    const engine::Ref<engine::SceneObject> asleep =
        Part(body.AddChild("jingxue_gan"), "jingxue_gan_x");
    // Switched off before the first frame, so the optimizer leaves the group alone and the
    // original marker survives.
    asleep->Parent()->SetActive(false);
    app.Frames();

    EXPECT_TRUE(app.Shows("jingxue_dan_p74/jingxue_dan_name_p74"));
    EXPECT_TRUE(app.Find("jingxue_dan_c").GetComponent<engine::SphereCollider>());
    EXPECT_TRUE(app.Shows("body/jingxue_dan/jingxue_dan_name_orphan"));
    EXPECT_TRUE(log.Contains(" _names[i] :jingxue_dan_name_orphan"));
    EXPECT_TRUE(log.Contains("jingxue_fei has no SelectJingLuo"));
    EXPECT_FALSE(bare);
    EXPECT_FALSE(app.Find("jingxue_fei_x").GetComponent<engine::SphereCollider>());
    EXPECT_TRUE(asleep);
}

TEST_F(SmallBody, TheFirstMarkerServesWhenThereIsNoTemplate) {
    // Has to be cleared before the first frame. An object named meshObjOrg then turns up, wearing
    // the shared marker material as the points do.
    optimizer.meshObjOrg = nullptr;
    AddPoint("fengchi");
    app.Frames();
    EXPECT_EQ(RendererOf("meshObjOrg").SharedMaterial(), Look(kMarkerMaterial));
    EXPECT_EQ(RendererOf("jingxue_dan_fengchi").SharedMaterial(), Look(kMarkerMaterial));
}

TEST_F(SmallBody, HidesAndShowsOneLayerOfTheMainCamera) {
    const engine::LayerMask before = engine::Camera::Main()->settings.culling_mask;
    manager.ClearLayer("xuewei");
    // Exclusive or flips the bit of this one layer, so the check also fails if another layer
    // changes. It amounts to hiding because the layer is visible at the start.
    EXPECT_EQ(engine::Camera::Main()->settings.culling_mask,
              before ^ TavelinNames::GetLayerMask({"xuewei"}));
    manager.AddLayer("xuewei");
    EXPECT_EQ(engine::Camera::Main()->settings.culling_mask, before);
}

TEST_F(SmallBody, ADoublePressOnAMeridianLightsItAtFullDetail) {
    group.AddComponent<engine::SphereCollider>();
    const engine::LodGroup& levels = group.AddComponent<engine::LodGroup>();
    int told = 0;
    group.AddComponent<SelectJingLuo>().SetSelectHandler([&](engine::SceneObject&) { ++told; });
    // The double press has to work even while selection is locked.
    selection->Lock();
    app.Frames();
    app.DoubleTap(kNowhere);
    EXPECT_EQ(told, 0);
    app.DoubleTap(kMiddle);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(group.GetComponent<engine::Highlighter>()->Enabled());
    EXPECT_EQ(levels.ForcedLevel(), 0);

    group.GetComponent<SelectableBase>()->UnSelected();
    EXPECT_FALSE(group.GetComponent<engine::Highlighter>()->Enabled());
    // No level is forced any more, which differs from the forced level 0 checked above.
    EXPECT_FALSE(levels.ForcedLevel());
}

TEST_F(SmallBody, TheOtherLooksComeOnAndGoOff) {
    engine::SceneObject& point = Part(scene, "point");
    XueWeiStrategy& outline = Factory::Instance().GetXueWeiStrategy()(point);
    XueWeiStrategy& light = point.AddComponent<XueWeiStrategyLight>();
    EXPECT_FALSE(point.GetComponent<engine::Highlighter>()->Enabled());
    // The light is switched on twice on purpose: the second call must not add another child, so
    // the count below stays at 1.
    for (XueWeiStrategy* look : {&outline, &light, &light}) look->SetSelected();
    EXPECT_TRUE(point.GetComponent<engine::Highlighter>()->Enabled());
    ASSERT_EQ(point.ChildCount(), 1);
    EXPECT_TRUE(Near(point.Child(0).Position(), {0, 0, 4.7f}));
    EXPECT_TRUE(Near(point.Child(0).Forward(), -engine::kForward));

    for (XueWeiStrategy* look : {&outline, &light}) look->SetUnSelected();
    app.Frames();
    EXPECT_FALSE(point.GetComponent<engine::Highlighter>()->Enabled());
    EXPECT_EQ(point.ChildCount(), 0);
}

TEST_F(SmallBody, TheTileViewerShowsEachOfItsNamesTwice) {
    auto& viewer = scene.AddComponent<copys>();
    viewer.org = optimizer.nameOrg;
    viewer.Dict = optimizer.Dict;
    viewer.XueWeiIndex = optimizer.XueWeiIndex;
    app.Frames(2);
    const auto copies = engine::SceneObject::FindAllOfType<uv>();
    ASSERT_EQ(copies.size(), 20u);
    // The copies come as the whole list of ten and then the list again, so copy 13 carries name 13
    // % 10 = 3.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const engine::Vec4 tile =
            copies[i]->GetComponent<engine::Renderer>()->Block().GetVector("_MainTex_ST");
        EXPECT_EQ(tile, optimizer.getUVs(copys::test_names[i % 10]));
        EXPECT_LT(tile.x, 1) << copys::test_names[i % 10];
    }
}

}  // namespace
}  // namespace atlas
