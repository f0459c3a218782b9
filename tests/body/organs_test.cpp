/*
 * Creates organs through the factory and checks what depends on them: looks, highlight, selection,
 * the cycle of periods and the toggle list. An organ is made when it is first asked for; its
 * StateOperator keeps look and highlight as bits and tells listeners what changed, and a
 * controller above the organs lights them by period. Many tests destroy organs midway, because
 * selection, partner organs, toggles and the controller keep track of objects that may vanish.
 */
#include "body/organs/organ_menu.h"
#include "body/organs/organ_renderer.h"
#include "body/organs/organ_resources.h"
#include "body/organs/picker/zangfu_scrollview.h"
#include "body/organs/zangfu_factory.h"
#include "body/organs/zangfu_select.h"
#include "engine/media/model.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes/mesh.h"
#include "engine/scene/resources.h"
#include "input/input_fixture.h"

namespace atlas {
namespace {

using Names = std::vector<std::string>;
using Kind = StateOperator::HilightType;

class Organs : public InputTest {
protected:
    Organs() {
        Factory().OnZangfuCreate.Add(
            [this](engine::SceneObject&, const std::string& name) { created.push_back(name); });
    }

    static ZangFuFactory& Factory() {
        // The fixture and its helpers reach the factory through here, so resources are registered
        // on first use and skipped once the template can be loaded.
        if (!engine::Templates::Load(ZangFuFactory::kPath)) RegisterOrganResources();
        return ZangFuFactory::Instance();
    }
    static std::shared_ptr<StateOperator> State(const char* name) {
        return StateOperator::Of(*Factory().GetZangfu(name));
    }
    static engine::Renderer& RendererOf(const char* name) {
        return *Factory().GetZangfu(name)->GetComponent<engine::Renderer>();
    }
    static Names Having(bool (StateOperator::*quality)() const) {
        Names names;
        // Passing false gets the controller without creating missing organs, so the result covers
        // those that exist, in child order.
        for (const engine::Ref<engine::SceneObject>& organ :
             Factory().GetZangfu(false)->Object().Children()) {
            if ((*StateOperator::Of(*organ).*quality)()) names.push_back(organ->Name());
        }
        return names;
    }

