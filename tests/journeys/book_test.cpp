/*
 * Opens the book from its list and follows a reader through chapters, a point's pages and the
 * actions on those pages, up to closing it again. A chapter moves the pivot from point to point
 * with subtitles, shortcuts and a control. A selected point brings up pages, whose buttons scatter
 * labels or start a walk. The tests compare a text summary of what the book has left in the scene,
 * so that leftovers show up as well as missing parts. Some damage the installed or shipped files,
 * and the last ones go through whole lists of chapters and points.
 */
#include <gmock/gmock.h>

#include "body/acupoints/acupoint_names.h"
#include "body/body_manager.h"
#include "book/capacity.h"
#include "book/facets/page_environment.h"
#include "book/facets/xuewei_mediator.h"
#include "book/subtitles/subtitle_scroller.h"
#include "book/surface/page_shower.h"
#include "book/walk/xuewei_transfer.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/effects/ribbon_renderer.h"
#include "engine/ui/builder.h"
#include "engine/ui/ui_system.h"
#include "shell/ui/ui_manager.h"
#include "support/journey.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The helpers look objects up by name on each call instead of keeping them, because returning from
// a book removes its pages and opening it again makes new ones.
class BookJourney : public Journey {
protected:
    static BodyManager1& Body() { return *BodyManager1::Instance(); }
    static engine::SceneObject& Point(const std::string& name) {
        return *Body().FindXueWeiChinese(name);
    }
    // Hidden objects are found too, so a test can read parts that are not on show at the moment.
    // The name must exist, since the result is dereferenced at once.
    static engine::SceneObject& Any(std::string_view name) {
        return *engine::SceneObject::Find(name, engine::Inactive::Include);
    }
    template <class T>
    static T& Get(std::string_view name) {
        // Looks in the named object and below it, so WalkControl can stand for the speed slider
        // inside it.
        return *Any(name).GetComponentInChildren<T>(engine::Inactive::Include);
    }
    // The walk carries this object along, so its position tells how far the walk has come and
    // whether it is paused.
    static engine::Vec3 Pivot() { return Any("Pivot").Position(); }

    void Choose(const std::string& list, const std::string& entry) {
        app->Tap(list);
        // The entry is addressed by its full path under the opened list, so the same text
        // elsewhere on the screen cannot be tapped by mistake.
        app->Tap(list + "/Options/Menu/Rows/Viewport/Content/" + entry);
    }
    void Open() {
        Choose("BookList", "针灸大成");
        // The return button is the sign that the book is open. The first opening also installs the
        // files, so the helper waits for the button instead of counting frames. A failed ASSERT
        // leaves only the helper, and the calling test runs on.
        ASSERT_TRUE(app->WaitUntil([&] { return app->Shows("retBtn"); }));
    }
    void Play(const std::string& chapter) {
        Choose("ChapterList", chapter);
        ASSERT_TRUE(app->WaitUntil([&] { return app->Shows("WalkControl"); }));
    }
    void Return() { app->Tap("retBtn"); }

    /// As a tap does, wherever the camera is.
    void Select(const std::string& name) { Body().OnSelectXueWei(Point(name), nullptr); }
    void Read(const std::string& name) {
        Select(name);
        // The label of an earlier point may still be there and would satisfy the wait at once, so
        // a few frames pass before it is looked at.
        app->Frames(3);
        ASSERT_TRUE(app->WaitUntil([&] { return !Label().empty(); }));
    }
    static ScrollViewListener& Leaves() { return Get<ScrollViewListener>("BookPages"); }
    static engine::SceneObject& Page(int index) { return Leaves().content->Object().Child(index); }
    static engine::Text& Columns(int page) {
        return *Page(page).GetComponentInChildren<engine::Text>();
    }
    static std::string Label() {
        const auto& strip = Get<ScrollViewController>("PageLabels");
        engine::SceneObject& row = strip.content->Object().Child(strip.Current());
        return row.GetComponentInChildren<engine::Text>()->GetText();
    }
    /// The characters that are printed in red.
    static std::string Red(engine::Text& text) {
        std::u32string red;
        for (std::size_t i = 0; i < text.Layout().glyphs.size(); ++i) {
            // Four vertices belong to a glyph, so glyph 2 begins at vertex 8 and its first vertex
            // gives its colour. This needs the mesh and the layout to list the same glyphs in the
            // same order.
            if (text.Mesh()[4 * i].color == engine::theme::kAccent)
                red += text.Layout().glyphs[i].code;
        }
        return engine::ToUtf8(red);
    }
    /// Without the swiping.
    void OpenAt(const std::string& label) {
        // The label is compared before a page is turned, so nothing moves when the wanted page is
        // already open. Otherwise pages are tried from 0 upwards. For a label on page 2, pages 0,
        // 1 and 2 are opened and the loop ends with the counter at 3. A label that is nowhere ends
        // at the page count.
        for (int page = 0; Label() != label; ++page) {
            ASSERT_LT(page, Leaves().PageCount()) << label;
            Leaves().SetCurIndex(page);
            // Called directly, so that the page gets its text without a scroll having to finish
            // first.
            Get<BookXueWeiMediator>("BookPages").OnPageChange(page);
            app->WaitUntil([&] { return !Columns(page).GetText().empty(); });
        }
        app->Frames(2);
    }
    void Press(const char* button) {
        // Pages have buttons of the same names, so the button is found on the current page and
        // tapped at a place where a press would reach it. With no such place, value() makes the
        // test fail.
        app->Tap(
            engine::UiSystem::ReachablePoint(*Page(Leaves().Current()).FindChild(button)).value());
    }

