#include "app/scene_builder.h"
#include "engine/core/screen.h"
#include "engine/runtime/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_system.h"
#include "shell/services/settings.h"
#include "shell/services/singleton.h"
#include "shell/ui/ui_manager.h"
#include "support/journey.h"

namespace atlas {
namespace {

class ShellJourney : public Journey {
protected:
    static constexpr Vec2 kBackdrop{200, 130};

    Rect RectOf(std::string_view name) const { return *UiSystem::ScreenRectOf(app->Find(name)); }
    Vec3 Eye() const { return app->Find("Pivot/Camera").Position(); }
};

TEST_F(ShellJourney, PanelsCloseByTheirButtonTheirCrossAndAPressOutside) {
    for (const auto& [name, panel] :
         {std::pair<std::string, std::string>{"Help", "HelpPane"}, {"Settings", "SettingsPanel"}}) {
        for (const std::string& closer : {name + "Button", name + "Close", std::string()}) {
            app->Tap(name + "Button");
            const Vec3 eye = Eye();
            const Vec2 inside = RectOf(panel).Min() + Vec2(12);
            app->Drag(inside, inside + Vec2(200, 0), 0.3f);
            EXPECT_EQ(Eye(), eye);
            ASSERT_TRUE(app->Shows(panel));
            closer.empty() ? app->Tap(kBackdrop) : app->Tap(closer);
            EXPECT_FALSE(app->Shows(panel)) << closer;
        }
    }
}

TEST_F(ShellJourney, ClosingTheAppKeepsSensitivitiesAndTipCounts) {
    app->Tap("SettingsButton");
    const Rect slider = RectOf("SliderPan");
    app->Tap({slider.Max().x - 2, slider.Center().y});
    const std::string shown = app->TextOf("SliderPan");
    ASSERT_NE(shown, "1.00");
    Settings::SetIsNeedShowTipCommentOperator(false);
    app->Tap("CloseScence");
    EXPECT_TRUE(Application::QuitRequested());

    Restart();
    EXPECT_FALSE(Settings::IsNeedShowTipCommentOperator());
    const Vec3 eye = Eye();
    app->Drag(kBackdrop, kBackdrop + Vec2(100, 0), 0.3f);
    EXPECT_NEAR(Distance(Eye(), eye), 0.5f * std::stof(shown), 0.01f);
    app->Tap("SettingsButton");
    EXPECT_EQ(app->TextOf("SliderPan"), shown);
}

TEST_F(ShellJourney, LandscapeTurnsTheWindowAndBack) {
    const IVec2 portrait = Screen::Size();
    const Vec3 eye = Eye();
    app->Tap("SettingsButton");
    app->Tap("LandscapeToggle");
    app->Tap("SettingsClose");
    EXPECT_EQ(Screen::Size(), IVec2(portrait.y, portrait.x));
    app->Tap("SettingsButton");
    app->Tap("LandscapeToggle");
    EXPECT_EQ(Screen::Size(), portrait);
    EXPECT_EQ(Eye(), eye);

    // A window that the user has made wide is one tap from portrait too.
    app->Resize({1280, 800});
    app->Tap("LandscapeToggle");
    EXPECT_EQ(Screen::Size(), IVec2(800, 1280));
}

TEST_F(ShellJourney, EveryShapeOfWindowShowsTheDialogsWholeAndTheControlsUncovered) {
    const auto expect_whole = [&](const char* name) {
        const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())},
            rect = RectOf(name);
        EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max())) << name;
    };
    const auto expect_below_the_top_bar = [&](const char* dialog) {
        expect_whole(dialog);
        EXPECT_LE(RectOf(dialog).Max().y, RectOf("SearchField").Min().y) << dialog;
    };
    for (const IVec2 size : {IVec2(810, 1080), IVec2(720, 1280), IVec2(1280, 800)}) {
        app->Resize(size);
        app->Tap("HelpButton");
        expect_below_the_top_bar("HelpPane");
        app->Tap("SettingsButton");
        expect_below_the_top_bar("SettingsPanel");
        for (const char* control : {"SearchField", "VoiceButton", "CloseScence"})
            expect_whole(control);
        app->Tap("PrivacyButton");
        expect_below_the_top_bar("PrivacyPage");
        // No edge of the settings peeps out from under the page.
        const Rect page = RectOf("PrivacyPage"), settings = RectOf("SettingsPanel");
        EXPECT_TRUE(page.Contains(settings.Min()) && page.Contains(settings.Max()));
        // Well outside the settings, which come back with the page's end.
        app->Tap(RectOf("PrivacyClose").Center());
        EXPECT_FALSE(app->Shows("PrivacyPage"));
        EXPECT_TRUE(app->Shows("SettingsPanel"));
        app->Tap("SettingsClose");
    }
}

TEST_F(ShellJourney, DialogsMakeWayForTheRecordPanelThatARecordingHoldsOpen) {
    for (const IVec2 size : {IVec2(960, 720), IVec2(810, 1080), IVec2(1280, 800)}) {
        app->Resize(size);
        for (const std::string name : {"Help", "Settings"}) {
            const std::string dialog = name == "Help" ? "HelpPane" : "SettingsPanel";
            app->Tap(name + "Button");
            // As a recording would, which holds it open through the press on the dialog's button.
            SceneObject& recorder = *app->Find("Canvas_rec").FindChild("RecorderPanel");
            recorder.SetActive(true);
            app->Frames(2);
            const Rect rect = RectOf(dialog), panel = RectOf("RecorderPanel");
            EXPECT_TRUE(rect.Max().x <= panel.x || rect.Max().y <= panel.y) << dialog << size.x;
            EXPECT_GE(rect.x, RectOf("RegionsButton").Max().x) << dialog << size.x;
            EXPECT_GE(rect.y, 0) << dialog << size.x;

            recorder.SetActive(false);
            app->Frames();
            EXPECT_NEAR(RectOf(dialog).Center().x, size.x / 2.0f, 0.5f) << dialog << size.x;
            app->Tap(name + "Close");
        }
    }
}

TEST_F(ShellJourney, ASecondMainSceneTakesOverTheServices) {
    const Ref<SceneBuilder> first = SceneBuilder::Instance();
    const auto factory = ICmdPathAttacherFactory::Instance();
    Scenes::Load(kMainScene);
    app->Frames(4);
    EXPECT_FALSE(first);
    EXPECT_EQ(Singleton<IUIManager>::Instance()->CurrentScenePoint(), "Normal");
    EXPECT_EQ(factory->GetAttacher(), Singleton<ICmdPathAttacher>::Instance());

    bool returned = false;
    EXPECT_FALSE(app->Shows("retBtn"));
    factory->GetAttacher()->Attach([&] { returned = true; });
    app->Tap("retBtn");
    EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace atlas
