/*
 * Builds the book screen in code. RegisterBookTemplates files each builder under a path, and
 * BuildPageEnvironment loads those templates into a PageShowerEnviorment beside the docks where
 * their copies go, so registration must come first. BuildBookScreen adds the book chooser, hands
 * it the environment and lists the objects to be shown in normal mode. Sizes shared between the
 * builders, such as the subtitle scale and the shortcut pitch, are constants at the top, and a
 * change to one reaches both the template and its dock.
 */
#include "book/screen/book_screen.h"

#include "body/labels/fly_to.h"
#include "book/capacity.h"
#include "book/facets/book_list.h"
#include "book/facets/chapter_facet.h"
#include "book/paging/scroll_buttons.h"
#include "book/screen/label_spreader.h"
#include "book/screen/page_templates.h"
#include "book/subtitles/subtitles.h"
#include "book/surface/page_root.h"
#include "book/walk/play_controller.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas/in_front.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

using namespace book_templates;
using engine::theme::kControlHeight, engine::theme::kGap, engine::theme::kMargin,
    engine::theme::kTouchTarget;

constexpr engine::TextStyle kPointName{engine::Font::Kai, 22, engine::theme::kText};
constexpr engine::Vec2 kShortcutSize{92, kTouchTarget};
/// From one shortcut of a scrolling strip to the next.
constexpr float kShortcutPitch = kTouchTarget;
/// Half a button peeps in at the end, to show that there are more.
constexpr float kShortcutStripLength = 6.6f * kShortcutPitch;

/// The subtitle list has small units of its own, and is scaled until it spans the toolbars' gap.
constexpr engine::TextStyle kSubtitle{engine::Font::Kai, 10, engine::theme::kText};
// The width holds one more character than kSubtitleLength: a length of 30 would give 31 * 10 = 310
// units.
constexpr engine::Vec2 kSubtitleList{(kSubtitleLength + 1) * kSubtitle.size, 54};
// Divides the width left between the two toolbars by the list's own width: 620 over 310 would give
// a scale of 2.
constexpr float kSubtitleScale = (engine::Canvas::kShortSide - 2 * kToolbarWidth) / kSubtitleList.x;

void BuildChapterList(engine::ui::Builder list) {
    // The record button's first-use tip would lie over the chosen chapter's name.
    list.AsDropdown()
        .Fill()
        .With<ChapterList>()
        .With<BookShowFacetChapter>()
        .With<Utility::TipCover>();
}

/// It stands in the top bar's second row, to the left of the chapter chooser.
void BuildWalkControl(engine::ui::Builder panel) {
    // The offset from the right plus the width comes to kShortSide - kMargin, so on a canvas
    // kShortSide wide the panel's left edge is kMargin in.
    constexpr float kWidth = 360, kRightEdge = engine::Canvas::kShortSide - kMargin - kWidth;
    panel.Size(kWidth, kControlHeight)
        .At(engine::Align::TopRight, kRightEdge, kMargin + kControlHeight + kGap);
    panel.Panel({engine::theme::kPanel.fill, engine::theme::kRound, engine::theme::kHairline})
        .Hidden();
    panel.Add<Utility::GivesWayToCovers>();
    panel.Row(2).Pad({4, 0, kMargin, 0});
    panel.IconButton("Start", "play").Size(kTouchTarget).Primary().Part("Icon").Size(24);
    panel.IconButton("Step", "step").Size(kTouchTarget).Flat();
    panel.IconButton("Stop", "stop").Size(kTouchTarget).Flat();
    panel.Rule();
    panel.Text("SpeedCaption", "速度", engine::theme::kCaption).Size(48, kTouchTarget);

    constexpr float kValueWidth = 36;
    const engine::ui::Builder speed = panel.Slider("Speed", 0.05f, 2, 1).Flex();
    // The track ends short of the right side by the value's width and a gap, so that the number
    // does not lie over it.
    speed.Part("Track").FillX(kGap, kGap + kValueWidth);
    const engine::ui::Builder value =
        speed.Text("Value", "100", engine::theme::kCaption).Tint(engine::theme::kGold);
    value.Size(kValueWidth, kTouchTarget).At(engine::Align::Right).Aligned(engine::Align::Right);

    // PlayButtonSprites holds the pictures for the walk buttons, so that they are loaded once,
    // with the template.
    auto& sprites = panel.Add<PlayButtonSprites>();
    sprites.Play = engine::LoadSprite("icons/play");
    sprites.Pause = engine::LoadSprite("icons/pause");
    sprites.Step = engine::LoadSprite("icons/step");
    sprites.StepDot = engine::LoadSprite("icons/step_dot");
}