    static std::string Subtitle() {
        const auto& list = Get<SubtitleScroller>("Subtitles");
        // Takes the row in the middle of the view: with a scroll position of 100 and a view size
        // of 60, it is the one at offset 130.
        const auto cell = list.CellAt(list.IndexAt(list.ScrollPosition() + list.ViewSize() / 2));
        const auto text = cell->Object().GetComponentInChildren<engine::Text>();
        // A row that is still fading, or has no text, gives an empty string, so callers accept
        // only a subtitle at full strength.
        return text && text->GetColor().a == 1 ? text->GetText() : "";
    }
    bool Reaches(const std::string& name) {
        // True as soon as the pivot comes within 0.02 of the point. A running walk moves on
        // afterwards, so a test that needs it to stay there must pause it.
        return app->WaitUntil(
            [&] { return engine::Distance(Pivot(), Point(name).Position()) < 0.02f; });
    }

    /// All that the book has put into the scene.
    static std::string Traces() {
        // The parts are noted in a fixed order and a count of zero is left out, so an untouched
        // scene gives an empty string and the tests can compare whole texts. Hidden objects count
        // as well: pages put out of sight by an action still appear as 1 book.
        std::vector<std::string> traces;
        const auto note = [&](const char* what, std::size_t count) {
            if (count > 0) traces.push_back(fmt::format("{} {}", count, what));
        };
        note("labels", Any("BookLabels/empty").ChildCount());
        note("shortcuts", Any("Shortcuts").ChildCount());
        note("subtitles", Any("BottomSubtitle").ChildCount());
        note("controls",
             engine::SceneObject::FindAllOfType<PlayButtonSprites>(engine::Inactive::Include)
                 .size());
        note("trail", Any("Pivot").GetComponents<engine::TrailRenderer>().size());
        note("book",
             engine::SceneObject::FindAllOfType<BookXueWeiMediator>(engine::Inactive::Include)
                 .size());
        if (Body().Transparent()) traces.push_back("transparent");
        return engine::Join(traces, ", ");
    }
    void ExpectClosed() {
        EXPECT_EQ(Traces(), "");
        EXPECT_EQ(app->TextOf("BookList"), "未选中书籍");
        // The list is locked while a book is being opened, so this also checks that no opening is
        // left half done.
        EXPECT_TRUE(Get<engine::Dropdown>("BookList").Interactable());
        EXPECT_FALSE(app->Shows("ChapterList"));
        EXPECT_FALSE(app->Shows("retBtn"));
    }

    // What one running chapter leaves in the scene. It names neither labels nor a book, so pages
    // that survived into a chapter would fail the comparison.
    static constexpr char kChapter[] = "1 shortcuts, 1 subtitles, 1 controls, 1 trail, transparent";
    const engine::Path installed = data / "books/zjdc";
};

TEST_F(BookJourney, TheFirstChapterEverWalksItsPointsWithTheSubtitlesInStep) {
    Open();
    EXPECT_TRUE(fs::exists(installed / "zjdc.txt"));
    Play("手太阴肺经");
    EXPECT_EQ(Traces(), kChapter);
    for (const char* name : {"尺泽", "孔最", "少商"}) {
        ASSERT_TRUE(Reaches(name)) << name;
        // The pivot may arrive slightly before the subtitle, so the subtitle gets a short
        // allowance to name the point.
        EXPECT_TRUE(app->WaitUntil([&] { return engine::Contains(Subtitle(), name); }, 1))
            << Subtitle();
        EXPECT_TRUE(app->Shows("Subtitles"));
    }
    const engine::SceneObject& camera = engine::Camera::Main()->Object();
    // The camera comes to rest later than the pivot. Once settled it must stand at the viewing
    // distance in front of the last point, along that point's own forward axis.
    app->Wait(3);
    EXPECT_TRUE(Near(camera.Position(),
                     Point("少商").ToWorld(engine::kForward * XueWeiTransfer::kViewingDistance),
                     0.01f));

    const engine::Vec3 left_at = camera.Position();
    Return();
    EXPECT_EQ(Traces(), "");
    EXPECT_EQ(app->TextOf("ChapterList"), "未选中章节");
    // Leaving a chapter must not move the camera at all. The first return leaves the chapter and
    // the second one closes the book.
    EXPECT_EQ(camera.Position(), left_at);
    Return();
    ExpectClosed();
}

TEST_F(BookJourney, AChapterAnswersItsControlsSubtitlesAndShortcuts) {
    Open();
    Play("手太阴肺经");
    ASSERT_TRUE(Reaches("侠白"));
    // The same button pauses and resumes: here it stops the walk, and further down it sets it
    // going again.
    app->Tap("WalkControl/Start");
    const engine::Vec3 paused = Pivot();
    app->Wait(5);
    EXPECT_EQ(Pivot(), paused);
    EXPECT_THAT(Subtitle(), HasSubstr("侠白"));

    // A step during a pause goes to the next point and stays there.
    app->Tap("WalkControl/Step");
    app->Wait(5);
    EXPECT_TRUE(Near(Pivot(), Point("尺泽").Position(), 0.03f));
    EXPECT_THAT(Subtitle(), HasSubstr("尺泽"));

    // Slowly, by two rows.
    const engine::Vec2 list = app->Locate("Subtitles");
    app->Press(list);
    for (int i = 1; i <= 72; ++i, app->Frames()) app->MoveTo(list + engine::Vec2(0, i));
    // The finger rests before it lifts, so the release carries no speed that would fling the list
    // further than the two rows.
    app->Wait(0.3f);
    app->Release(list + engine::Vec2(0, 72));
    app->Wait(2);
    EXPECT_TRUE(Near(Pivot(), Point("列缺").Position(), 0.03f));

    const engine::Rect slider = *engine::UiSystem::ScreenRectOf(app->Find("Speed/Track"));
    // The left end of the track is the lowest speed. It is displayed as 5 and, as measured below,
    // moves the pivot 0.05 in one second, so the display is in hundredths.
    app->Tap({slider.x, slider.Center().y});
    EXPECT_EQ(app->TextOf("Speed/Value"), "5");
    app->Tap("WalkControl/Start");
    const engine::Vec3 before = Pivot();
    app->Wait(1);
    EXPECT_NEAR(engine::Distance(Pivot(), before), 0.05f, 0.005f);

    app->Tap("Content/jingxue_fei_yuji/Button");
    // The pivot must be on the point after this long wait, not just passing it: a shortcut leaves
    // the walk resting at its point.
    app->Wait(5);
    EXPECT_TRUE(Near(Pivot(), Point("鱼际").Position()));
    EXPECT_EQ(Traces(), kChapter);
}

