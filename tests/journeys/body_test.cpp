/*
 * Drives the app with searches, taps and messages from the host, then checks how the figure, its
 * points and the buttons around it respond. The fixture turns engine state into what a person
 * would notice: where the camera stands, which point is selected, whether skin blocks the view,
 * how visible a label is and how many pixels have a given colour. Tests usually act, let frames
 * pass where the change needs them, and then read the scene or a picture of it.
 */
#include "body/body_manager.h"
#include "body/controls/body_toggles.h"
#include "engine/core/text.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "input/selection/selector_manager.h"
#include "shell/host/host_activity.h"
#include "shell/services/tavelin_names.h"
#include "shell/ui/input_source.h"
#include "shell/ui/ui_manager.h"
#include "support/journey.h"

namespace atlas {
namespace {

class BodyJourney : public Journey {
protected:
    static engine::Vec3 Eye() { return engine::Camera::Main()->Object().Position(); }
    static BodyManager1& Body() { return *BodyManager1::Instance(); }
    static std::string Selected() {
        const auto selected = Singleton<ISelectorManger>::Instance()->GetSelectedObj();
        return selected ? selected->Name() : "";
    }

    void Search(const std::string& text) {
        // Emptied through the input source rather than with keys, so a name left by an earlier
        // search or selection cannot mix with the new text. The line break typed after the text
        // submits it.
        Singleton<IIputSource>::Instance()->SetText("");
        app->Tap("SearchField");
        app->Type(text + "\n");
        app->Frames(2);
    }

    /// Whether the marker is in the middle of the view, so far off, with no skin in between.
    ::testing::AssertionResult Framed(const engine::SceneObject& marker, float distance) {
        // The marker must lie on the camera's axis at exactly this distance. A camera at (0, 0, 5)
        // looking along -z with a distance of 2 expects it at (0, 0, 3).
        const engine::Vec3 ahead = Eye() + engine::Camera::Main()->Object().Forward() * distance;
        if (auto centred = Near(ahead, marker.Position(), 1e-3f); !centred) return centred;
        // Aims slightly in front of the marker along its own forward axis, so that the skin it
        // sits on does not count as hiding it.
        if (!InSight(marker.ToWorld(engine::kForward * 0.03f))) {
            return ::testing::AssertionFailure() << "skin hides " << marker.Name();
        }
        return ::testing::AssertionSuccess();
    }

    /// Whether no skin stands between the camera and a point, which also puts the camera outside.
    bool InSight(engine::Vec3 point) {
        // Both ways, because a ray passes through skin that it meets from inside.
        const engine::Vec3 outwards = engine::Normalized(Eye() - point);
        engine::Collider& skin =
            *app->Find(TavelinNames::BODY_NAME).GetComponent<engine::Collider>();
        // Limits both rays to the stretch between the two ends; skin behind the camera or beyond
        // the point does not matter.
        const float between = engine::Distance(point, Eye());
        return !skin.Raycast({point, outwards}, between) &&
               !skin.Raycast({Eye(), -outwards}, between);
    }

    static engine::Renderer::Geometry LabelOf(const engine::SceneObject& marker) {
        return marker.Child(0).GetComponent<engine::Renderer>()->GeometryFor(
            *engine::Camera::Main());
    }

    static float LabelOpacity(const engine::SceneObject& marker) {
        // The fade is read from the length of the model matrix's third column, so these checks
        // depend on the label's renderer keeping its opacity in the depth scale. A label without a
        // mesh counts as invisible.
        const auto label = LabelOf(marker);
        return label.mesh ? glm::length(engine::Vec3(label.model[2])) : 0;
    }

    /// On the figure's left thigh, where no meridian is drawn.
    void TapSkin() { app->Tap(engine::Vec2(engine::Camera::Main()->WorldToScreen({1.2f, -2, 0}))); }

