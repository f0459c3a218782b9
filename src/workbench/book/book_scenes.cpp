/*
 * Builds four trial scenes for the book's parts and lists them in a table. Each builder makes its
 * objects, adds a trial component and hands it templates and references through public fields; the
 * component does the rest from its Start. Three of the builders also register a readout, which
 * looks at the live component or page when it is asked for its text. A readout can be called after
 * its builder has returned, so it captures references by value.
 */
#include "book/facets/chapter_list.h"
#include "book/screen/book_screen.h"
#include "book/text/book_panel_text.h"
#include "engine/scene/resources.h"
#include "workbench/bench.h"
#include "workbench/book/test_y_button.h"
#include "workbench/book/trial_book.h"

namespace atlas::workbench {
namespace {

constexpr float kPanelSide = 220;

void BuildButtonDocker(const Bench& bench) {
    // Captures bench by reference, so the lambda must not be kept past this function.
    const auto corner = [&](std::string name, engine::Align spot) {
        const engine::ui::Builder panel = bench.canvas.Child(std::move(name)).Panel();
        return engine::Ref<engine::SceneObject>(
            panel.At(spot, engine::theme::kMargin, engine::theme::kMargin)
                .Size(kPanelSide)
                .Object());
    };
    const engine::Ref<engine::SceneObject> left_top =
                                               corner("PanelLeftTop", engine::Align::TopLeft),
                                           right_top =
                                               corner("PanelRightTop", engine::Align::TopRight),
                                           right_bottom = corner("PanelRightBottom",
                                                                 engine::Align::BottomRight),
                                           left_bottom =
                                               corner("PanelLeftBottom", engine::Align::BottomLeft);
    // The docker starts out in the middle, on the trial component's own object.
    TestYButton& test = bench.canvas.Child("Docker")
                            .At(engine::Align::Center)
                            .Size(kPanelSide)
                            .Object()
                            .AddComponent<TestYButton>();
    // The routine of TestYButton throws if the template is null when it begins, and again if a
    // panel is null when its turn comes, so these fields have to be set before the component
    // starts.
    test.button_template = engine::Templates::Load(book_templates::kShortcut);
    test.PanelLeftTop = left_top;
    test.PanelRightTop = right_top;
    test.PanelRightBottom = right_bottom;
    test.PanelLeftBottom = left_bottom;
}

void BuildSubtitlePassage(const Bench& bench) {
    constexpr float kListRaise = 260;
    const engine::ui::Builder parent =
        bench.canvas.Child("Passage").At(engine::Align::Bottom, 0, kListRaise);
    // The controller sits under the holder, while the list that it makes goes into parent on the
    // canvas.
    auto& controller = bench.holder.AddChild("Controller").AddComponent<ScrollerController1>();
    controller.parent = parent.FillX().Height(1).Object();
    controller.list_template = engine::Templates::Load(book_templates::kSubtitles);
    controller.cell_template =
        engine::Templates::Load(book_templates::kSubtitleRow)->GetComponent<SubTitleSentenceView>();
    const engine::Ref<ScrollerController1> shown = controller;
    // Both numbers take in the blank rows: with 5 blanks ahead, the first sentence is shown as row
    // 5. Before the rows are made the text gives 0 rows and row -1.
    bench.Readout([shown] {
        return fmt::format("共 {} 行，居中第 {} 行", shown->Rows().size(), shown->Centred());
    });
}

void BuildChapterFacet(const Bench& bench) {
    // Looked up under the holder, inactive objects included, and not built here as in
    // BuildPageButtons. It is dereferenced just below, so an environment has to exist before this
    // builder runs.
    const engine::Ref<PageShowerEnviorment> env =
        bench.holder.GetComponentInChildren<PageShowerEnviorment>(engine::Inactive::Include);
    // One chooser serves two sides: its ChapterList goes to the environment and its
    // BookShowFacetChapter to the trial component, so the template has to carry both.
    engine::SceneObject& chooser = engine::Instantiate(
        *engine::Templates::Load(book_templates::kChapterList), env->CanavsController);
    // The environment's chooser is the one that the facet will fill.
    env->chapterList = chooser.GetComponent<ChapterList>();
    auto& test = bench.holder.AddChild("TrialBook").AddComponent<TestBookShowFacetChapter>();
    test.facet = chooser.GetComponent<BookShowFacetChapter>();
    test.env = env;
    const engine::Ref<TestBookShowFacetChapter> shown = test;
    bench.Readout([shown] {
        // infomation is null until the component's Start creates it, so the pointer is tested
        // before Inited is called.
        const bool open = shown->infomation && shown->infomation->Inited();
        return open ? "书已打开：选一章" : "正在打开书……";
    });
}

void BuildPageButtons(const Bench& bench) {
    constexpr engine::Vec2 kPage{400, 440};
    // This scene makes a page environment of its own, which the trial component later asks for the
    // page surface.
    PageShowerEnviorment& env =
        BuildPageEnvironment(bench.canvas, bench.canvas.Child("ChapterSlot"), bench.holder);
    const engine::ui::Builder page =
        bench.canvas.Child("Page").Panel().At(engine::Align::Center).Size(kPage.x, kPage.y);
    const engine::ui::Builder text =
        page.Text("PageText", "（空页：四个按钮都没有动作）", engine::theme::kCaption);
    auto& test = bench.holder.AddChild("AddButtons").AddComponent<TestAddbutton>();
    test.showerEnviorment = env;
    test.panel = text.Aligned(engine::Align::Center).Fill().Add<BookPanelText_Glyph>();
    // Counted afresh at each call, so buttons that come under the page after this builder has
    // returned are included.
    bench.Readout([panel = engine::Ref<engine::SceneObject>(page.Object())] {
        return fmt::format("页上的按钮：{}",
                           panel->GetComponentsInChildren<engine::Button>().size());
    });
}

}  // namespace

// OpenScene looks a scene up by its name and takes the first match, so a name has to be unique
// over all topics, not just in this table. Only the chapter scene states a ground; the others
// leave that field at its default.
SceneList BookScenes() {
    return {
        {"button-docker",
         "TestYButton: the docker of a page's few buttons, moved between panels and turned.",
         "Watch: every 3 s the four buttons turn or go to another corner, 45 s in all.",
         BuildButtonDocker},
        {"subtitle-passage",
         "ScrollerController1: a subtitle list of its own plays a passage of the book once.",
         "Watch: a sentence comes to the middle every 2 s.", BuildSubtitlePassage},
        {"chapter-facet",
         "TestBookShowFacetChapter: the shipped book, opened by itself, fills a chapter facet.",
         "Choose a chapter from the list at the top: its subtitles play and the walk begins.",
         BuildChapterFacet, Ground::Atlas},
        {"page-buttons",
         "TestAddbutton: a page surface with no root gives a text four buttons with no action.",
         "Press the buttons 1 to 4 at the page's top right: nothing happens.", BuildPageButtons},
    };
}

}  // namespace atlas::workbench
