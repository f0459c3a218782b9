/*
 * These checks drive the book scenes: buttons that move between panels, subtitles that scroll by
 * themselves, a chapter that is compiled and shown, and a page of buttons. Much of this happens on
 * timers or worker threads, so the checks poll in real time with WaitReal or run a bounded number
 * of frames. Log lines serve as evidence of steps that leave no other trace. Where a later line
 * indexes or dereferences a result, an ASSERT before it ends the check early.
 */
#include "book/facets/chapter_list.h"
#include "book/subtitles/subtitle_scroller.h"
#include "engine/core/system/files.h"
#include "engine/ui/ui_system.h"
#include "workbench/book/test_y_button.h"
#include "workbench/book/trial_book.h"
#include "workbench/scene_table.h"

namespace atlas::workbench {
namespace {

namespace fs = std::filesystem;

// Takes the first text found in each direct child and skips children without one, so the size of
// the result counts texts and not children.
std::vector<std::string> ButtonTexts(engine::SceneObject& panel) {
    std::vector<std::string> texts;
    for (const engine::Ref<engine::SceneObject>& child : panel.Children()) {
        if (const auto text = child->GetComponentInChildren<engine::Text>())
            texts.push_back(text->GetText());
    }
    return texts;
}

void CheckButtonDocker(SceneRun& run) {
    // The four names must be read at once, before the docker's timers start to take them away.
    // Once this panel is empty, the same number must be in the other one.
    engine::SceneObject& middle = *engine::SceneObject::Find("Docker");
    EXPECT_THAT(ButtonTexts(middle), ::testing::ElementsAre("足三里", "丝竹空", "行间", "太冲"));
    // The docker's waits are of real time.
    EXPECT_TRUE(run.WaitReal([&] { return ButtonTexts(middle).empty(); }, 6));
    EXPECT_EQ(ButtonTexts(*engine::SceneObject::Find("PanelLeftTop")).size(), 4u);
}

// Searches the whole capture, which began before the scene was built. It tells that a line was
// written, not when.
bool Logged(SceneRun& run, std::string_view start) {
    return std::ranges::any_of(run.log.Lines(), [&](const engine::LogCapture::Line& line) {
        return line.text.starts_with(start);
    });
}

void CheckSubtitlePassage(SceneRun& run) {
    // Rows are laid out as m_start_blank blank ones, then the sentences, then at least one more
    // blank. Every index below is counted from that layout.
    const auto& controller = run.The<ScrollerController1>();
    EXPECT_GE(ScrollerController1::kPassage.size(), 950u);
    ASSERT_TRUE(Logged(run, "size:"));
    // Blank rows, then one row for each sentence of the passage.
    const auto& rows = controller.Rows();
    // Guards the indexing that follows and requires more than 20 rows beyond twice the leading
    // blanks.
    ASSERT_GT(rows.size(), 2u * controller.m_start_blank + 20);
    EXPECT_FALSE(rows[controller.m_start_blank - 1].sentence());
    EXPECT_EQ(rows[controller.m_start_blank].sentence(), u"开卷从头顶的百会起，先说三件事");
    EXPECT_FALSE(controller.m_views.empty());

    const engine::Picture before = run.Shot();
    // The next sentence comes two seconds later, by real time.
    EXPECT_TRUE(
        run.WaitReal([&] { return controller.Centred() == controller.m_start_blank + 1; }, 4));
    EXPECT_TRUE(Logged(run, "Moveto "));
    EXPECT_GT(ChangedPixels(before, run.Shot()), 500);

    // Played faster, it ends on the passage's last sentence and not on a blank row after it.
    run.The<ScrollerController1>().pause = std::chrono::milliseconds(20);
    // Thirty seconds is only the upper limit; the wait ends as soon as the passage has been
    // played.
    ASSERT_TRUE(run.WaitReal([&] { return controller.Played(); }, 30));
    // Lets the last scroll come to rest before the centred row is read.
    run.app.Wait(1.5f);
    // Sentences start at index m_start_blank, so with 3 blanks and 20 sentences the last would be
    // at 3 + 20 - 1 = 22.
    const int last = controller.m_start_blank + controller.Sentences() - 1;
    EXPECT_EQ(controller.Centred(), last);
    EXPECT_EQ(rows[last].sentence(), u"脾经承接胃经，起于大趾内侧的隐白。");
    EXPECT_FALSE(rows[last + 1].sentence());
}

/// The names and times of a folder's files.
std::map<std::string, fs::file_time_type> Listing(const engine::Path& folder) {
    std::map<std::string, fs::file_time_type> files;
    // Lists one level only: a subfolder appears by its own name and time, not by its contents.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = entry.last_write_time();
    return files;
}

// Opens a chapter from the copy in the data folder and makes sure that compiling it writes there
// and not into the package.
void CheckChapterFacet(SceneRun& run) {
    const engine::Path package = engine::Folders::Current().package / "books/zjdc";
    // Recorded before a chapter is chosen, so a file added to or rewritten in the package
    // afterwards would show as a new name or time.
    const auto shipped = Listing(package);
    const auto& test = run.The<TestBookShowFacetChapter>();
    EXPECT_EQ(test.infomation->Path(), engine::Folders::Current().data / "trial/books/zjdc/");
    // Loading may take up to 60 frames. The ASSERT after the loop ends the check if that was not
    // enough, because the list of chapters is needed from there on.
    for (int i = 0; i < 60 && !(test.infomation && test.infomation->Inited()); ++i) {
        run.app.Frames(1);
    }
    ASSERT_TRUE(test.infomation->Inited());
    // The timer's handler runs on a worker, a tenth of a second after the start.
    EXPECT_TRUE(run.WaitReal([&] { return Logged(run, "timer"); }, 2));
    auto& chooser = *test.facet->GetComponent<ChapterList>();
    // "No chapter" comes first.
    EXPECT_EQ(chooser.GetComponent<engine::Dropdown>()->Options().size(),
              test.infomation->GetChapters().size() + 1);

    // Option 0 stands for no chapter, so value 2 picks the second chapter.
    chooser.GetComponent<engine::Dropdown>()->SetValue(2);
    run.app.Wait(1.5f);
    const auto subtitles = test.env->BottomSubtitle->GetComponentInChildren<SubtitleScroller>();
    ASSERT_TRUE(subtitles);
    EXPECT_GT(subtitles->GetNumberOfCells(*subtitles), 0);
    EXPECT_TRUE(fs::exists(test.infomation->Path() / "chapter.script.bin"))
        << "compiled in the copy";
    EXPECT_EQ(Listing(package), shipped) << "the package is left as it was";
    // The readout stands clear above them.
    EXPECT_GT(engine::UiSystem::ScreenRectOf(run.app.Find("Readout"))->y,
              engine::UiSystem::ScreenRectOf(subtitles->Object())->Max().y);
}

// Labels are the names of the button objects, in the order in which the search returns them.
void CheckPageButtons(SceneRun& run) {
    std::vector<std::string> labels;
    for (const engine::Ref<engine::Button>& button :
         engine::SceneObject::Find("Page")->GetComponentsInChildren<engine::Button>()) {
        labels.push_back(button->Object().Name());
    }
    EXPECT_THAT(labels, ::testing::ElementsAre("1", "2", "3", "4"));
    // A button that was given no action does nothing, and nothing fails.
    for (const char* name : {"1", "4"}) run.app.Tap(name);
    // Counted again after the taps, to show that they neither added nor removed a button.
    EXPECT_EQ(engine::SceneObject::Find("Page")->GetComponentsInChildren<engine::Button>().size(),
              4u);
}

const SceneRows kRows{
    {"button-docker", CheckButtonDocker},
    {"subtitle-passage", CheckSubtitlePassage},
    {"chapter-facet", CheckChapterFacet},
    {"page-buttons", CheckPageButtons},
};

}  // namespace
}  // namespace atlas::workbench