TEST_F(BookJourney, ATappedPointShowsItsPagesAndAFlickTurnsThem) {
    Open();
    // The search only brings the neighbourhood into view so that 合谷 can be tapped. Searching by
    // itself must not open any pages.
    app->Tap("SearchField");
    app->Type("三间\n");
    app->Wait(1);
    EXPECT_EQ(Traces(), "");
    app->Tap(Point("合谷").Name());
    ASSERT_TRUE(app->WaitUntil([&] { return !Label().empty(); }));
    EXPECT_EQ(Label(), "大肠经.合谷");
    EXPECT_THAT(Columns(0).GetText(), StartsWith("合谷 手阳明大肠经第四穴\n类属 原穴︒"));
    EXPECT_EQ(Red(Columns(0)), "合谷");
    EXPECT_EQ(Page(0).GetComponent<BookPanelText>()->LineMax(), kColumnLength);
    // The second page exists but has no text yet, because pages are filled when they are turned
    // to.
    EXPECT_EQ(Columns(1).GetText(), "");

    const engine::Vec2 middle = app->Locate("Leaves");
    const auto flick = [&](float by) {
        // Short and quick, so that it counts as a flick. The wait afterwards lets the leaf come to
        // rest; a negative distance goes forward.
        app->Drag(middle, middle + engine::Vec2(by, 0), 0.1f);
        app->Wait(1.1f);
    };
    flick(-100);
    flick(-100);
    EXPECT_NE(Label(), "大肠经.合谷");
    // The folio counts from 1 while page indices count from 0, so two flicks from index 0 lead to
    // index 2 and a folio of 3.
    EXPECT_THAT(app->TextOf("Folio"), StartsWith("3/"));
    EXPECT_EQ(Red(Columns(2)), "合谷");
    // Leaving this page and coming back must not build its contents a second time.
    const int parts = Page(2).ChildCount();
    flick(100);
    flick(-100);
    EXPECT_EQ(Page(2).ChildCount(), parts);
    flick(100);
    flick(100);
    EXPECT_EQ(Label(), "大肠经.合谷");

    // A notch of the wheel turns one whole leaf, and leaves none half turned.
    const float leaf = engine::UiRect::Of(Page(0)).Size().x;
    const engine::Vec3 first = Leaves().content->Object().LocalPosition();
    // One notch down moves the content left by exactly one leaf, to first.x - leaf, and one notch
    // up brings it back to first.x.
    for (const auto& [notches, page] : {std::pair{-1.0f, 1}, {1.0f, 0}}) {
        app->MoveTo(middle);
        app->Wheel(notches);
        app->Wait(1.1f);
        EXPECT_EQ(Leaves().Current(), page) << notches;
        EXPECT_NEAR(Leaves().content->Object().LocalPosition().x, first.x - leaf * page, 0.01f)
            << notches;
    }
}

TEST_F(BookJourney, TheRememberedPointShowsItsPagesWheneverItIsTapped) {
    Open();
    app->Tap("SearchField");
    app->Type("合谷\n");
    app->Wait(1);
    EXPECT_EQ(Traces(), "");
    // The search has already selected this point, and tapping it must still count as a new request
    // for its pages.
    app->Tap(Point("合谷").Name());
    ASSERT_TRUE(app->WaitUntil([&] { return !Label().empty(); })) << "after the search";
    EXPECT_EQ(Label(), "大肠经.合谷");

    // The book goes, and its pages with it; a new one knows nothing of the point.
    Return();
    ExpectClosed();
    Open();
    // A tap that hits no point must not bring up pages for the point that was read in the book
    // closed before.
    app->Tap(app->Locate("retBtn") + engine::Vec2(300, 0));
    app->Wait(1);
    EXPECT_EQ(Traces(), "");
    app->Tap(Point("合谷").Name());
    ASSERT_TRUE(app->WaitUntil([&] { return !Label().empty(); })) << "in the book opened again";
    EXPECT_EQ(Label(), "大肠经.合谷");
}

TEST_F(BookJourney, ThePagesLeaveThePointAndTheBarsInViewAtEverySize) {
    Open();
    Body().selectXueWeiByCode("dachang_hegu", nullptr);
    app->Wait(1);
    for (const engine::IVec2 size :
         {engine::IVec2(720, 1280), engine::IVec2(810, 1080), engine::IVec2(1280, 800)}) {
        app->Resize(size);
        app->Frames(2);
        const engine::Rect book = *engine::UiSystem::ScreenRectOf(app->Find("BookPages"));
        EXPECT_GE(book.height, 440) << size.x;
        // The book must not cover the point it is about, so the point's place on the screen has to
        // fall outside the book's rectangle after each resize.
        EXPECT_FALSE(book.Contains(
            engine::Vec2(engine::Camera::Main()->WorldToScreen(Point("合谷").Position()))));
        for (const char* name : {"ChapterList", "HelpButton", "RegionsButton", "retBtn"}) {
            for (const engine::Vec2 corner :
                 engine::Corners(*engine::UiSystem::ScreenRectOf(app->Find(name)))) {
                EXPECT_FALSE(book.Contains(corner)) << name << " at " << size.x;
            }
        }
    }
}

