/*
 * Drives the controls of a book page through taps and frames: the play panel, the camera's walk
 * from stop to stop, and the scrolling subtitles. The screens are made from registered templates,
 * and the test classes listen to the walk and the subtitles to record what was reached and in
 * which order. The last tests need no screen: they cut a chapter into sentences and give each
 * sentence its range of stops.
 */
#include "body/body_resources.h"
#include "book/screen/book_screen.h"
#include "book/subtitles/subtitles.h"
#include "book/surface/page_shower.h"
#include "book/walk/xuewei_transfer.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui_test.h"

namespace atlas {
namespace {

class BookControls : public UiTest {
protected:
    // The templates must be registered before Make is called. Derived classes call it in their
    // member initialisers, which run after this constructor.
    BookControls() {
        RegisterBodyResources();
        RegisterBookTemplates();
    }

    engine::ui::Builder Make(const char* path) {
        engine::SceneObject& made = engine::Templates::Instantiate(path, canvas.Object());
        made.SetActive(true);
        Frames();
        return made;
    }
};

struct RecordedCommands : PlayController::IPlayCommands {
    // Commands are appended, so a press that gave two of them would show as "PauseStop" and fail.
    void Start() override { heard += "Start"; }
    void Pause() override { heard += "Pause"; }
    void Resume() override { heard += "Resume"; }
    void Stop() override { heard += "Stop"; }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }

    std::string heard;
    float speed = 0.755f;
};

TEST_F(BookControls, EachButtonGivesTheCommandOfItsState) {
    using enum PlayController::PlayState;
    const engine::ui::Builder panel = Make(book_templates::kWalkControl);
    RecordedCommands commands;
    PlayController controller(commands, panel.Object());
    // The speed of 0.755 is shown in whole per cent, without its half.
    EXPECT_EQ(panel.Part("Speed/Value").Get<engine::Text>().GetText(), "75");

    struct Press {
        const char *button, *command;
        PlayController::PlayState state;
    };
    // Every row starts from the state that the row before left, so the order matters. Start means
    // Start, Pause or Resume depending on the state. Step begins or resumes a walk that stands
    // still, but gives no command while one is moving: from STARTING it only changes the state to
    // STEPPING.
    for (const Press& p : std::initializer_list<Press>{{"Stop", "", STOPPED},
                                                       {"Start", "Start", STARTING},
                                                       {"Start", "Pause", PAUSED},
                                                       {"Start", "Resume", STARTING},
                                                       {"Step", "", STEPPING},
                                                       {"Step", "", STEPPING},
                                                       {"Start", "Pause", PAUSED},
                                                       {"Step", "Resume", STEPPING},
                                                       {"Stop", "Stop", STOPPED},
                                                       {"Step", "Start", STEPPING},
                                                       {"Start", "Pause", PAUSED},
                                                       {"Stop", "Stop", STOPPED},
                                                       {"Start", "Start", STARTING},
                                                       {"Stop", "Stop", STOPPED}}) {
        Tap(panel.Part(p.button));
        // The exchange also empties the record, so that the next press is judged by its own
        // command.
        EXPECT_EQ(std::exchange(commands.heard, ""), p.command) << p.button;
        EXPECT_EQ(controller.State(), p.state) << p.button;
        if (!*p.command) continue;
        EXPECT_EQ(panel.Part("Stop").Get<engine::Button>().Interactable(), p.state != STOPPED);
        EXPECT_EQ(panel.Part("Step").Get<engine::Button>().Interactable(), p.state != STEPPING);
        // The icon shows what the next press of Start would do, hence the pause sign while the
        // walk is moving.
        const bool moving = p.state == STARTING || p.state == STEPPING;
        EXPECT_EQ(panel.Part("Start/Icon").Get<engine::Image>().GetSprite(),
                  engine::LoadSprite(moving ? "icons/pause" : "icons/play"));
    }
}

// Puts a pivot on a walk through made-up stops and notes the index of each stop it reports. The
// walk is declared after the pivot and the panel it works on, and so is destroyed before them.
class Walk : public BookControls, public XueWeiTransfer::IListener {
protected:
    /// Stops along x, each turned by 40° more than the one before.
    XueWeiTransfer& Through(std::vector<float> places) {
        std::vector<KeyPointPtr> stops;
        for (int i = 0; i < std::ssize(places); ++i) {
            engine::SceneObject& stop = engine::SceneObject::Create("stop");
            stop.SetPosition({places[i], 0, 0});
            stop.SetRotation(engine::Euler(0, 40 * i, 0));
            stops.push_back(std::make_shared<TransformKeyPoint>(stop, i));
        }
        walk.emplace(stops, pivot, "Qi", panel.Object()).AddListener(*this);
        return *walk;
    }
    void OnEncounterKeyPoint(const IKeyPoint& t) override { reached.push_back(t.DataIndex()); }
    // The view direction at a stop turned by this angle: against the stop's own forward, so that
    // the pivot looks at the skin from outside.
    static engine::Vec3 Into(float degrees) {
        return -(engine::Euler(0, degrees, 0) * engine::kForward);
    }