    /// How many pixels near the middle of the screen are of a kind.
    int CountNearMiddle(const std::function<bool(engine::Pixel)>& wanted) {
        constexpr int kSide = 240;
        const engine::Picture shot = app->Shot();
        // Centred crop: a 720 by 1280 shot is cut from (240, 520). The shot must be at least 240
        // pixels each way, or the offsets turn negative.
        const engine::Picture middle = engine::Cropped(shot, (shot.width - kSide) / 2,
                                                       (shot.height - kSide) / 2, kSide, kSide);
        return static_cast<int>(std::ranges::count_if(middle.pixels, wanted));
    }
};

TEST_F(BodyJourney, TypingANameFramesAndOutlinesItsPoint) {
    const engine::Vec3 home = Eye();
    // A name that does not exist, an internal code, a known name with something after it, and the
    // name the book prints for 上关. None may move the camera, even slightly, hence the exact
    // comparison.
    for (const char* unknown : {"无此穴", "xin_shaohai", "少海 1", "客主人"}) {
        Search(unknown);
        EXPECT_EQ(Eye(), home) << unknown;
        EXPECT_EQ(Selected(), "") << unknown;
    }

    Search("少海");
    EXPECT_EQ(Selected(), "jingxue_xin_shaohai");
    EXPECT_TRUE(Framed(app->Find("jingxue_xin_shaohai"), 2));
    EXPECT_GT(CountNearMiddle([](engine::Pixel p) { return p.g > 200 && p.r < 100; }), 50)
        << "outline";
    // The plate is matched by exact colour, so shading or blending that altered the accent colour
    // would fail here.
    const engine::Pixel plate = engine::Pixel::From(engine::theme::kAccent);
    EXPECT_GT(CountNearMiddle([&](engine::Pixel p) { return p == plate; }), 500) << "label";
}

TEST_F(BodyJourney, NamesGiveWayToTheToolbars) {
    Search("少海");
    const engine::SceneObject& qingling = *Body().FindXuewei("xin_qingling");
    EXPECT_EQ(LabelOpacity(qingling), 0) << "under the notes button";
    EXPECT_GT(LabelOpacity(*Body().FindXuewei("xin_shaohai")), 0.99f);

    app->Find("Canvas/Common").SetActive(false);
    app->Frames();
    EXPECT_GT(LabelOpacity(qingling), 0.99f) << "once the toolbars are gone";
}

TEST_F(BodyJourney, EveryNameIsFramedFromOutsideTheBody) {
    int points = 0;
    for (const std::string& line : engine::Split(
             engine::Resources::Require<engine::TextResource>("acupoints/names")->text, "\n")) {
        const std::vector<std::string> fields = engine::Split(line, ",");
        // Lines without an underscore in the first field are not points. The others hold the code
        // first and the Chinese name second, as in xin_shaohai,少海.
        if (!engine::Contains(fields[0], "_")) continue;
        ++points;
        Body().ShowXuewei_(fields[1]);
        app->Frames();
        // Fatal, because the checks below look at the marker of this code and mean nothing if
        // another point is selected.
        ASSERT_EQ(Selected(), "jingxue_" + fields[0]);
        const engine::SceneObject& marker = *Body().FindXuewei(fields[0]);
        EXPECT_TRUE(Framed(marker, 2)) << line;
        EXPECT_TRUE(marker.GetComponent<engine::Highlighter>()->Live()) << line;
        EXPECT_GT(LabelOpacity(marker), 0.99f) << line;
        // The fourth column of the model matrix is the label's own position, which can be hidden
        // even where the marker is not.
        EXPECT_TRUE(InSight(engine::Vec3(LabelOf(marker).model[3])))
            << "skin hides the label " << line;
        EXPECT_GT(engine::Camera::Main()->Object().Up().y, 0) << line;
    }
    // Keeps the loop from passing on an empty or shortened list.
    EXPECT_EQ(points, 361);
}

TEST_F(BodyJourney, ATapOrTheHostPutsAPointsNameInTheField) {
    const engine::Vec3 home = Eye();
    app->Tap("jingxue_wei_zusanli");
    EXPECT_EQ(app->TextOf("SearchField"), "足三里");
    // A tap leaves the camera alone, while a name from the host also moves it, as a search does.
    EXPECT_EQ(Eye(), home);

    HostReceiver::Deliver("VoiceButton", "DoSelect", "xin_shaohai");
    app->Frames(2);
    EXPECT_EQ(app->TextOf("SearchField"), "少海");
    EXPECT_TRUE(Framed(app->Find("jingxue_xin_shaohai"), 2));
}

TEST_F(BodyJourney, EveryQuickPositionShowsItsRegion) {
    const std::pair<const char*, const char*> regions[] = {
        {"head", "百会"},    {"face", "素髎"},   {"brest", "膻中"},   {"fubu", "中脘"},
        {"yinbu", "会阴"},   {"datui", "伏兔"},  {"xigai", "犊鼻"},   {"xiaotui", "足三里"},
        {"jiaobei", "太冲"}, {"jiaodi", "涌泉"}, {"shangbi", "天泉"}, {"cunguanchi", "太渊"},
        {"shouxin", "劳宫"}};
    for (const auto& [button, point] : regions) {
        app->Tap("RegionsButton");
        app->Tap(std::string("Button_") + button);
        // Twice the distance used for a search, so the surroundings of the point are in view too.
        EXPECT_TRUE(Framed(*Body().FindXueWeiChinese(point), 4)) << point;
        EXPECT_FALSE(app->Shows("RegionsButton/Panel"));
    }
}

TEST_F(BodyJourney, TheRegionPanelClosesOnItsButtonAndOnAPressOutside) {
    app->Tap("RegionsButton");
    app->Tap("Panel/Row/Heading");
    EXPECT_TRUE(app->Shows("Button_head"));
    app->Tap("RegionsButton");
    EXPECT_FALSE(app->Shows("Button_head"));

    app->Tap("RegionsButton");
    TapSkin();
    EXPECT_FALSE(app->Find("RegionsButton").FindChild("Panel"));
    // One tap must be enough to open it again. If the press outside had removed the panel but left
    // the button believing it open, this tap would only close it.
    app->Tap("RegionsButton");
    EXPECT_TRUE(app->Shows("Button_head"));
}

TEST_F(BodyJourney, FirstUseTipsWaitBehindTheRegionPanel) {
    // Finds the tip by its wording and gives the group that controls its alpha, or null when no
    // such tip exists.
    const auto skin_tip = [] {
        for (const engine::Ref<engine::Text>& text :
             engine::SceneObject::FindAllOfType<engine::Text>()) {
            if (text->GetText() == "隐藏皮肤")
                return text->Object().GetComponentInParent<engine::CanvasGroup>();
        }
        return engine::Ref<engine::CanvasGroup>();
    };
    app->Tap("RegionsButton");
    ASSERT_TRUE(app->WaitUntil([&] { return bool(skin_tip()); }));
    EXPECT_EQ(skin_tip()->Alpha(), 0) << "it would poke out from under the panel";
    app->Tap("RegionsButton");
    app->Frames(2);
    // The tip may have gone by now, so its alpha is checked only while it exists.
    if (skin_tip()) {
        EXPECT_EQ(skin_tip()->Alpha(), 1);
    }
}

TEST_F(BodyJourney, TheSkinsMenuMakesItSeeThrough) {
    const auto is_skin = [](engine::Pixel p) { return p.r > 150 && p.r > p.b + 40; };
    const int opaque = CountNearMiddle(is_skin);
    TapSkin();
    app->Tap("TransparentToggle");
    EXPECT_TRUE(Body().Transparent());
    EXPECT_LT(CountNearMiddle(is_skin), opaque / 4);

    TapSkin();
    EXPECT_TRUE(app->Find("TransparentToggle").GetComponent<engine::Toggle>()->IsOn());
    app->Tap(engine::Vec2(engine::Camera::Main()->WorldToScreen({5, -3, 0})));
    EXPECT_FALSE(app->Shows("TransparentToggle"));

    // A second switch outside the skin's menu, built already on. Turning it off must make the body
    // opaque, which shows that the state belongs to the body and not to one toggle.
    const engine::ui::Builder other =
        engine::ui::Builder(app->Find("Popups")).Chip("Other").On().With<SwitchTransparent>();
    app->Frames();
    app->Tap(other.Object().Name());
    EXPECT_FALSE(Body().Transparent());
}

TEST_F(BodyJourney, HidingTheSkinTakesThePointsTooAndSearchStillWorks) {
    app->Tap("SkinToggle");
    EXPECT_FALSE(app->Shows(TavelinNames::BODY_NAME));
    EXPECT_FALSE(app->Shows("jingxue_wei_zusanli"));
    TapSkin();
    EXPECT_EQ(Selected(), "");

    // Searched while the skin is hidden; the highlight must be live once the skin returns.
    Search("合谷");
    app->Tap("SkinToggle");
    EXPECT_TRUE(app->Find("jingxue_dachang_hegu").GetComponent<engine::Highlighter>()->Live());
}

TEST_F(BodyJourney, ItsButtonsComeAndGoWithTheScenePoint) {
    IUIManager& modes = *Singleton<IUIManager>::Instance();
    const auto shown = [&] {
        return std::array{app->Shows("RegionsButton"), app->Shows("SkinToggle"),
                          app->Shows("VoiceButton")};
    };
    modes.EnterScenePoint("LiuZhu");
    EXPECT_EQ(shown(), (std::array{false, false, false}));
    // Switching replaces the current scene point instead of adding one, so the single exit below
    // leads back to the opening state.
    modes.SwitchScenePoint("CommentShow");
    EXPECT_EQ(shown(), (std::array{true, true, false}));
    modes.ExitCurrentPoint();
    EXPECT_EQ(shown(), (std::array{true, true, true}));
}

TEST_F(BodyJourney, TheWholeFigureIsDrawnInAFewCallsAndFreeOfNames) {
    EXPECT_EQ(LabelOpacity(app->Find("jingxue_renmai_zhongwan")), 0);
    // Taken first so that the statistics describe a frame that has just been drawn.
    app->Shot();
    EXPECT_LE(engine::FrameStats().draw_calls, 60);
}

}  // namespace
}  // namespace atlas
