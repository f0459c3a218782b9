/*
 * Drives the app's frame of dialogs, settings and window shapes through taps and drags, and reads
 * the outcome from screen rectangles, the camera's position and the services. Several tests depend
 * on what is covered: a press on a dialog must not reach the view behind it, and dialogs must
 * leave the toolbar and the record panel free. The others follow state across a restart, a turn of
 * the window and a second load of the main scene.
 */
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
    // A point clear of the dialogs: a tap here closes an open panel, and a drag here moves the
    // camera.
    static constexpr engine::Vec2 kBackdrop{200, 130};

    // The result is dereferenced unchecked, so the name has to belong to an object that has a
    // screen rectangle.
    engine::Rect RectOf(std::string_view name) const {
        return *engine::UiSystem::ScreenRectOf(app->Find(name));
    }
    // Tells whether a gesture reached the view, since drags there move the camera.
    engine::Vec3 Eye() const { return app->Find("Pivot/Camera").Position(); }
};

TEST_F(ShellJourney, PanelsCloseByTheirButtonTheirCrossAndAPressOutside) {
    for (const auto& [name, panel] :
         {std::pair<std::string, std::string>{"Help", "HelpPane"}, {"Settings", "SettingsPanel"}}) {
        // The empty string stands for the press outside, which makes six rounds: two panels, each
        // closed in three ways.
        for (const std::string& closer : {name + "Button", name + "Close", std::string()}) {
            app->Tap(name + "Button");
            const engine::Vec3 eye = Eye();
            // Starts 12 units in from the panel's corner and drags across it. The camera must stay
            // where it is and the panel open, or the press has leaked through.
            const engine::Vec2 inside = RectOf(panel).Min() + engine::Vec2(12);
            app->Drag(inside, inside + engine::Vec2(200, 0), 0.3f);
            EXPECT_EQ(Eye(), eye);
            ASSERT_TRUE(app->Shows(panel));
            closer.empty() ? app->Tap(kBackdrop) : app->Tap(closer);
            EXPECT_FALSE(app->Shows(panel)) << closer;
        }
    }
}

TEST_F(ShellJourney, ClosingTheAppKeepsSensitivitiesAndTipCounts) {
    app->Tap("SettingsButton");
    const engine::Rect slider = RectOf("SliderPan");
    // Just inside the right end of the slider, so the tap still hits it and sets a high value.
    app->Tap({slider.Max().x - 2, slider.Center().y});
    const std::string shown = app->TextOf("SliderPan");
    // With 1.00 the comparisons after the restart could pass without anything having been kept.
    ASSERT_NE(shown, "1.00");
    Settings::SetIsNeedShowTipCommentOperator(false);
    app->Tap("CloseScence");
    EXPECT_TRUE(engine::Application::QuitRequested());

    Restart();
    EXPECT_FALSE(Settings::IsNeedShowTipCommentOperator());
    const engine::Vec3 eye = Eye();
    app->Drag(kBackdrop, kBackdrop + engine::Vec2(100, 0), 0.3f);
    // The drag is 100 units wide and moves the camera by half a unit times the sensitivity: a
    // shown 2.00 would mean a distance of 1.
    EXPECT_NEAR(engine::Distance(Eye(), eye), 0.5f * std::stof(shown), 0.01f);
    app->Tap("SettingsButton");
    EXPECT_EQ(app->TextOf("SliderPan"), shown);
}

TEST_F(ShellJourney, LandscapeTurnsTheWindowAndBack) {
    const engine::IVec2 portrait = engine::Screen::Size();
    const engine::Vec3 eye = Eye();
    app->Tap("SettingsButton");
    app->Tap("LandscapeToggle");
    app->Tap("SettingsClose");
    // Turning swaps the two sides, so 810 by 1080 would become 1080 by 810.
    EXPECT_EQ(engine::Screen::Size(), engine::IVec2(portrait.y, portrait.x));
    app->Tap("SettingsButton");
    app->Tap("LandscapeToggle");
    EXPECT_EQ(engine::Screen::Size(), portrait);
    EXPECT_EQ(Eye(), eye);

    // A window that the user has made wide is one tap from portrait too.
    app->Resize({1280, 800});
    // The settings are still open from the last tap. The toggle has to go by the window's present
    // shape: its own last turn was to portrait, yet this tap must lead to portrait again.
    app->Tap("LandscapeToggle");
    EXPECT_EQ(engine::Screen::Size(), engine::IVec2(800, 1280));
}

