/*
 * Drives the running app through the organ picker and checks the outcome by selection, control
 * state and rendered pixels. The fixture supplies the shared steps: scrolling a picker row into
 * place, reading the selection and sampling the colour where the liver appears. Tests either press
 * controls as a user would or place organs straight through the factory, then compare what the
 * picker, the menu and the screen show. Many checks rest on screenshots taken before and after a
 * single change, so the order of shots and switches matters.
 */
#include "body/organs/picker/select_scroller.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"
#include "input/selection/selector_manager.h"
#include "input/touch/touch_source.h"
#include "shell/ui/ui_manager.h"
#include "support/journey.h"

namespace atlas {
namespace {

class OrganJourney : public Journey {
protected:
    static ZangFuFactory& Factory() { return ZangFuFactory::Instance(); }
    // Gives an empty string when nothing is selected, so comparing with "" asserts that there is
    // no selection.
    static std::string Selected() {
        const auto selected = Singleton<ISelectorManger>::Instance()->GetSelectedObj();
        return selected ? selected->Name() : "";
    }
    bool IsOn(std::string_view name) {
        return app->Find(name).GetComponentInChildren<engine::Toggle>()->IsOn();
    }

    /// Opens the picker if need be, scrolls to the organ's row and names that.
    std::string Row(const std::string& organ) {
        // The button also folds an open picker, so it is pressed only when the picker is not
        // showing.
        if (!app->Shows("OrganPicker")) app->Tap("OrgansButton");
        const auto& rows = Factory().GetZangfuSelectData();
        // An unknown organ would yield the row count, one past the last row, so callers must pass
        // a name from the factory's data.
        const auto index = std::ranges::find(rows, organ, &ZangfuSelectData::name) - rows.begin();
        app->Find("BodySelectList")
            .GetComponent<engine::ScrollList>()
            ->JumpTo(static_cast<int>(index));
        app->Frames();
        return "Organ_" + organ;
    }

    /// The middle of the liver's right lobe.
    static engine::Vec2 LiverOnScreen() {
        return engine::Camera::Main()->WorldToScreen({-0.75f, 2.9f, -0.3f});
    }
    engine::Color LiverColor() {
        // Conversion to whole pixels comes first because the shot is indexed by integers.
        const engine::IVec2 at(LiverOnScreen());
        return app->Shot().At(at.x, at.y).ToColor();
    }
};

TEST_F(OrganJourney, ThePickerAddsAndRemovesEachOfItsOrgans) {
    // The exact count also keeps the loop below from passing on an empty list.
    ASSERT_EQ(Factory().GetZangfuSelectData().size(), 11u);
    for (const ZangfuSelectData& row : Factory().GetZangfuSelectData()) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.background && row.check_mark);
        app->Tap(Row(row.name));
        EXPECT_EQ(Selected(), ZangFuFactory::Key(row.name));
        EXPECT_EQ(app->TextOf("ZangfuFlyMenu/Title"), row.label);
        EXPECT_EQ(app->TextOf(Row(row.name)), row.label);
        // This is the parent of the placed organs. Every round removes what it added, so the
        // counts start from zero each time; "pi" alone brings two objects.
        const engine::SceneObject& root = Factory().GetZangfu(false)->Object();
        EXPECT_EQ(root.ChildCount(), row.name == "pi" ? 2 : 1);

        app->Tap(Row(row.name));
        EXPECT_EQ(root.ChildCount(), 0);
        EXPECT_FALSE(IsOn(Row(row.name)));
        EXPECT_FALSE(app->Shows("ZangfuFlyMenu"));
    }
}

TEST_F(OrganJourney, OrgansFromBeforeThePickerOpenedAreMarkedAndStayAwayOnceSwitchedOff) {
    Factory().GetZangfu(true);
    for (const auto& row : Factory().GetZangfuSelectData()) EXPECT_TRUE(IsOn(Row(row.name)));
    EXPECT_EQ(Selected(), "");

    app->Tap(Row("gan"));
    // Called for its scrolling only: moving to another row and back must neither mark the liver
    // again nor recreate it.
    Row("pangguang");
    EXPECT_FALSE(IsOn(Row("gan")));
    EXPECT_FALSE(Factory().TryGetZangfu("gan"));

    // Removes and restores the organ behind the picker's back. The row is then read by its plain
    // name, since calling Row would scroll and could hide a missed update.
    engine::DestroyNow(Factory().GetZangfu("xin"));
    EXPECT_FALSE(IsOn("Organ_xin"));
    Factory().GetZangfu("xin");
    EXPECT_TRUE(IsOn("Organ_xin"));
}