void BuildSubtitles(engine::ui::Builder list) {
    // The same gap separates the rows and pads the band above and below, which makes the band
    // kRowHeight + 4 high.
    constexpr float kRowGap = 2;
    // The radius and the line width are divided by the scale that is applied to the whole list
    // below. At a scale of 2 the line is 0.5 here and 1 on the screen.
    list.Panel({engine::theme::kPanel.fill, engine::theme::kRadius / kSubtitleScale,
                engine::theme::kHairline, 1 / kSubtitleScale});
    // A faint band shows which row counts as the current one.
    const engine::ui::Builder band =
        list.Child("Band").Height(Subtitles::kRowHeight + 2 * kRowGap).FillX(2, 2);
    band.Panel({engine::theme::kHoverWash, 3}).PassThrough();

    list.AsList<SubtitleScroller>(engine::Axis::Vertical, kRowGap)
        .With<UIVisualbleRoot>()
        .With<Utility::GivesWayToCovers>();
    list.Size(kSubtitleList.x, kSubtitleList.y).At(engine::Align::Bottom);
    // Scales the object after its size is set in the list's own units, so the size on the canvas
    // is the one that BuildPageEnvironment gives the dock.
    list.Object().SetLocalScale(engine::Vec3(kSubtitleScale));
    auto& scroller = list.Get<SubtitleScroller>();
    scroller.AlphaGrade = 0.6f;
    scroller.SetParts(scroller.Viewport(), scroller.Content());
}

void BuildSubtitleRow(engine::ui::Builder row) {
    const engine::ui::Builder text = row.Text("Sentence", {}, kSubtitle).Fill().Hidden();
    // The row's view keeps the hidden text as its pattern. Long text spills over the edge rather
    // than being cut.
    row.Add<SubTitleSentenceView>().TextControlTemplate =
        text.Overflowing(engine::Overflow::Spill).Get<engine::Text>();
}

void BuildShortcut(engine::ui::Builder button) {
    button.AsButton().Size(kShortcutSize.x, kShortcutSize.y).Style(kPointName);
    button.Panel({engine::theme::kPanel.fill, engine::theme::kRound, engine::theme::kHairline});
}

void BuildShortcutStrip(engine::ui::Builder strip) {
    strip.Panel().AsList().Size(kShortcutSize.x, kShortcutStripLength);
    strip.Part("Viewport").Fill(4);
    auto& list = strip.Get<engine::ScrollList>();
    // The list is handed its own viewport and content, which AsList has to have made by now.
    list.SetParts(list.Viewport(), list.Content());
}

void BuildShortcutCell(engine::ui::Builder cell) {
    // ScrollButtons reports 0.8 of the template's length as the cell size, so the template is made
    // longer by the same share: a pitch of 80 needs 80 / 0.8 = 100, and 100 * 0.8 is 80 again.
    cell.Size(kShortcutSize.x, kShortcutPitch / ScrollButtons::kCellShare);
    const engine::ui::Builder button = cell.Child("Button");
    button.AsButton().Fill().Style(kPointName).Flat();
    cell.Rule().At(engine::Align::Bottom).FillX(kGap, kGap);
    // ScrollButtons reaches the label through this view as soon as it is constructed, so both
    // references must be filled in here.
    auto& view = cell.Add<ButtonCellView>();
    view.m_button = button.Get<engine::Button>();
    view.m_label = button.Part("Label").Get<engine::Text>();
}

/// A paper slip on a pin.
void BuildPointLabel(engine::ui::Builder label) {
    // The pattern itself stays hidden.
    label.Hidden().Add<FlyTo>().m_interval = 1;
    // With no size of its own, the sign is a single point from which the stem, the pin and the
    // plate are all placed.
    const engine::ui::Builder sign = label.Child("Sign").Size(0);
    // The pivot is at the middle of the lower edge, so the stem rises from the sign's point
    // instead of being centred on it.
    const engine::ui::Builder stem =
        sign.Child("Stem").Size(1.5f, LabelSpreader::kStem).Pivot(0.5f, 0);
    stem.Panel({engine::theme::kGold}).PassThrough();
    sign.Child("Pin")
        .Size(9)
        .Panel({engine::theme::kAccent, engine::theme::kRound, engine::theme::kPaper})
        .PassThrough();

    // Fitted to its content, so the slip widens with the name. The pivot in the middle of its
    // lower edge keeps it centred as it does so.
    const engine::ui::Builder plate = sign.Child("Plate").Pivot(0.5f, 0).Row().Pad({7, 1}).Fit();
    plate.Panel({engine::theme::kPaper, 4, engine::theme::kGold}).PassThrough();
    plate.Text("Name", {}, {engine::Font::Kai, 19, engine::theme::kPaperInk});
}

/// Has its objects shown at the scene point "Normal" alone.
class ShownInNormalMode : public engine::Component {
public:
    // To be filled before Start, which goes through the list once; objects added later are not
    // registered. The entries must not be null, as each is dereferenced.
    std::vector<engine::Ref<engine::SceneObject>> objects;

private:
    void Start() override {
        for (const engine::Ref<engine::SceneObject>& object : objects) {
            IUIManager::ScenePoints::Register({IUIManager::ScenePoints::Normal}, *object);
        }
    }
};