TEST_F(BookJourney, TheWalkControlStandsClearOfTheChapterChooserAtEverySize) {
    Open();
    Play("手太阴肺经");
    for (const engine::IVec2 size :
         {engine::IVec2(720, 1280), engine::IVec2(810, 1080), engine::IVec2(1280, 800)}) {
        app->Resize(size);
        app->Frames(2);
        const engine::Rect control = *engine::UiSystem::ScreenRectOf(app->Find("WalkControl"));
        const engine::Rect chooser = *engine::UiSystem::ScreenRectOf(app->Find("ChapterList"));
        // Both bounds are needed: moving the control left to clear the chooser must not push it
        // off the screen.
        EXPECT_LT(control.x + control.width, chooser.x) << size.x;
        EXPECT_GE(control.x, 0) << size.x;
    }
}

TEST_F(BookJourney, InAChapterNoPanelCoversAnotherOrAControlAtEverySize) {
    static const char* const kShown[] = {"Subtitles",        "Shortcuts",      "WalkControl",
                                         "CommentListPanel", "ZangfuFlyMenu",  "OrganPicker",
                                         "ChapterList",      "BookList",       "NoteListButton",
                                         "HelpButton",       "SettingsButton", "RegionsButton",
                                         "OrgansButton",     "retBtn"};
    // What gives way is there, but not to be seen.
    const auto seen = [&](const char* name) -> std::optional<engine::Rect> {
        const engine::Ref<engine::SceneObject> object = engine::SceneObject::Find(name);
        if (!object) return std::nullopt;
        const auto group = object->GetComponent<engine::CanvasGroup>();
        if (group && group->Alpha() == 0) return std::nullopt;
        return engine::UiSystem::ScreenRectOf(*object);
    };
    const auto expect_clear = [&](const std::string& when) {
        for (std::size_t i = 0; i < std::size(kShown); ++i) {
            // Starting at i + 1 tests each pair once and never compares a panel with itself; the
            // 14 names make 91 pairs.
            for (std::size_t j = i + 1; j < std::size(kShown); ++j) {
                const auto a = seen(kShown[i]), b = seen(kShown[j]);
                if (!a || !b) continue;
                // Two rectangles overlap only if they do so on both axes. The comparisons are
                // strict, so panels that merely share an edge pass: spans of 0 to 100 and 100 to
                // 200 do not overlap.
                EXPECT_FALSE(glm::all(glm::lessThan(a->Min(), b->Max())) &&
                             glm::all(glm::lessThan(b->Min(), a->Max())))
                    << kShown[i] << " and " << kShown[j] << " " << when;
            }
        }
    };
    Open();
    Play("手太阴肺经");
    for (const engine::IVec2 size :
         {engine::IVec2(810, 1080), engine::IVec2(720, 1280), engine::IVec2(1280, 800)}) {
        const std::string at = fmt::format("at {}x{}", size.x, size.y);
        app->Resize(size);
        app->Wait(3);
        expect_clear(at);
        app->Tap("NoteListButton");
        app->Wait(3);
        ASSERT_TRUE(app->Shows("CommentListPanel"));
        expect_clear("with the notes " + at);
        // The notes are closed before the organs are opened, so the two are checked apart from
        // each other.
        app->Tap("NoteListButton");
        app->Tap("OrgansButton");
        app->Wait(1);
        // Its row takes the liver away if it is there already, and brings it back.
        if (app->Shows("GAN")) app->Tap("Organ_gan");
        app->Tap("Organ_gan");
        app->Wait(3);
        ASSERT_TRUE(app->Shows("ZangfuFlyMenu"));
        expect_clear("with the organs " + at);
        // Closes the picker and leaves the organ's own menu, which is then checked alone.
        app->Tap("OrgansButton");
        app->Wait(3);
        expect_clear("with an organ's menu " + at);
    }
}

TEST_F(BookJourney, ReturnUndoesAScatterAndAWalk) {
    Open();
    Read("合谷");
    OpenAt("处方.牙痛");
    EXPECT_EQ(engine::UiRect::Of(*Page(Leaves().Current()).FindChild("标穴")).AnchoredPosition(),
              engine::Vec2(-(10 + 88 + 2), 0));
    Press("标穴");
    // The scatter hides the pages without removing them, which is why 1 book is still listed and a
    // return can go back to the same page.
    EXPECT_EQ(Traces(), "4 labels, 4 shortcuts, 1 book, transparent");
    EXPECT_FALSE(app->Shows("BookPages"));
    engine::SceneObject& label = app->Find("empty/jingxue_wei_neiting");
    EXPECT_EQ(app->TextOf("empty/jingxue_wei_neiting"), "内庭");

    // The second pop begins while the label is swollen.
    app->Tap("Shortcuts/jingxue_wei_neiting");
    EXPECT_GT(label.LocalScale().x, 2);
    app->Tap("Shortcuts/jingxue_wei_neiting");
    app->Wait(3);
    // Exact, because a second pop that took the swollen size as its resting size would leave the
    // label too large.
    EXPECT_EQ(label.LocalScale(), engine::Vec3(1));
    EXPECT_TRUE(Near(label.Position(), Point("内庭").Position()));
    Return();
    app->Wait(2);
    EXPECT_EQ(Traces(), "1 book");
    EXPECT_EQ(Label(), "处方.牙痛");

    OpenAt("处方.半身不遂");
    Press("循穴");
    EXPECT_EQ(Traces(), "10 labels, 1 shortcuts, 1 controls, 1 trail, 1 book, transparent");
    EXPECT_TRUE(Reaches("曲池"));
    // One return takes away the labels, shortcut, control, trail and transparency of the walk
    // together; the next one closes the book.
    Return();
    EXPECT_EQ(Traces(), "1 book");
    Return();
    ExpectClosed();
}