    engine::SceneObject& pivot = engine::SceneObject::Create("Pivot");
    engine::ui::Builder panel = Make(book_templates::kWalkControl);
    std::optional<XueWeiTransfer> walk;
    std::vector<int> reached;
};

TEST_F(Walk, FacesTheSkinBetweenStopsAndAtStopsThatCoincide) {
    // The stops are turned by 0, 40, 80, 120 and 160 degrees, and the last four share one place.
    // Halfway along the first leg the pivot must have turned by half of 40. The legs after it have
    // no length, so no direction or share of the way can be had from them, yet each stop must be
    // reported once and in order.
    Through({0, 1, 1, 1, 1}).Start();
    Wait(0.5f);
    EXPECT_TRUE(Near(pivot.Forward(), Into(20), 0.03f));
    for (int i = 0; i < 120; ++i, Frames()) {
        // From 20 to 160 degrees the view is never more than 70 away from 90. The limit of 75
        // leaves 5 degrees of play and catches a turn the long way round.
        EXPECT_LT(engine::Angle(pivot.Forward(), Into(90)), 75) << "it turned away in frame " << i;
    }
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_TRUE(Near(pivot.Forward(), Into(160)));
    EXPECT_FALSE(walk->IsTransfering());
}

TEST_F(Walk, StepsToTheStopAskedForWhetherStoppedPausedOrRunning) {
    Through({0, 1, 2, 3});
    const auto step_to = [&](int stop) {
        reached.clear();
        walk->StepTo(stop);
        Frames(5);
        // Only the stop asked for is reported, not those between: going from 0 to 3 must not
        // mention 1 and 2.
        EXPECT_THAT(reached, ElementsAre(stop));
        EXPECT_TRUE(Near(pivot.Position(), {stop, 0, 0}));
        EXPECT_FALSE(walk->IsTransfering());
    };
    step_to(2);
    step_to(0);
    // Sets the walk running, so that the next step interrupts a movement.
    walk->Resume();
    Frames(5);
    step_to(3);
    EXPECT_THROW(walk->StepTo(4), std::out_of_range);
}

// Shows 17 sentences in a list whose height each test chooses, which decides how many rows are in
// view. Load has to be called first, since the subtitles do not exist before it.
class SubtitleList : public BookControls, public Subtitles::Listener {
protected:
    void Load(float height) {
        list.Height(height).Get<SubtitleScroller>().spacing = 0;
        scroller.AlphaGrade = 1;
        std::vector<SentenceWithWordCut> sentences;
        for (const char16_t c : std::u16string(u"abcdefghijklmnop"))
            sentences.emplace_back(std::u16string(1, c), 0);
        // The seventeenth sentence has three lines, to give one row a height of its own.
        sentences.emplace_back(u"x\r\ny\r\nz", 0);
        const auto row = engine::Templates::Load(book_templates::kSubtitleRow);
        subtitles.emplace(sentences, scroller, row->GetComponent<SubTitleSentenceView>());
        subtitles->AddListener(*this);
    }
    void OnMoveTo(int index) override { centred.push_back(index); }

    std::vector<float> Opacities() const {
        std::vector<float> all;
        for (const auto& cell : scroller.Cells()) {
            all.push_back(cell.As<ScrollerCellViewAlpha>()->Alpha());
        }
        return all;
    }