void RegisterScreenTemplate(const char* path, void (*build)(engine::ui::Builder)) {
    // The callback copies the build pointer, so it does not depend on this call's frame and can
    // run whenever the template is built.
    engine::Templates::Register(path, [build](engine::SceneObject& root) {
        root.SetLayer(engine::Layers::kUI);
        build(root);
    });
}

}  // namespace

// Has to run before BuildPageEnvironment, which loads every path registered here.
void RegisterBookTemplates() {
    RegisterScreenTemplate(kPages, BuildBookPages);
    RegisterScreenTemplate(kCommandButton, BuildCommandButton);
    RegisterScreenTemplate(kChapterList, BuildChapterList);
    RegisterScreenTemplate(kWalkControl, BuildWalkControl);
    RegisterScreenTemplate(kSubtitles, BuildSubtitles);
    RegisterScreenTemplate(kSubtitleRow, BuildSubtitleRow);
    RegisterScreenTemplate(kShortcut, BuildShortcut);
    RegisterScreenTemplate(kShortcutStrip, BuildShortcutStrip);
    RegisterScreenTemplate(kShortcutCell, BuildShortcutCell);
    // Registered without the wrapper, so this root is not put on the UI layer as the others are.
    engine::Templates::Register(kPointLabel, BuildPointLabel);
}

// The caller gets a reference to a component on the new "BookView" object and does not own it. The
// labels hang under `world` rather than `parent`, because they are drawn on a canvas in the scene.
PageShowerEnviorment& BuildPageEnvironment(engine::ui::Builder parent,
                                           engine::ui::Builder chapter_slot,
                                           engine::SceneObject& world) {
    const engine::ui::Builder labels =
        engine::ui::Builder(world.AddChild("BookLabels")).WorldCanvas(0.01f);
    labels.With<engine::InFrontOfScene>().Child("empty").With<LabelSpreader>();

    const engine::ui::Builder view = parent.Child("BookView").Fill();
    // Below the chapter chooser, clear of the notes and the pages that open beneath it.
    const engine::ui::Builder dock =
        view.Child("Shortcuts").Size(kShortcutSize.x, kShortcutStripLength);
    dock.Add<Utility::GivesWayToCovers>();
    const engine::ui::Builder bottom = view.Child("BottomSubtitle");
    // The dock is not scaled itself, so it takes the list's size after scaling. Its width comes
    // out as kShortSide - 2 * kToolbarWidth.
    bottom.Size(kSubtitleList.x * kSubtitleScale, kSubtitleList.y * kSubtitleScale);

    auto& env = view.Add<PageShowerEnviorment>();
    env.WorldCanvs = labels.Object();
    env.canvas = view.Object();
    env.CanavsController = chapter_slot.Object();
    // Two rows of controls are skipped: with a margin of 10, a height of 40 and a gap of 5, the
    // dock starts 10 + 2 * 45 = 100 down.
    env.ButtonTemplateDock =
        dock.At(engine::Align::TopRight, kToolbarWidth, kMargin + 2 * (kControlHeight + kGap))
            .Object();
    // Above the operator menu, a row of controls in a padded panel.
    env.BottomSubtitle =
        bottom.At(engine::Align::Bottom, 0, kMargin + kControlHeight + 3 * kGap).Object();
    // The fields from here on are patterns to copy, whereas those above are live objects in the
    // screen.
    env.ButtonTemplate = engine::Templates::Load(kCommandButton);
    env.ButtonShortCutTemplate = engine::Templates::Load(kShortcut);
    env.ButtonScrollerTemplate = engine::Templates::Load(kShortcutStrip);
    env.ButtonShortCutInScrollerTemplate = engine::Templates::Load(kShortcutCell);
    env.TextTemplate = engine::Templates::Load(kPointLabel);
    env.WalkControlPanel = engine::Templates::Load(kWalkControl);
    env.sutitleScroller = engine::Templates::Load(kSubtitles);
    env.sentenceView = engine::Templates::Load(kSubtitleRow);
    env.m_xuewei_pages_template = engine::Templates::Load(kPages);
    env.m_chapter_pages_template = engine::Templates::Load(kChapterList);
    return env;
}

void BuildBookScreen(const MainLayout& layout) {
    PageShowerEnviorment& env = BuildPageEnvironment(layout.views, layout.chapter, layout.holder);

    const engine::ui::Builder books = layout.book.Dropdown("BookList", {"未选中书籍"}).Fill();
    // BookServer is put on the same object before BookList is added.
    auto& list = books.With<BookServer>().Add<BookList>();
    list.default_face = engine::LoadSprite("icons/book");
    list.BookShowEnv = env;

    // The chooser, the page view, the labels and the chapter slot have separate parents, so each
    // is registered by itself.
    books.Add<ShownInNormalMode>().objects = {books.Object(), env.Object(), env.WorldCanvs,
                                              env.CanavsController};
}

}  // namespace atlas