TEST_F(BookJourney, TheLabelsOfPointsAtTheEdgeOfTheScreenAreWholeAndOverTheirPins) {
    Open();
    Read("少商");
    // Looks for part of a label, because the full text is not needed to recognise the page;
    // otherwise the search runs as in OpenAt.
    for (int page = 0; !engine::Contains(Label(), "手六井"); ++page) {
        ASSERT_LT(page, Leaves().PageCount());
        Leaves().SetCurIndex(page);
        Get<BookXueWeiMediator>("BookPages").OnPageChange(page);
        app->WaitUntil([&] { return !Columns(page).GetText().empty(); });
        app->Frames(2);
    }
    // The six points at the fingertips, of which the outstretched hand brings some to the left
    // edge, and then a little beyond it.
    Press("标穴");
    app->Wait(3);
    engine::Camera& camera = *engine::Camera::Main();
    const engine::Vec2 screen(camera.PixelWidth(), camera.PixelHeight());
    // The z of a screen point is its depth, which is needed below to turn pixels into world units
    // at the fingertip.
    const engine::Vec3 tip = camera.WorldToScreen(Point("中冲").Position());
    for (const float beyond : {0.0f, tip.x + 20}) {
        SCOPED_TRACE(beyond);
        // Pixels become world units through the height of the view at the fingertip's depth: if
        // 1280 pixels show 4 units there, 320 pixels are 1 unit. Moving the camera to the right
        // shifts the picture left. The first pass moves nothing, and the second puts the fingertip
        // 20 pixels beyond the left edge.
        camera.Object().SetPosition(
            camera.Object().Position() +
            camera.Object().Right() * (beyond * camera.ViewHeightAt(tip.z) / camera.PixelHeight()));
        app->Wait(1);
        int at_the_edge = 0;
        for (const engine::Ref<engine::SceneObject>& label : Any("BookLabels/empty").Children()) {
            engine::SceneObject& sign = *label->FindChild("Sign");
            const engine::Rect plate = *engine::UiSystem::ScreenRectOf(*sign.FindChild("Plate"));
            const engine::Rect stem = *engine::UiSystem::ScreenRectOf(*sign.FindChild("Stem"));
            // A pin more than half a plate's width beyond the left edge is far enough out that its
            // label need not be kept on the screen.
            if (stem.Center().x < -plate.width / 2) continue;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(plate.Min(), engine::Vec2(0))) &&
                        glm::all(glm::lessThanEqual(plate.Max(), screen)))
                << label->Name() << " at " << plate.x << ", " << plate.y;
            // A plate pushed inwards must still cover its stem from side to side, or it would seem
            // to belong to another pin. This holds only for a stem that begins on the screen.
            if (stem.x >= 0) {
                EXPECT_TRUE(plate.x <= stem.x && stem.Max().x <= plate.Max().x) << label->Name();
            }
            // Counts the labels whose plate, if centred on its stem, would cross the edge: with a
            // plate 100 wide and a stem at 30 it would begin at -20. Without at least one of these
            // the test would prove nothing.
            if (stem.Center().x < plate.width / 2) ++at_the_edge;
        }
        EXPECT_GE(at_the_edge, 1) << "none was near enough to the edge to try it";
    }
    // Confirms that the second pass really put the fingertip off the screen.
    EXPECT_LT(camera.WorldToScreen(Point("中冲").Position()).x, 0);
}

TEST_F(BookJourney, ActionsOfEarlierPagesAreUndoneHoweverTheUserLeaves) {
    // Starts a scatter and two walks from the pages of three points without returning in between.
    // Only one control and one trail may remain, so the later walk has to replace the earlier one.
    const auto pile_up = [&] {
        Read("下关");
        OpenAt("处方.牙痛");
        Press("标穴");
        Read("太冲");
        OpenAt("处方.头痛");
        Press("循穴");
        Read("合谷");
        OpenAt("处方.牙痛");
        Press("循穴");
        EXPECT_EQ(Traces(), "8 labels, 8 shortcuts, 1 controls, 1 trail, 1 book, transparent");
    };
    Open();
    pile_up();
    Return();
    EXPECT_EQ(Traces(), "4 labels, 4 shortcuts, 1 book, transparent");
    // Two returns are enough to clear what the three actions left, and the pages stay.
    Return();
    EXPECT_EQ(Traces(), "1 book");

    pile_up();
    // Choosing a chapter, and further down choosing no book, must clear the same pile without a
    // return being pressed for each action.
    Play("手太阴肺经");
    EXPECT_EQ(Traces(), kChapter);
    Return();
    EXPECT_EQ(Traces(), "");

    pile_up();
    Choose("BookList", "未选中书籍");
    ExpectClosed();
}