TEST_F(OrganJourney, HidingTheSkinLeavesAnOrganWhoseMenuSwitchesItsLooks) {
    app->Tap("SkinToggle");
    // Sampled before the liver exists, as the reference for how far transparency lets the
    // background through.
    const engine::Color backdrop = LiverColor();
    app->Tap(Row("gan"));
    const engine::Color normal = LiverColor();
    EXPECT_GT(normal.r, 1.8f * normal.g);

    app->Tap("TransparentToggle");
    // Transparent must lie nearer the backdrop than halfway: if normal is 0.6 away from it, the
    // new colour must be less than 0.3 away.
    EXPECT_LT(glm::distance(LiverColor(), backdrop), 0.5f * glm::distance(normal, backdrop));
    app->Tap("QiToggle");
    EXPECT_GT(LiverColor().g, 0.55f);
    EXPECT_FALSE(IsOn("TransparentToggle"));
    app->Wait(3);
    EXPECT_FALSE(app->Shows("OrganPicker")) << "using the menu folds the picker";

    app->Tap(engine::Vec2(600, 300));
    // Selecting the liver again by touch must show the look it already has, not a menu reset to
    // its defaults.
    app->Tap(LiverOnScreen());
    EXPECT_TRUE(IsOn("QiToggle"));
    app->Tap("QiToggle");
    // Switching this look off returns to the normal one, not to the transparency it replaced.
    EXPECT_EQ(LiverColor(), normal);
}

TEST_F(OrganJourney, GlassSkinShowsTheOrgansFromEveryDistance) {
    Factory().GetZangfu("gan");
    // Selects the skin at a point away from the liver, so the transparency switch below acts on
    // the skin.
    app->Tap(engine::Camera::Main()->WorldToScreen({0.8f, 2, -1}));
    app->Tap("TransparentToggle");
    for (float distance : {40.0f, 9.0f, 2.5f}) {
        engine::Camera::Main()->Object().SetPosition({-0.75f, 2.9f, -distance});
        const engine::Picture with = app->Shot();
        app->Find("GAN").SetActive(false);
        const engine::Picture without = app->Shot();
        Factory().GetZangfu("gan")->SetActive(true);
        int reddened = 0;
        for (std::size_t i = 0; i < with.pixels.size(); ++i) {
            // Counts only a clear rise in red, so faint differences between the two shots do not
            // add up to a liver.
            reddened += with.pixels[i].r > without.pixels[i].r + 40;
        }
        // Half of what a liver of one square unit would cover.
        const float pixels_a_unit = with.height / engine::Camera::Main()->ViewHeightAt(distance);
        // The threshold scales with the view. With 600 pixels showing 10 units, a unit is 60
        // pixels, so more than 1800 must redden.
        EXPECT_GT(reddened, 0.5f * pixels_a_unit * pixels_a_unit) << distance;
    }
}

TEST_F(OrganJourney, AnOrganInsideTheTripleBurnerIsSeenAndTappedFirst) {
    app->Tap("SkinToggle");
    Factory().GetZangfu("sanjiao");
    const engine::Color zone_alone = LiverColor();
    Factory().GetZangfu("gan");
    EXPECT_GT(LiverColor().r, zone_alone.r + 0.15f);
    // Repeated taps on one point take turns between the overlapping objects, starting with the
    // organ and coming back to it.
    for (const char* next : {"GAN", "SANJIAO", "GAN"}) {
        app->Tap(LiverOnScreen());
        EXPECT_EQ(Selected(), next);
    }
}

