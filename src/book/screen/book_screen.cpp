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
using theme::kControlHeight, theme::kGap, theme::kMargin, theme::kTouchTarget;

constexpr TextStyle kPointName{Font::Kai, 22, theme::kText};
constexpr Vec2 kShortcutSize{92, kTouchTarget};
/// From one shortcut of a scrolling strip to the next.
constexpr float kShortcutPitch = kTouchTarget;

/// The subtitle list has small units of its own, and is scaled until it spans the toolbars' gap.
constexpr TextStyle kSubtitle{Font::Kai, 10, theme::kText};
constexpr Vec2 kSubtitleList{(kSubtitleLength + 1) * kSubtitle.size, 54};
constexpr float kSubtitleScale = (Canvas::kShortSide - 2 * kToolbarWidth) / kSubtitleList.x;

void BuildChapterList(ui::Builder list) {
    // The record button's first-use tip would lie over the chosen chapter's name.
    list.AsDropdown()
        .Fill()
        .With<ChapterList>()
        .With<BookShowFacetChapter>()
        .With<Utility::TipCover>();
}

/// It stands in the top bar's second row, to the left of the chapter chooser.
void BuildWalkControl(ui::Builder panel) {
    constexpr float kWidth = 360, kRightEdge = Canvas::kShortSide - kMargin - kWidth;
    panel.Size(kWidth, kControlHeight)
        .At(Align::TopRight, kRightEdge, kMargin + kControlHeight + kGap);
    panel.Panel({theme::kPanel.fill, theme::kRound, theme::kHairline}).Hidden();
    panel.Row(2).Pad({4, 0, kMargin, 0});
    panel.IconButton("Start", "play").Size(kTouchTarget).Primary().Part("Icon").Size(24);
    panel.IconButton("Step", "step").Size(kTouchTarget).Flat();
    panel.IconButton("Stop", "stop").Size(kTouchTarget).Flat();
    panel.Rule();
    panel.Text("SpeedCaption", "速度", theme::kCaption).Size(48, kTouchTarget);

    constexpr float kValueWidth = 36;
    const ui::Builder speed = panel.Slider("Speed", 0.05f, 2, 1).Flex();
    speed.Part("Track").FillX(kGap, kGap + kValueWidth);
    const ui::Builder value = speed.Text("Value", "100", theme::kCaption).Tint(theme::kGold);
    value.Size(kValueWidth, kTouchTarget).At(Align::Right).Aligned(Align::Right);

    auto& sprites = panel.Add<PlayButtonSprites>();
    sprites.Play = LoadSprite("icons/play");
    sprites.Pause = LoadSprite("icons/pause");
    sprites.Step = LoadSprite("icons/step");
    sprites.StepDot = LoadSprite("icons/step_dot");
}

void BuildSubtitles(ui::Builder list) {
    constexpr float kRowGap = 2;
    list.Panel({theme::kPanel.fill, theme::kRadius / kSubtitleScale, theme::kHairline,
                1 / kSubtitleScale});
    // A faint band shows which row counts as the current one.
    const ui::Builder band =
        list.Child("Band").Height(Subtitles::kRowHeight + 2 * kRowGap).FillX(2, 2);
    band.Panel({theme::kHoverWash, 3}).PassThrough();

    list.AsList<SubtitleScroller>(Axis::Vertical, kRowGap).With<UIVisualbleRoot>();
    list.Size(kSubtitleList.x, kSubtitleList.y).At(Align::Bottom);
    list.Object().SetLocalScale(Vec3(kSubtitleScale));
    auto& scroller = list.Get<SubtitleScroller>();
    scroller.AlphaGrade = 0.6f;
    scroller.SetParts(scroller.Viewport(), scroller.Content());
}

void BuildSubtitleRow(ui::Builder row) {
    const ui::Builder text = row.Text("Sentence", {}, kSubtitle).Fill().Hidden();
    row.Add<SubTitleSentenceView>().TextControlTemplate =
        text.Overflowing(Overflow::Spill).Get<Text>();
}

void BuildShortcut(ui::Builder button) {
    button.AsButton().Size(kShortcutSize.x, kShortcutSize.y).Style(kPointName);
    button.Panel({theme::kPanel.fill, theme::kRound, theme::kHairline});
}

void BuildShortcutStrip(ui::Builder strip) {
    // Half a button peeps in at the end, to show that there are more.
    strip.Panel().AsList().Size(kShortcutSize.x, 6.6f * kShortcutPitch);
    strip.Part("Viewport").Fill(4);
    auto& list = strip.Get<ScrollList>();
    list.SetParts(list.Viewport(), list.Content());
}