TEST_F(BookJourney, AChapterGivesWayToAnotherToAPageAndToOtherModes) {
    Open();
    Play("手太阴肺经");
    // The second chapter starts while the first is still running, and the summary must not show
    // two controls, trails or shortcut lists.
    Play("手阳明大肠经");
    EXPECT_EQ(Traces(), kChapter);
    Return();
    EXPECT_EQ(Traces(), "");

    Play("手太阴肺经");
    // Selecting a point inside a chapter ends the chapter and sets its chooser back to no
    // selection.
    Read("合谷");
    EXPECT_EQ(Traces(), "1 book");
    EXPECT_EQ(app->TextOf("ChapterList"), "未选中章节");

    Play("手太阴肺经");
    Singleton<IUIManager>::Instance()->EnterScenePoint(IUIManager::ScenePoints::Help);
    // Lets the change to the help mode take effect before the pivot's place is noted; from then on
    // the walk must stand still.
    app->Wait(0.5f);
    const engine::Vec3 waiting = Pivot();
    app->Wait(1);
    EXPECT_EQ(Pivot(), waiting);
    EXPECT_FALSE(app->Shows("BookList") || app->Shows("ChapterList") || app->Shows("Subtitles"));
    // The lists are hidden in the help mode, so it has to be left before they can be tapped again.
    Singleton<IUIManager>::Instance()->ExitCurrentPoint();

    Choose("BookList", "未选中书籍");
    ExpectClosed();
    Open();
    Play("手太阴肺经");
    // This leaves the chapter just as a return does, so the one return that follows closes the
    // book.
    Choose("ChapterList", "未选中章节");
    Return();
    ExpectClosed();
}

TEST_F(BookJourney, WhatStillWaitsForItsScriptGivesWayToWhatCameLater) {
    Open();
    Select("合谷");
    // Too few frames for the pages to be sure to arrive, so three requests can be under way at
    // once and only the last may win.
    app->Frames(2);
    Select("太冲");
    app->Frames();
    Read("上关");
    app->Wait(0.5f);
    // Pages of the earlier points left in the content would make it hold more children than the
    // listener counts.
    EXPECT_EQ(Leaves().content->Object().ChildCount(), Leaves().PageCount());
    // The book prints this name for 上关, so the red text must follow the book and not the name that
    // was selected.
    EXPECT_EQ(Red(Columns(0)), "客主人");

    // Set directly, with no frame in between, so that the book is closed while its chapter is
    // still being prepared.
    Get<engine::Dropdown>("ChapterList").SetValue(2);
    Get<engine::Dropdown>("BookList").SetValue(0);
    // Waits until the script is on the disk, so that work begun before the closing has had its
    // chance to put something into the scene.
    EXPECT_TRUE(app->WaitUntil([&] { return fs::exists(installed / "chapter.script"); }));
    app->Wait(0.5f);
    ExpectClosed();

    Get<engine::Dropdown>("BookList").SetValue(1);
    EXPECT_FALSE(Get<engine::Dropdown>("BookList").Interactable());
    // Closes the book while the list is locked, which a tap could not do. The opening under way
    // must give way to the later choice.
    Get<engine::Dropdown>("BookList").SetValue(0);
    app->Wait(1);
    ExpectClosed();
}

TEST_F(BookJourney, ASurfaceTakesAbsentAndUnknownWordsAndEndsOnlyOnce) {
    const auto surface =
        IShowSentenceBookPageCreater::Singleton::Instance()->ChapterSentenceShowerCreate();
    const auto words = std::make_shared<WordCuts>(
        WordCuts{std::make_shared<WordCut>(u"头痛", 0, 2, WordCut::Sick),
                 std::make_shared<WordCut>(u"阿是", 1, 2, WordCut::XUE_WEI),
                 std::make_shared<WordCut>(u"虎口", 1, 2, WordCut::XUE_WEI)});
    // Only one of the two point words leads to a marker: 阿是 has none, while 虎口 leads to 合谷.
    const SceneObjectWords points = surface->GetXueWeiWords(words);
    ASSERT_EQ(points.size(), 1u);
    // The words left out still count towards the offset: 0 + 2 for the first, 1 + 2 for the second
    // and 1 for its own gap make 6.
    EXPECT_EQ(points[0]->OFF_TO_PREV(), 6);
    EXPECT_EQ(points[0]->Obj(), engine::Ref(&Point("合谷")));

    surface->Scatter(u"止痛", words);
    EXPECT_EQ(app->TextOf("empty/jingxue_dachang_hegu"), "止痛");
    // A missing sentence, missing words or a null point must be accepted without harm to the label
    // that is already there.
    surface->Scatter(std::nullopt, nullptr);
    surface->TransferXuewei(nullptr);
    surface->TransferXuewei(nullptr, u"一。二", u"。");
    app->Wait(0.2f);
    surface->Destroy();
    app->Frames();
    EXPECT_EQ(Traces(), "");

    Body().SetTransparent(true);
    // A second end must do nothing. If it ran its clean-up again, it would take away the
    // transparency that has been set since by someone else.
    surface->Destroy();
    EXPECT_TRUE(Body().Transparent());
}

TEST_F(BookJourney, ADamagedInstalledCopyIsInstalledAgainAndAFailedCopyIsTold) {
    const engine::Path shipped = engine::Folders::Current().package / "books/zjdc";
    Open();
    // The book is closed before its files are changed, so that the next opening has to read them
    // again.
    Choose("BookList", "未选中书籍");
    for (const auto& [file, contents] :
         {std::pair{"zjdc_key.txt", "合谷:1,x\r\n"}, std::pair{"zjdc.xml", "<Root><"}}) {
        SCOPED_TRACE(file);
        engine::WriteFileAtomically(installed / file, contents);
        Open();
        EXPECT_EQ(engine::ReadFile(installed / file), engine::ReadFile(shipped / file));
        Choose("BookList", "未选中书籍");
    }

    const engine::Path cache = engine::Folders::Current().cache;
    fs::remove_all(installed);
    fs::remove_all(cache);
    // A plain file in the place of the folder makes the installation fail. The installed copy is
    // removed first, or there would be nothing to install.
    engine::WriteFileAtomically(cache, "a file where the cache should be");
    Get<engine::Dropdown>("BookList").SetValue(1);
    // Success cannot be awaited here, so the test waits for the list to be unlocked, which also
    // happens after a failure.
    EXPECT_TRUE(app->WaitUntil([&] { return Get<engine::Dropdown>("BookList").Interactable(); }));
    app->Frames(2);
    EXPECT_EQ(app->TextOf("Tip/Message"), "《针灸大成》未能安装，请检查存储空间后重试");
    ExpectClosed();
    // Removes the obstacle, so that the cache folder can be made again.
    fs::remove(cache);
}