    engine::ui::Builder list = Make(book_templates::kSubtitles);
    SubtitleScroller& scroller = list.Get<SubtitleScroller>();
    std::optional<Subtitles> subtitles;
    std::vector<int> centred;
};

TEST_F(SubtitleList, BlankRowsSurroundTheSentences) {
    Load(120);
    Frames();
    // Rows 0 to 5 are blank, 6 to 22 hold the sentences and 11 more blanks follow. Row 22 is the
    // sentence of three lines, and row 23, the first blank after it, belongs to no sentence and
    // gives -1.
    EXPECT_EQ(scroller.Count(), 6 + 17 + 11);
    EXPECT_EQ(subtitles->GetCellViewSize(scroller, 6 + 16), 36);
    EXPECT_EQ(subtitles->TransferIndexToSentence(6), 0);
    EXPECT_EQ(subtitles->TransferIndexToSentence(6 + 17), -1);
    EXPECT_THAT(centred, IsEmpty());
}

TEST_F(SubtitleList, AMoveWaitsForTheRowsAndForTheListToShow) {
    Load(80);
    // No frame has passed since loading, so the move has to wait until there are rows. On its way
    // it reports each sentence that comes to the centre.
    subtitles->MoveTo(5);
    Wait(1.2f);
    EXPECT_THAT(centred, ElementsAre(0, 1, 2, 3, 4, 5));
    // Seven rows are in view. The centred one is opaque, its neighbours lose a sixth for each row
    // of distance, and the outermost two are invisible.
    EXPECT_THAT(Opacities(), testing::Pointwise(testing::FloatEq(), {0.0f, 4 / 6.0f, 5 / 6.0f, 1.0f,
                                                                     5 / 6.0f, 4 / 6.0f, 0.0f}));
    Tap(engine::Vec2(10, 900));
    ASSERT_FALSE(list.Object().Active());
    // Asked for while the list is hidden, the move neither shows the list nor gets lost: 5 stays
    // the last sentence centred until the list is back.
    subtitles->MoveTo(9);
    Wait(1.9f);
    EXPECT_FALSE(list.Object().Active());
    EXPECT_EQ(centred.back(), 5);
    Wait(1.4f);
    EXPECT_EQ(centred.back(), 9);
}

TEST_F(SubtitleList, KeepsUpWithMovesThatComeFasterThanAGlide) {
    Load(54);
    // The last move, too, has only 0.2 seconds before the check, so moves may not queue up behind
    // one another.
    for (int i = 0; i < 12; ++i, Wait(0.2f)) subtitles->MoveTo(i);
    EXPECT_EQ(centred.back(), 11);
}

TEST_F(SubtitleList, ASingleRowInViewIsOpaque) {
    Load(8);
    subtitles->MoveTo(3);
    Wait(1.2f);
    // The only row is the centre and the outermost at once; being the centre must win, or nothing
    // could be read.
    EXPECT_THAT(Opacities(), ElementsAre(1));
}

using ChapterCutting = WorldTest;

TEST_F(ChapterCutting, SentencesEndAtSplittersAndOnlyTheLastKeepsOne) {
    const auto cut = [](const std::u16string& chapter) {
        std::vector<std::string> texts;
        for (const auto& sentence : PageShower::CutChapter(chapter, {}, u"，。")) {
            texts.push_back(engine::ToUtf8(sentence.Sentence()));
        }
        return texts;
    };
    // Two splitters in a row make no empty sentence between them, and only the chapter's last
    // sentence keeps its own.
    EXPECT_THAT(cut(u"一，，二。三。"), ElementsAre("一", "二", "三。"));
    EXPECT_THAT(cut(u"。一"), ElementsAre("一"));
    EXPECT_THAT(cut(u"，。，"), IsEmpty());
    EXPECT_THAT(cut(u""), IsEmpty());
}

TEST_F(ChapterCutting, EachSentenceGetsTheStopsOfTheWordsThatEndInIt) {
    // The third word straddles the second sentence's end.
    const std::u16string chapter = u"甲甲又乙乙，无丙，丙丁丁和戊戊";
    SceneObjectWords words;
    // A gap counts the characters since the end of the word before, splitters included. The words
    // thus cover characters 0-1, 3-4, 7-9, 10-11 and 13-14, while the commas stand at 5 and 8.
    for (const auto& [gap, length] : {std::pair{0, 2}, {1, 2}, {2, 3}, {0, 2}, {1, 2}}) {
        words.push_back(
            std::make_shared<SceneObjectWord>(WordCut(u"穴", gap, length, WordCut::XUE_WEI)));
        words.back()->SetObj(engine::SceneObject::Create("point"));
    }
    std::vector<StopRange> table;
    const auto stops =
        PageShower::BuildKeyPoints(PageShower::CutChapter(chapter, words, u"，"), table);
    // Ranges are half open. The third word begins in the second sentence but ends in the third, so
    // the second gets the empty range 2 to 2 and the third gets stops 2, 3 and 4.
    EXPECT_THAT(table, ElementsAre(StopRange{0, 2}, StopRange{2, 2}, StopRange{2, 5}));
    EXPECT_EQ(stops.at(4)->DataIndex(), 4);
    EXPECT_EQ(dynamic_cast<GameObjInSentence&>(*stops[4]).SentenceID(), 2);
}

}  // namespace
}  // namespace atlas