void BuildShortcutCell(ui::Builder cell) {
    cell.Size(kShortcutSize.x, kShortcutPitch / ScrollButtons::kCellShare);
    const ui::Builder button = cell.Child("Button");
    button.AsButton().Fill().Style(kPointName).Flat();
    cell.Rule().At(Align::Bottom).FillX(kGap, kGap);
    auto& view = cell.Add<ButtonCellView>();
    view.m_button = button.Get<Button>();
    view.m_label = button.Part("Label").Get<Text>();
}

/// A paper slip on a pin.
void BuildPointLabel(ui::Builder label) {
    label.Hidden().Add<FlyTo>().m_interval = 1;
    const ui::Builder sign = label.Child("Sign").Size(0);
    const ui::Builder stem = sign.Child("Stem").Size(1.5f, LabelSpreader::kStem).Pivot(0.5f, 0);
    stem.Panel({theme::kGold}).PassThrough();
    sign.Child("Pin").Size(9).Panel({theme::kAccent, theme::kRound, theme::kPaper}).PassThrough();

    const ui::Builder plate = sign.Child("Plate").Pivot(0.5f, 0).Row().Pad({7, 1}).Fit();
    plate.Panel({theme::kPaper, 4, theme::kGold}).PassThrough();
    plate.Text("Name", {}, {Font::Kai, 19, theme::kPaperInk});
}

/// Has its objects shown at the scene point "Normal" alone.
class ShownInNormalMode : public Component {
public:
    std::vector<Ref<SceneObject>> objects;

private:
    void Start() override {
        for (const Ref<SceneObject>& object : objects) {
            IUIManager::ScenePoints::Register({IUIManager::ScenePoints::Normal}, *object);
        }
    }
};

void RegisterScreenTemplate(const char* path, void (*build)(ui::Builder)) {
    Templates::Register(path, [build](SceneObject& root) {
        root.SetLayer(Layers::kUI);
        build(root);
    });
}

}  // namespace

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
    Templates::Register(kPointLabel, BuildPointLabel);
}

PageShowerEnviorment& BuildPageEnvironment(ui::Builder parent, ui::Builder chapter_slot,
                                           SceneObject& world) {
    const ui::Builder labels = ui::Builder(world.AddChild("BookLabels")).WorldCanvas(0.01f);
    labels.With<InFrontOfScene>().Child("empty").With<LabelSpreader>();

    const ui::Builder view = parent.Child("BookView").Fill();
    const ui::Builder dock = view.Child("Shortcuts").Width(kShortcutSize.x);
    const ui::Builder bottom = view.Child("BottomSubtitle");
    bottom.Size(kSubtitleList.x * kSubtitleScale, kSubtitleList.y * kSubtitleScale);

    auto& env = view.Add<PageShowerEnviorment>();
    env.WorldCanvs = labels.Object();
    env.canvas = view.Object();
    env.CanavsController = chapter_slot.Object();
    env.ButtonTemplateDock = dock.At(Align::Right, kToolbarWidth, 2 * kMargin).Object();
    // Above the operator menu.
    env.BottomSubtitle = bottom.At(Align::Bottom, 0, kMargin + kControlHeight + kGap).Object();
    env.ButtonTemplate = Templates::Load(kCommandButton);
    env.ButtonShortCutTemplate = Templates::Load(kShortcut);
    env.ButtonScrollerTemplate = Templates::Load(kShortcutStrip);
    env.ButtonShortCutInScrollerTemplate = Templates::Load(kShortcutCell);
    env.TextTemplate = Templates::Load(kPointLabel);
    env.WalkControlPanel = Templates::Load(kWalkControl);
    env.sutitleScroller = Templates::Load(kSubtitles);
    env.sentenceView = Templates::Load(kSubtitleRow);
    env.m_xuewei_pages_template = Templates::Load(kPages);
    env.m_chapter_pages_template = Templates::Load(kChapterList);
    return env;
}

void BuildBookScreen(const MainLayout& layout) {
    PageShowerEnviorment& env = BuildPageEnvironment(layout.views, layout.chapter, layout.holder);

    const ui::Builder books = layout.book.Dropdown("BookList", {"未选中书籍"}).Fill();
    auto& list = books.With<BookServer>().Add<BookList>();
    list.default_face = LoadSprite("icons/book");
    list.BookShowEnv = env;

    books.Add<ShownInNormalMode>().objects = {books.Object(), env.Object(), env.WorldCanvs,
                                              env.CanavsController};
}

}  // namespace atlas