TEST_F(BookJourney, ADamagedBookIsRefusedWithAReasonAndLesserDamageOnlyBlanksItsPages) {
    const engine::Path shipped = engine::Folders::Current().package / "books/zjdc";
    engine::Folders folders = engine::Folders::Current();
    folders.package = data / "package";
    const engine::Path package = folders.package / "books/zjdc";
    const engine::Folders sound = engine::Folders::Current();
    // Builds a fresh copy of the package with one file overwritten, or removed when contents is
    // null, and tries to open the book from it.
    const auto damage = [&](const char* file, const char* contents) {
        // The installed copy has to go as well, or the book could be opened from there without
        // touching the damaged package.
        fs::remove_all(installed);
        fs::remove_all(package);
        fs::create_directories(package);
        fs::copy(shipped, package);
        // Both branches of a conditional must be void if one of them is, hence the cast around
        // remove, which returns a bool.
        contents ? engine::WriteFileAtomically(package / file, contents)
                 : void(fs::remove(package / file));
        engine::Folders::SetCurrent(folders);
        Get<engine::Dropdown>("BookList").SetValue(1);
        EXPECT_TRUE(
            app->WaitUntil([&] { return Get<engine::Dropdown>("BookList").Interactable(); }));
        // The damaged package is in force only during the opening; afterwards the app reads from
        // the real one again.
        engine::Folders::SetCurrent(sound);
        app->Frames(2);
    };

    engine::LogCapture log;
    for (const auto& [file, contents] : {std::pair<const char*, const char*>{"zjdc.txt", nullptr},
                                         {"zjdc_key.txt", nullptr},
                                         {"zjdc.xml", nullptr},
                                         {"zjdc.scripts.xml", nullptr},
                                         {"zjdc_key.txt", "合谷:1,x\r\n"},
                                         {"zjdc.xml", "<Root><"},
                                         {"zjdc.scripts.xml", "<s"}}) {
        SCOPED_TRACE(file);
        log.Clear();
        damage(file, contents);
        // Exactly one report for each failure. The log is cleared for each case so that an earlier
        // report cannot be counted here.
        EXPECT_EQ(log.Count("cannot open 针灸大成: "), 1);
        EXPECT_THAT(app->TextOf("Tip/Message"), StartsWith("《针灸大成》"));
        ExpectClosed();
    }

    damage("zjdc.txt", "残");
    // Written after damage() has installed the book, because that call empties the folder. A text
    // of one character and a broken script must not stop the book from opening, only leave a
    // single blank page.
    engine::WriteFileAtomically(installed / "page.script", "show_sentence(;");
    Select("合谷");
    app->Wait(0.5f);
    EXPECT_EQ(Leaves().PageCount(), 1);
    EXPECT_EQ(Columns(0).GetText() + Label(), "");
    Choose("ChapterList", "手太阴肺经");
    Return();
    Return();
    ExpectClosed();
}

// Along the shin the points come close together, and in sentences of one, two and three.
TEST_F(BookJourney, TheSubtitleKeepsUpWithTheWalkAtEverySpeed) {
    static const std::vector<std::string> kShin{"足三里", "上巨虚", "条口", "下巨虚", "丰隆",
                                                "解溪",   "冲阳",   "陷谷", "内庭",   "厉兑"};
    struct Case {
        float speed;
        std::size_t points;
        /// Seconds from the walk's arrival at a point until the subtitle names it.
        float most_lag;
    };
    Open();
    // The two faster walks cover all ten points. The slowest would take very long for that, so two
    // points have to do, and the subtitle is allowed more time.
    for (const Case& c :
         {Case{2, kShin.size(), 0.4f}, Case{1, kShin.size(), 0.7f}, Case{0.05f, 2, 1.1f}}) {
        SCOPED_TRACE(c.speed);
        Play("足阳明胃经");
        Get<engine::Slider>("WalkControl").SetValue(c.speed);
        std::vector<float> reached, lags;
        std::size_t named = 0;
        // An upper limit for the loop, so that a walk that stalls ends in a failed count below
        // instead of hanging.
        const float end = engine::Clock::Now() + 400;
        while (named < c.points && engine::Clock::Now() < end) {
            app->Frames();
            // Points are noted strictly in order, at most one a frame, with the time at which the
            // pivot came near.
            if (reached.size() < c.points &&
                engine::Distance(Pivot(), Point(kShin[reached.size()]).Position()) < 0.02f) {
                reached.push_back(engine::Clock::Now());
            }
            const std::string shown = Subtitle();
            // Goes through the points reached but not yet named; one subtitle may name several of
            // them and settles each in turn.
            for (std::size_t i = named; i < reached.size(); ++i) {
                if (!engine::Contains(shown, kShin[i])) continue;
                // A point before it that was never named was passed over.
                for (; named < i; ++named) lags.push_back(INFINITY);
                // The count of named points has caught up with i here, so this is the arrival time
                // of point i. With one point named and three reached, a subtitle that shows only
                // the third adds an infinite lag for the second and a real one for the third.
                lags.push_back(engine::Clock::Now() - reached[named++]);
            }
        }
        // Fatal, because max_element on an empty list would give nothing to dereference.
        ASSERT_EQ(lags.size(), c.points);
        EXPECT_LE(*std::ranges::max_element(lags), c.most_lag)
            << fmt::format("{:.2f}", fmt::join(lags, " "));
        Return();
    }
}