TEST_F(OrganJourney, TheTripleBurnerVeilsEachOrganOfTheTrunkEvenlyFromNearAndFar) {
    app->Tap("SkinToggle");
    for (const char* organ :
         {"gan", "fei", "xin", "wei", "pi", "shen", "dan", "xiaochang", "dachang", "pangguang"}) {
        for (const float distance : {9.0f, 4.0f}) {
            SCOPED_TRACE(fmt::format("{} from {}", organ, distance));
            engine::Camera::Main()->Object().SetPosition({-0.75f, 2.9f, -distance});
            // Three shots isolate the effects: nothing, the organ alone, then the organ behind the
            // zones. Both must be gone again before the next round takes its empty shot.
            const engine::Picture empty = app->Shot();
            engine::SceneObject& shown = *Factory().GetZangfu(organ);
            const engine::Picture without = app->Shot();
            Factory().GetZangfu("sanjiao")->SetActive(true);
            const engine::Picture veiled = app->Shot();
            Factory().GetZangfu("sanjiao")->SetActive(false);
            // The reference is dead from here on; the counting below uses only the pictures.
            engine::DestroyNow(&shown);
            int seen = 0, bare = 0;
            for (std::size_t i = 0; i < without.pixels.size(); ++i) {
                // A pixel belongs to the organ if the organ changed it, and is bare if adding the
                // zones then left it exactly the same.
                if (without.pixels[i] == empty.pixels[i]) continue;
                ++seen;
                bare += veiled.pixels[i] == without.pixels[i];
            }
            // From near, the bladder is out of the frame.
            if (distance == 4.0f && seen == 0) continue;
            // Guards against judging the share on a handful of pixels, where the integer division
            // below would round the limit towards zero.
            ASSERT_GT(seen, 1000);
            // A zone surface that ran inside the organ would leave it bare in patches; the
            // liver, where the middle zone once cut it, is held to less.
            EXPECT_LT(bare, seen / (std::string_view(organ) == "gan" ? 50 : 25))
                << bare << " of " << seen << " bare";
        }
    }
}

TEST_F(OrganJourney, TheTripleBurnerNeverShowsThroughASkinThatIsNotTransparent) {
    Factory().GetZangfu("gan");
    for (const float distance : {30.0f, 9.0f, 4.0f}) {
        engine::Camera::Main()->Object().SetPosition({-0.75f, 2.9f, -distance});
        const engine::Picture without = app->Shot();
        Factory().GetZangfu("sanjiao")->SetActive(true);
        const engine::Picture with = app->Shot();
        Factory().GetZangfu("sanjiao")->SetActive(false);
        int through = 0;
        for (std::size_t i = 0; i < without.pixels.size(); ++i) {
            // Any difference counts, however small, since an opaque skin must hide the zones
            // completely.
            through += without.pixels[i] != with.pixels[i];
        }
        EXPECT_EQ(through, 0) << distance;
    }
}

TEST_F(OrganJourney, ThePickerFoldsAwayFromTheNoteEditorsBrushes) {
    app->Tap("OrgansButton");
    app->Tap(engine::Camera::Main()->WorldToScreen({0.8f, 2, -1}));
    app->Tap("NoteButton");
    app->Wait(3);
    ASSERT_TRUE(app->Shows("PanelDrawMaterial1"));
    EXPECT_FALSE(app->Shows("OrganPicker"));

    app->Tap("OrgansButton");
    EXPECT_TRUE(app->Shows("OrganPicker")) << "it opens again on request";
}

TEST_F(OrganJourney, TheButtonBringsBackAPickerThatAPressOnTheFigureHid) {
    app->Tap("OrgansButton");
    app->Tap(engine::Camera::Main()->WorldToScreen({0.8f, 2, -1}));
    ASSERT_FALSE(app->Shows("OrganPicker"));
    // One press must be enough to show it: the picker was hidden by the figure, not folded, so the
    // button may not treat it as still open.
    app->Tap("OrgansButton");
    EXPECT_TRUE(app->Shows("OrganPicker"));
    app->Tap(Row("gan"));
    EXPECT_TRUE(Factory().TryGetZangfu("gan"));

    app->Tap("OrgansButton");
    app->Wait(3);
    EXPECT_FALSE(app->Shows("OrganPicker")) << "and folds it when it shows";
}