    Names created;
};

TEST_F(Organs, AreCreatedOnceOnDemandByAnySpellingAndAllInTableOrder) {
    // Trying creates nothing, not even the controller under which the organs are later placed.
    EXPECT_FALSE(Factory().TryGetZangfu("xin"));
    EXPECT_FALSE(scene.GetComponentInChildren<ZangfuLiuzhuStateController>());

    const engine::Ref<engine::SceneObject> heart = Factory().GetZangfu("xin");
    EXPECT_EQ(heart->Parent()->Parent().Get(), &scene);
    EXPECT_EQ(engine::Layers::NameOf(heart->Layer()), "zangfu");
    EXPECT_EQ(Factory().GetZangfu("Xin"), heart);
    EXPECT_FALSE(Factory().GetZangfu("Xinbao"));
    Factory().GetZangfu("WEI");
    EXPECT_EQ(created, (Names{"XIN", "WEI"}));

    created.clear();
    EXPECT_EQ(Factory().GetZangfu(true)->Object().ChildCount(), 15);
    // The organs exist by now, so a second request must create nothing: 15 less XIN and WEI leaves
    // the 13 names below.
    Factory().GetZangfu(true);
    app.Frames();
    EXPECT_EQ(created, (Names{"DACHANG", "DAN", "FEI", "GAN", "JUJUEJI", "PANGGUANG", "PI",
                              "PI_YIXIAN", "SHE", "SANJIAO", "SHEN", "XIAOCHANG", "ZUI"}));
}

TEST_F(Organs, LooksExcludeEachOtherAndEachChangeIsToldOnce) {
    const auto state = State("gan");
    std::vector<std::array<int, 3>> told;
    state->AddListener([&](engine::SceneObject&, int now, int add, int reduce) {
        told.push_back({now, add, reduce});
    });
    struct Step {
        std::function<void()> change;
        const char* shader;
        std::vector<std::array<int, 3>> told;
    };
    // A notice holds the new state, the bits added and the mask of bits cleared: 1 is highlight, 2
    // is qi, 8 is transparent. Going from qi to glass gives state 8, add 8, reduce 2. Going back
    // to normal clears the whole mask 2 + 4 + 8 = 14, though only 2 of it was on, and the
    // highlight stays.
    const Step steps[] = {
        {[&] { state->SetNormal(); }, "organ", {}},
        {[&] { state->SetQihua(true); }, "organ_qi", {{2, 2, 0}}},
        {[&] { state->SetTransparent(false); }, "organ_qi", {}},
        {[&] { state->SetTransparent(true); }, "organ_glass", {{8, 8, 2}}},
        {[&] { state->SetQihua(false); }, "organ_glass", {}},
        {[&] { state->SetHilight(true, Kind::Select); }, "organ_glass", {{9, 1, 0}}},
        {[&] { state->SetHilight(true, Kind::Editing); }, "organ_glass", {}},
        {[&] { state->SetQihua(true); }, "organ_qi", {{3, 2, 8}}},
        {[&] { state->SetQihua(false); }, "organ", {{1, 0, 14}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        step.change();
        EXPECT_EQ(RendererOf("gan").SharedMaterial()->GetShader()->Name(), step.shader);
        // The exchange empties the list for the next step, so an empty expectation proves that a
        // change without effect on the bits is not told.
        EXPECT_EQ(std::exchange(told, {}), step.told);
    }
    EXPECT_EQ(RendererOf("gan").GetComponent<engine::Highlighter>()->CurrentColor(),
              engine::colors::kGreen);
    // Highlight is a single bit whatever the kind, so switching it off with a different kind still
    // ends it.
    state->SetHilight(false, Kind::Hilight);
    EXPECT_FALSE(state->IsHilight());
}

TEST_F(Organs, AMissingMaterialHidesTheOrganOrRefusesQi) {
    engine::SceneObject& object = engine::SceneObject::Create("Bare");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    // Only the first look, the normal one, has a material. Glass without a material hides the
    // renderer, whereas qi without one is refused and the organ shows again.
    const auto state =
        std::make_shared<ZangfuState>(ZangfuState::Look{engine::Material::Create("lit")},
                                      ZangfuState::Look{}, ZangfuState::Look{});
    state->Attach(object);
    state->SetTransparent(true);
    EXPECT_FALSE(renderer.Enabled());
    state->SetQihua(true);
    EXPECT_TRUE(renderer.Enabled());
    EXPECT_FALSE(state->IsQihua());
}

TEST_F(Organs, TheHeartSwitchesItsOwnTwoSlotsAndKeepsItsPaint) {
    const auto paint = engine::Material::Create("unlit_transparent");
    // Appended behind the two materials the heart starts with, so it lands in slot 2, outside the
    // ones that the state exchanges.
    RendererOf("xin").AppendMaterial(paint);
    State("xin")->SetQihua(true);
    const auto worn = RendererOf("xin").SharedMaterials();
    ASSERT_EQ(worn.size(), 3u);
    EXPECT_EQ(worn[0]->GetShader()->Name(), "organ_qi");
    EXPECT_EQ(worn[1]->GetShader()->Name(), "organ_qi");
    EXPECT_EQ(worn[2], paint);

    engine::Destroy(Factory().GetZangfu("xin"));
    State("xin")->SetQihua(true);
    // The heart made after the first one is destroyed has materials of its own. worn still holds
    // the old material, so a new one cannot turn up at the same address.
    EXPECT_NE(RendererOf("xin").SharedMaterial(), worn[0]);
}

TEST_F(Organs, LookSmallOnFewerTrianglesInTheSameSlots) {
    const engine::Ref<engine::SceneObject> heart = Factory().GetZangfu("xin");
    auto& renderer = *heart->GetComponent<OrganRenderer>();
    const engine::Mesh& fine = *renderer.GetMesh();
    const engine::Mesh& coarse = *renderer.CoarseMesh();
    EXPECT_EQ(coarse.SlotCount(), fine.SlotCount());
    for (int slot = 0; slot < fine.SlotCount(); ++slot) {
        // End less begin is the size of a slot's range. The coarse mesh must keep something in
        // each slot, or a part of the organ would vanish at a distance.
        const auto triangles = [slot](const engine::Mesh& mesh) {
            return mesh.Data().SlotEnd(slot) - mesh.Data().SlotBegin(slot);
        };
        EXPECT_GT(triangles(coarse), 0u) << slot;
        EXPECT_LT(triangles(coarse), triangles(fine) / 2) << slot;
    }

    engine::Camera& eye = *camera.GetComponent<engine::Camera>();
    const engine::Vec3 centre = renderer.WorldBounds().Center();
    const auto drawn_from = [&](float distance) {
        camera.SetPosition(centre - engine::Vec3(0, 0, distance));
        return renderer.GeometryFor(eye).mesh.get();
    };
    EXPECT_EQ(drawn_from(3), &fine);
    EXPECT_EQ(drawn_from(60), &coarse);
    // A small picture wants the lighter level sooner.
    eye.settings.detail_scale = 0.1f;
    EXPECT_EQ(drawn_from(3), &coarse);
}

TEST_F(Organs, TheSpleenBringsThePancreasLeadsItAndTakesItAway) {
    const engine::Ref<engine::SceneObject> spleen = Factory().GetZangfu("pi");
    int heard = 0;
    State("pi")->AddListener([&](engine::SceneObject&, int, int, int) { ++heard; });
    EXPECT_FALSE(Factory().TryGetZangfu("pi_yixian"));
    spleen->GetComponent<SelectableBase>()->Selected(false);
    State("pi")->SetQihua(true);
    EXPECT_EQ(Having(&StateOperator::IsHilight), (Names{"PI", "PI_YIXIAN"}));
    EXPECT_EQ(Having(&StateOperator::IsQihua), (Names{"PI", "PI_YIXIAN"}));
    // The lead runs one way: a change to the partner leaves the spleen as it is. So heard stays at
    // 2, one notice for the highlight and one for the qi.
    State("pi_yixian")->SetTransparent(true);
    EXPECT_TRUE(State("pi")->IsQihua());
    EXPECT_EQ(heard, 2);

    app.Frames();
    engine::DestroyNow(Factory().GetZangfu("pi_yixian"));
    State("pi")->SetNormal();
    EXPECT_EQ(Having(&StateOperator::IsNormal), Names{"PI"});
    // After its partner is destroyed the spleen changes alone and does not bring it back by
    // itself. InitComposer makes a new partner, which follows again.
    spleen->GetComponent<ZangfuSelectComposer>()->InitComposer();
    State("pi")->SetTransparent(true);
    EXPECT_EQ(Having(&StateOperator::IsTransparent), (Names{"PI", "PI_YIXIAN"}));

    engine::Destroy(spleen);
    app.Frames();
    EXPECT_EQ(Factory().GetZangfu(false)->Object().ChildCount(), 0);
}

TEST_F(Organs, AnOrganWhosePartnerCannotBeMadeIsSelectedAlone) {
    const engine::Ref<engine::SceneObject> spleen = Factory().GetZangfu("pi");
    // Set before the first selection, since the partner is not made until then. An unknown name
    // must neither throw nor hold up the spleen's own changes.
    spleen->GetComponent<ZangfuSelectComposer>()->SetComposerName("no_such_organ");
    EXPECT_NO_THROW(spleen->GetComponent<SelectableBase>()->Selected(false));
    EXPECT_EQ(Having(&StateOperator::IsHilight), Names{"PI"});
    State("pi")->SetQihua(true);
    EXPECT_EQ(Having(&StateOperator::IsQihua), Names{"PI"});
}

TEST_F(Organs, ADestroyedOrganIsWithdrawnFromSelectionEditingAndHighlights) {
    struct Listener : ISelectListener, engine::Tracked {
        void OnObjUnSelect(engine::SceneObject& obj, engine::Vec2) override {
            released.push_back(obj.Name());
        }
        Names released;
    } selecting, editing;
    selection->AddListener(selecting);
    selection->AddEditingListener(editing);
    const engine::Ref<engine::SceneObject> spleen = Factory().GetZangfu("pi"),
                                           liver = Factory().GetZangfu("gan");
    // Selection and editing hold the spleen at the same time, so destroying it must release it
    // from both, with one notice to each listener.
    selection->Select(spleen);
    selection->EditingSelect(spleen);
    selection->Hilight(liver);
    app.Frames();
    // Starts as true and is written by the listener alone, so false proves that the liver's
    // highlight was ended and told when it was destroyed.
    bool lit = true;
    State("gan")->AddListener([&](engine::SceneObject&, int now, int, int) { lit = now & 1; });

    engine::Destroy(spleen);
    engine::Destroy(liver);
    app.Frames();
    EXPECT_EQ(selecting.released, Names{"PI"});
    EXPECT_EQ(editing.released, Names{"PI"});
    EXPECT_FALSE(lit);
}

TEST_F(Organs, AfterDestroyingAllOnlyTheNewControllerListens) {
    const engine::Ref<engine::SceneObject> old = Factory().GetZangfu("dan");
    Factory().DestroyZangfu();
    // No frame passes between destroying and creating, so the old controller might still be
    // listening. A single line in the log shows that just one hears of the new organ.
    engine::LogCapture log;
    const engine::Ref<engine::SceneObject> fresh = Factory().GetZangfu("dan");
    EXPECT_EQ(log.Count("ListenOnCreate DAN"), 1);
    app.Frames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
}

TEST_F(Organs, EachPeriodLightsItsOrganAlone) {
    const auto controller = Factory().GetZangfu(true);
    app.Frames();
    const Names clock[] = {
        {"DAN"}, {"GAN"},       {"FEI"},       {"DACHANG"}, {"WEI"}, {"PI", "PI_YIXIAN"},
        {"XIN"}, {"XIAOCHANG"}, {"PANGGUANG"}, {"SHEN"},    {"XIN"}, {"SANJIAO"}};
    // 10 follows 6 directly because both stand for XIN: passing from an organ to itself must leave
    // it lit, not switch it off.
    for (int period : {0, 1, 2, 3, 4, 5, 6, 10, 7, 8, 9, 11}) {
        controller->QiHua(period);
        EXPECT_EQ(Having(&StateOperator::IsQihua), clock[period]);
        EXPECT_EQ(Having(&StateOperator::IsHilight), clock[period]);
    }

    // A lit organ that is destroyed is forgotten, so its successor is the user's.
    engine::DestroyNow(Factory().GetZangfu("sanjiao"));
    State("sanjiao")->SetQihua(true);
    // Period 0 needs DAN, which is now gone: the controller logs that and does not recreate it,
    // and the qi set by hand on the new SANJIAO stays.
    engine::DestroyNow(Factory().GetZangfu("dan"));
    engine::LogCapture log;
    controller->QiHua(0);
    EXPECT_TRUE(log.Contains("Dan cannot be lit"));
    EXPECT_EQ(Having(&StateOperator::IsQihua), Names{"SANJIAO"});
}

TEST_F(Organs, TheToggleListAlsoGovernsOrgansThatWereThereBeforeIt) {
    Factory().GetZangfu("gan");
    const engine::ui::Builder list = canvas.Scroll("List").Size(200, 300).At(engine::Align::Left);
    list.Content().Column();
    for (const char* name : {"eye_gan", "eye_fei"}) {
        list.Content().Child("Row").Height(60).Toggle(name).With<ZangfuScrollview::Toggle_TAG>();
    }
    auto& view = list.Add<ZangfuScrollview>();
    app.Frames();
    EXPECT_TRUE(view.FindToggle("gan")->IsOn());
    // A tap on a toggle that is on destroys its organ; the next tap makes the organ again and
    // selects it.
    app.Tap("eye_gan");
    EXPECT_FALSE(Factory().TryGetZangfu("gan"));

    app.Tap("eye_gan");
    EXPECT_EQ(selection->GetSelectedObj()->Name(), "GAN");
    // Organs created elsewhere turn their toggles on too, but are not selected for it, so GAN
    // remains the selection.
    Factory().GetZangfu(true);
    app.Frames();
    EXPECT_TRUE(view.FindToggle("fei")->IsOn());
    EXPECT_EQ(selection->GetSelectedObj()->Name(), "GAN");
    engine::DestroyNow(Factory().GetZangfu("fei"));
    EXPECT_FALSE(view.FindToggle("fei")->IsOn());
}

TEST_F(Organs, APlacedObjectGetsAColliderAndAMenu) {
    engine::SceneObject& object = engine::SceneObject::Create("Placed");
    object.AddComponent<engine::MeshRenderer>(engine::Mesh::Cube(),
                                              engine::Material::Create("lit"));
    object.AddComponent<ZangfuPressed>(engine::Templates::Load(kOrganMenu));
    // The object was given a mesh but no collider. That a ray from z = -5 hits it, without a frame
    // in between, shows that adding ZangfuPressed supplied one.
    EXPECT_EQ(engine::Physics::Raycast({{0, 0, -5}, engine::kForward})->object.Get(), &object);
    EXPECT_EQ(ISelectPanel::Of(object)->GetObject().Get(), &object);
}

}  // namespace
}  // namespace atlas