TEST_F(BookJourney, AfterAStepTheSubtitleComesBackOnThePointReached) {
    Open();
    Play("足阳明胃经");
    Get<engine::Slider>("WalkControl").SetValue(2);
    ASSERT_TRUE(Reaches("地仓"));
    // Pauses the walk, so that from here on it moves only by the steps.
    app->Tap("WalkControl/Start");
    for (const char* point : {"大迎", "颊车", "下关", "头维"}) {
        app->Tap("WalkControl/Step");
        // The press beside the list has put it away for a while.
        ASSERT_TRUE(app->WaitUntil([&] { return app->Shows("Subtitles"); }, 3));
        EXPECT_TRUE(Near(Pivot(), Point(point).Position(), 0.03f)) << point;
        EXPECT_THAT(Subtitle(), HasSubstr(point));
    }
}

TEST_F(BookJourney, EveryChapterWalksToItsEnd) {
    Open();
    engine::Dropdown& chapters = Get<engine::Dropdown>("ChapterList");
    ASSERT_GT(chapters.Options().size(), 14u);
    engine::LogCapture log;
    // Entry 0 stands for no chapter, so the walks begin at 1.
    for (int i = 1; i < std::ssize(chapters.Options()); ++i) {
        SCOPED_TRACE(chapters.Options()[i].text);
        log.Clear();
        chapters.SetValue(i);
        app->Frames(2);
        ASSERT_TRUE(app->WaitUntil([&] { return app->Shows("WalkControl"); }));
        // One point a frame.
        Get<engine::Slider>("WalkControl").SetRange(1e4f, 1e4f);
        // The stop button is disabled once the walk has ended, which makes it the signal to go on
        // to the next chapter.
        ASSERT_TRUE(app->WaitUntil(
            [&] { return !Get<engine::Button>("WalkControl/Stop").Interactable(); }));
        // At least two points must have been announced, so a chapter that ends without walking
        // cannot pass.
        EXPECT_GE(log.Count("OnKeyPoint jingxue_"), 2);
        EXPECT_FALSE(log.Contains("skip "));
        EXPECT_TRUE(Body().Transparent() && app->Shows("Subtitles"));
    }
    Return();
    EXPECT_EQ(Traces(), "");
}

TEST_F(BookJourney, EveryPageOfEveryPointShowsItsNameInRedWithinTheBorder) {
    Open();
    Read("合谷");
    OpenAt("处方.牙痛");
    auto& pages = Get<BookXueWeiMediator>("BookPages");
    ScrollViewListener& leaves = Leaves();
    engine::Button& back = Get<engine::Button>("retBtn");
    const engine::SceneObject& labels = Any("BookLabels/empty");
    std::set<std::string> tried;
    int points = 0;
    for (const auto& line : engine::Split(
             engine::Resources::Require<engine::TextResource>("acupoints/names")->text, "\n")) {
        if (!engine::Contains(line, "_")) continue;
        const std::string name(engine::Trim(engine::Split(line, ",").at(1)));
        SCOPED_TRACE(name);
        ++points;
        Select(name);
        app->Frames();
        app->Frames();
        ASSERT_TRUE(pages.Key());
        const std::string key = engine::ToUtf8(*pages.Key());
        // The book may use another name than the list, as with 上关, so the two are compared by the
        // marker they lead to and not as text.
        ASSERT_EQ(&Point(key), &Point(name));
        for (int i = 0; i < leaves.PageCount(); ++i) {
            // No frame passes within this loop, so the page must have its text by the time the
            // call returns.
            pages.OnPageChange(i);
            engine::SceneObject& page = pages.Object().Child(i);
            engine::Text& columns = *page.GetComponentInChildren<engine::Text>();
            ASSERT_EQ(Red(columns), key);
            engine::Bounds ink;
            for (const engine::TextVertex& vertex : columns.Mesh()) {
                // Vertices are relative to the text object. Adding its position brings them into
                // its parent's space, where the border is measured.
                ink.Enclose(vertex.position + columns.Object().LocalPosition());
            }
            const engine::Rect border = engine::UiRect::Of(*columns.Object().Parent()).LocalRect();
            ASSERT_TRUE(border.Contains(engine::Vec2(ink.min)) &&
                        border.Contains(engine::Vec2(ink.max)));

            // A prescription is a page of each of its points; its buttons are tried once.
            const auto buttons = page.GetComponentsInChildren<engine::Button>();
            // The text of the page serves as its identity, so a prescription met again under
            // another of its points is skipped. Pages without buttons are not recorded.
            if (buttons.empty() || !tried.insert(columns.GetText()).second) continue;
            for (const engine::Ref<engine::Button>& button : buttons) {
                // Counted anew for each button, so the increase belongs to this click whatever
                // earlier ones have left behind.
                const int before = labels.ChildCount();
                button->Click();
                ASSERT_GE(labels.ChildCount(), before + 2);
                // Undoes the action, so that the next button starts from the open page and nothing
                // piles up.
                back.Click();
            }
        }
    }
    EXPECT_EQ(points, 361);
    // If no page had offered a button, the checks on them would have passed without running.
    EXPECT_FALSE(tried.empty());
    Return();
    ExpectClosed();
}

}  // namespace
}  // namespace atlas