TEST_F(ShellJourney, EveryShapeOfWindowShowsTheDialogsWholeAndTheControlsUncovered) {
    const auto expect_whole = [&](const char* name) {
        const engine::Rect screen{0, 0, float(engine::Screen::Width()),
                                  float(engine::Screen::Height())},
            rect = RectOf(name);
        // Two opposite corners are enough, since both rectangles are parallel to the axes.
        EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max())) << name;
    };
    const auto expect_below_the_top_bar = [&](const char* dialog) {
        expect_whole(dialog);
        // y grows upwards, so a dialog lies below the bar when its upper edge is no higher than
        // the search field's lower one.
        EXPECT_LE(RectOf(dialog).Max().y, RectOf("SearchField").Min().y) << dialog;
    };
    for (const engine::IVec2 size :
         {engine::IVec2(810, 1080), engine::IVec2(720, 1280), engine::IVec2(1280, 800)}) {
        app->Resize(size);
        app->Tap("HelpButton");
        expect_below_the_top_bar("HelpPane");
        // The help is left open on purpose: it lies below the bar and so must not cover this
        // button.
        app->Tap("SettingsButton");
        expect_below_the_top_bar("SettingsPanel");
        for (const char* control : {"SearchField", "VoiceButton", "CloseScence"})
            expect_whole(control);
        app->Tap("PrivacyButton");
        expect_below_the_top_bar("PrivacyPage");
        // No edge of the settings peeps out from under the page.
        const engine::Rect page = RectOf("PrivacyPage"), settings = RectOf("SettingsPanel");
        EXPECT_TRUE(page.Contains(settings.Min()) && page.Contains(settings.Max()));
        // Well outside the settings, which come back with the page's end.
        app->Tap(RectOf("PrivacyClose").Center());
        EXPECT_FALSE(app->Shows("PrivacyPage"));
        // Closing the page must uncover the settings rather than close both.
        EXPECT_TRUE(app->Shows("SettingsPanel"));
        app->Tap("SettingsClose");
    }
}

TEST_F(ShellJourney, DialogsMakeWayForTheRecordPanelThatARecordingHoldsOpen) {
    for (const engine::IVec2 size :
         {engine::IVec2(960, 720), engine::IVec2(810, 1080), engine::IVec2(1280, 800)}) {
        app->Resize(size);
        for (const std::string name : {"Help", "Settings"}) {
            const std::string dialog = name == "Help" ? "HelpPane" : "SettingsPanel";
            app->Tap(name + "Button");
            // As a recording would, which holds it open through the press on the dialog's button.
            engine::SceneObject& recorder = *app->Find("Canvas_rec").FindChild("RecorderPanel");
            // Switched on directly instead of through its button, so no press takes part that
            // could close the dialog.
            recorder.SetActive(true);
            app->Frames(2);
            const engine::Rect rect = RectOf(dialog), panel = RectOf("RecorderPanel");
            // Either is enough to keep the two apart: the dialog ends to the left of the panel, or
            // it ends beneath it.
            EXPECT_TRUE(rect.Max().x <= panel.x || rect.Max().y <= panel.y) << dialog << size.x;
            EXPECT_GE(rect.x, RectOf("RegionsButton").Max().x) << dialog << size.x;
            EXPECT_GE(rect.y, 0) << dialog << size.x;

            recorder.SetActive(false);
            app->Frames();
            // Once the panel has gone the dialog returns to the middle, at x = 480 in the window
            // that is 960 wide.
            EXPECT_NEAR(RectOf(dialog).Center().x, size.x / 2.0f, 0.5f) << dialog << size.x;
            app->Tap(name + "Close");
        }
    }
}

TEST_F(ShellJourney, ASecondMainSceneTakesOverTheServices) {
    // Kept across the load: the reference turns false when the first builder is destroyed, which
    // proves that the old scene is gone.
    const engine::Ref<SceneBuilder> first = SceneBuilder::Instance();
    const auto factory = ICmdPathAttacherFactory::Instance();
    engine::Scenes::Load(kMainScene);
    app->Frames(4);
    EXPECT_FALSE(first);
    EXPECT_EQ(Singleton<IUIManager>::Instance()->CurrentScenePoint(), "Normal");
    // The factory was fetched before the load, so it must hand out the new scene's attacher and
    // not one it remembers.
    EXPECT_EQ(factory->GetAttacher(), Singleton<ICmdPathAttacher>::Instance());

    bool returned = false;
    EXPECT_FALSE(app->Shows("retBtn"));
    // Attaching a callback brings up the return button, which was hidden just before. The tap then
    // has to run that callback, which shows that the new services are wired to the new scene.
    factory->GetAttacher()->Attach([&] { returned = true; });
    app->Tap("retBtn");
    EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace atlas