TEST_F(OrganJourney, ThePickerFoldsWhenAnotherControlIsPressed) {
    for (const char* other : {"RegionsButton", "NoteListButton", "HelpButton", "SearchField"}) {
        SCOPED_TRACE(other);
        app->Tap("OrgansButton");
        ASSERT_TRUE(app->Shows("OrganPicker"));
        app->Tap(other);
        app->Wait(3);
        EXPECT_FALSE(app->Shows("OrganPicker")) << "it stays away";
        // Clears away what the control opened, so that the next round's button press starts from a
        // closed picker.
        app->PressKey(engine::Key::Escape);
        app->Tap(engine::Vec2(600, 300));
    }

    app->Tap("OrgansButton");
    // Second case: the picker is already hidden when the other control is pressed, and must not
    // return once the wait is over.
    app->Tap(engine::Camera::Main()->WorldToScreen({0.8f, 2, -1}));
    app->Tap("RegionsButton");
    app->Wait(3);
    EXPECT_FALSE(app->Shows("OrganPicker")) << "nor when a press on the figure had hidden it";
}

TEST_F(OrganJourney, ItsFirstUseTipStaysOnTheScreenWhileThePickerIsOpen) {
    app->Tap("OrgansButton");
    // Searches afresh on each call and yields no value until the text exists, which lets the wait
    // below poll it.
    const auto tip = [] {
        for (const engine::Ref<engine::Text>& text :
             engine::SceneObject::FindAllOfType<engine::Text>()) {
            if (text->GetText() == "选择脏腑")
                return engine::UiSystem::ScreenRectOf(text->Object());
        }
        return std::optional<engine::Rect>();
    };
    ASSERT_TRUE(app->WaitUntil([&] { return tip().has_value(); }));
    // A negative x would mean that the tip runs off the left edge.
    EXPECT_GE(tip()->x, 0);
}

TEST_F(OrganJourney, ThePickerFollowsTheScenePoints) {
    using Points = IUIManager::ScenePoints;
    const auto manager = Singleton<IUIManager>::Instance();
    manager->EnterScenePoint(Points::CommentEdit);
    app->Tap(Row("fei"));
    // While a comment is edited, picking an organ adds it with an animated outline instead of
    // selecting it.
    EXPECT_EQ(Selected(), "");
    const auto outline = app->Find("FEI").GetComponent<engine::Highlighter>();
    EXPECT_TRUE(outline->Enabled() && outline->Animated());

    manager->EnterScenePoint(Points::LiuZhu);
    EXPECT_FALSE(app->Shows("OrgansButton") || app->Shows("OrganPicker"));
    // Leaving the point restores the earlier one, with the picker still open as it was.
    manager->ExitCurrentPoint();
    EXPECT_TRUE(app->Shows("OrgansButton") && app->Shows("OrganPicker"));
}

// The triple burner's zones surround the organs: a tap on the liver within them means the liver.
TEST_F(OrganJourney, ATapOnAnOrganWithinTheTripleBurnerTakesTheOrganFirst) {
    app->Tap("SkinToggle");
    Factory().GetZangfu("gan");
    Factory().GetZangfu("sanjiao");
    app->Frames();
    // Where the middle zone's surface lies in front of the liver's.
    const engine::Vec2 at = LiverOnScreen() + engine::Vec2(-10, -30);
    // The mask has all bits set, so no layer is left out of the hits.
    const auto hits = ITouchSourcer::SingleTon::Instance()->GetHits(at, ~0u);
    ASSERT_GE(hits.size(), 2u);
    // Proves that the zone heads the hit list here; without this, selecting the liver could merely
    // mean that it was hit first.
    ASSERT_EQ(hits[0].object->Name(), "SANJIAO");
    app->Tap(at);
    EXPECT_EQ(Selected(), "GAN");
    app->Tap(at);
    EXPECT_EQ(Selected(), "SANJIAO") << "the zone is the next in turn";
}

}  // namespace
}  // namespace atlas
