/*
 * Renders canvases through the driven app and checks the pictures, by pixel or by number of draw
 * calls. app.Shot renders and returns the picture, and FrameStats read after it describes that
 * frame. The window is 810 by 1080 unless a test resizes it, so a unit is 1.125 pixels, and pixel
 * positions start at the bottom left. DrawingTest clears to black, so a black pixel there means
 * that nothing was drawn on it.
 */
#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/ui/builder.h"
#include "engine/ui/paint/tile_sheet.h"
#include "support/driven_test.h"

namespace atlas::engine {
namespace {

// Lays out a bar along the top and a column down either side. Search is flexible and takes the
// width that the other items leave. The draw call test taps Search and Books by these names, so
// renaming them breaks it.
void BuildToolbars(ui::Builder screen) {
    const ui::Builder bar = screen.Child("Bar").Height(theme::kControlHeight);
    bar.At(Align::Top, 0, theme::kMargin).FillX(theme::kMargin, theme::kMargin).Row();
    bar.IconButton("Avatar", "user");
    const ui::Builder search = bar.Field("Search").Hint("搜索穴位").Leading("search").Flex();
    search.IconButton("Mic", "mic").Flat().Size(theme::kTouchTarget).At(Align::Right, 4);
    bar.Dropdown("Books", {"未选中书籍", "针灸甲乙经", "针灸大成·卷六 考正穴法"}).Width(200);
    bar.IconButton("Record", "record");
    bar.IconButton("Close", "close");

    const ui::Builder left = screen.Child("Left").At(Align::Left, theme::kMargin).Column().Fit();
    for (const char* icon : {"regions", "organs", "dial"}) left.IconButton(icon, icon);
    left.IconToggle("Skin", "skin").On();
    const ui::Builder right = screen.Child("Right").At(Align::Right, theme::kMargin).Column().Fit();
    for (const char* icon : {"notes", "add", "help", "settings"}) right.IconButton(icon, icon);
    right.IconButton("Save", "save").Disabled();
}

void BuildSampler(ui::Builder form) {
    form.Panel(theme::kDialog).Width(540).Column().Pad().FitHeight();
    form.Text("Title", "手太阴肺经", theme::kTitle);
    form.Rule();
    form.Text("Body", "起于中焦，下络大肠，还循胃口，上膈属肺。LU 1 to LU 11，左右共 22 穴。")
        .Aligned(Align::Left);
    form.Field("Password").Hint("密码").Masked().Get<InputField>().SetText("secret");
    const ui::Builder toggles = form.Child("Toggles").Row().FitHeight();
    toggles.Toggle("Organs").Label("显示脏腑").On().Flex();
    toggles.Toggle("Random").Label("随机").Flex();
    toggles.Switch("Glass").Label("透视").On().Flex();
    const ui::Builder speed = form.Child("Speed").Row().FitHeight();
    speed.Text("Caption", "旋转灵敏度", theme::kCaption);
    speed.Slider("Slider", 0, 1, 0.6f).Flex();
    speed.Switch("Off").Width(64);
    const ui::Builder tabs = form.Child("Tabs").Row().FitHeight();
    for (const char* tab : {"画笔", "图章"}) tabs.Chip(tab).Label(tab).Fit();
    tabs.Chip("本草").Label("本草").Fit().On();
    tabs.Spacer();
    for (const char* icon : {"step_back", "play", "step"}) tabs.IconButton(icon, icon).Flat();
    // Four rows of 46 units need at least 184 in a view of 124, so the scroll view has something
    // to cut off.
    const ui::Builder rows = form.Scroll("Points").Height(124).Content().Column(theme::kSmallGap);
    for (const char* name : {"中府", "云门", "天府", "侠白"}) {
        rows.Button(name)
            .Panel(theme::kCard)
            .Height(46)
            .Label(name)
            .Leading("book")
            .Aligned(Align::Left);
    }
    const ui::Builder buttons = form.Child("Buttons").Row().FitHeight();
    buttons.Button("Delete").Label("删除").Leading("delete").Fit().Disabled();
    buttons.Button("Cancel").Label("取消").Flex();
    buttons.Button("OK").Label("确定").Primary().Flex();
}

class DrawingTest : public DrivenTest {
protected:
    // The camera and canvas declared below are built before this body runs. Tests that want the
    // backdrop switch the clear mode themselves.
    DrawingTest() {
        camera.Object().SetPosition({0, 0, -10});
        camera.settings.clear = ClearMode::SolidColor;
        canvas.Canvas();
    }

    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    ui::Builder canvas{SceneObject::Create("Canvas")};
};

constexpr Pixel kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};

// With ATLAS_GALLERY set to a folder, this leaves pictures of every control there.
TEST_F(DrawingTest, AScreenFullOfControlsIsAHandfulOfDrawCalls) {
    camera.settings.clear = ClearMode::Backdrop;
    app.Shot();
    // The cost of the backdrop alone, so that the counts below measure the UI. One more call has
    // to cover the panels, icons and text of the toolbars.
    const int bare = FrameStats().draw_calls;
    BuildToolbars(canvas);
    app.Shot();
    EXPECT_EQ(FrameStats().draw_calls, bare + 1);
    BuildSampler(canvas.Child("Sampler").At(Align::Center, 0, -30));
    for (const IVec2 size : {IVec2(720, 1280), IVec2(810, 1080), IVec2(1280, 800)}) {
        app.Resize(size);
        // At 810 the dropdown's open list adds to the picture; at the other sizes the search field
        // has the focus. Escape at the end of the round closes either before the next resize.
        app.Tap(size.x == 810 ? "Books" : "Search");
        if (size.x == 720) app.Type("太渊");
        const Picture picture = app.Shot();
        EXPECT_LE(FrameStats().draw_calls, bare + 5);
        if (const char* folder = std::getenv("ATLAS_GALLERY")) {
            WritePng(Path(folder) / fmt::format("gallery_{}x{}.png", size.x, size.y), picture);
        }
        app.PressKey(Key::Escape);
    }
}

TEST_F(DrawingTest, AHairlineIsOneWholePixelWhereverThePanelFalls) {
    const ui::Builder panel = canvas.Child("Panel").Panel({colors::kRed, 20, colors::kWhite});
    panel.Size(200.3f).At(Align::BottomLeft, 100.3f, 100.3f);
    const Picture picture = app.Shot();
    std::vector<Pixel> edge;
    // 100.3 units are 112.84 pixels, which snaps to 113: two black pixels, one white for the line,
    // then the fill. Row 220 is near the panel's middle, away from the rounded corners.
    for (int x = 111; x < 116; ++x) edge.push_back(picture.At(x, 220));
    EXPECT_EQ(edge, std::vector({kBlack, kBlack, kWhite, kRed, kRed}));
    // The radius of 20 units is 22.5 pixels, and this point is about 28 from the centre of the
    // corner's arc, so it is cut away.
    EXPECT_EQ(picture.At(115, 115), kBlack);
    EXPECT_EQ(picture.At(220, 220), kRed);
}

TEST_F(DrawingTest, TextUnderAScaledParentIsTheSameAsTextOfThatSize) {
    const ui::Builder text = canvas.Text("Text", "经脉者所以决死生", {Font::Kai, 32});
    const Picture plain = app.Shot();
    // Keeps two blank pictures from passing as equal.
    EXPECT_GT(std::ranges::count(plain.pixels, kWhite), 100);
    text.Get<Text>().SetFontSize(8);
    // 8 times 4 is 32 again. The pictures match to the pixel if glyphs are drawn at their final
    // size, not enlarged from small ones.
    text.Object().SetLocalScale(Vec3(4));
    EXPECT_TRUE(app.Shot() == plain);
}

TEST_F(DrawingTest, MasksClipTurnedChildrenAndGroupsFade) {
    // The window covers pixels 90 to 180 both ways and the turned bar runs along its diagonal.
    // (178, 178) is on both, (181, 181) is on the bar but past the clip, and (170, 100) is in the
    // window but about 49 pixels from the bar's centre line.
    const ui::Builder window = canvas.Child("Window").Size(80).At(Align::BottomLeft, 80, 80).Clip();
    window.Child("Bar").Size(600, 20).Panel({colors::kRed}).Object().Rotate(Euler(0, 0, 45));
    Picture picture = app.Shot();
    EXPECT_EQ(picture.At(178, 178), kRed);
    EXPECT_EQ(picture.At(181, 181), kBlack);
    EXPECT_EQ(picture.At(170, 100), kBlack);

    canvas.Add<CanvasGroup>().SetAlpha(0.5f);
    // Nested groups multiply: 0.5 times 0.5 leaves a quarter of 255 over black, about 64.
    window.Add<CanvasGroup>().SetAlpha(0.5f);
    EXPECT_NEAR(app.Shot().At(135, 135).r, 64, 1);
}

TEST_F(DrawingTest, SlicesKeepTheirMarginsAndASpriteCanBeCutToADisc) {
    Picture framed(30, 30, kWhite);
    for (int i = 0; i < 100; ++i) framed.At(10 + i % 10, 10 + i / 10) = kRed;
    Image& image = canvas.Image("Frame").Size(400).At(Align::BottomLeft).Get<Image>();
    EXPECT_EQ(app.Shot().At(9, 200), kBlack);
    image.SetSprite(std::make_shared<Texture>(framed, TextureOptions{TextureFilter::Nearest}));
    // A margin of 10 units is 11.25 pixels, so column 9 is border and column 13 the red middle.
    // Stretched as a whole over 450 pixels, the white border would reach to 150.
    image.SetSlices(10);
    EXPECT_EQ(app.Shot().At(9, 200), kWhite);
    EXPECT_EQ(app.Shot().At(13, 200), kRed);

    image.SetSlices({});
    image.SetStyle({colors::kWhite, theme::kRound});
    const Picture disc = app.Shot();
    // The disc has a radius of 225 around (225, 225). At middle height column 13 is inside it,
    // while (40, 40) is about 262 from the centre.
    EXPECT_EQ(disc.At(13, 225), kWhite);
    EXPECT_EQ(disc.At(40, 40), kBlack);
}

TEST_F(DrawingTest, CameraAndWorldCanvasesShowOnlyOnLayersThatTheCameraSees) {
    const ui::Builder hud = ui::Builder(SceneObject::Create("Hud")).Canvas(0, camera);
    hud.Child("Corner").At(Align::BottomLeft).Panel({colors::kWhite});
    const ui::Builder label = ui::Builder(SceneObject::Create("Label")).WorldCanvas(0.01f);
    label.Child("Dot").Panel({colors::kRed}).Object().SetPosition({2, 3, 1});
    const IVec2 seen = camera.WorldToScreen({2, 3, 1});
    Picture picture = app.Shot();
    EXPECT_EQ(picture.At(50, 50), kWhite);
    EXPECT_EQ(picture.At(seen.x, seen.y), kRed);

    // A mask of 0 leaves the camera no layers, which hides its own canvas as well as the one in
    // the world.
    camera.settings.culling_mask = 0;
    picture = app.Shot();
    EXPECT_EQ(picture.At(50, 50), kBlack);
    EXPECT_EQ(picture.At(seen.x, seen.y), kBlack);
}

TEST_F(DrawingTest, AFullTileSheetStartsAfreshWithoutSpoilingThePicture) {
    canvas.Text("Title", "十二经脉", theme::kTitle).At(Align::Top);
    // The strip that holds the title, taken before the sheet fills up, since later frames have to
    // match it exactly.
    const Picture before = Cropped(app.Shot(), 0, 1000, 810, 80);
    const int generation = TileSheet::Get().Generation();
    std::u16string many;
    // Sixty different characters at size 170 are more than the sheet can hold along with the rest,
    // which the rise in Generation confirms.
    for (char16_t c = u'经'; many.size() < 60; ++c) many += c;
    canvas.Text("Huge", "", {.size = 170}).Overflowing(Overflow::Spill).Get<Text>().SetText(many);

    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_TRUE(Cropped(app.Shot(), 0, 1000, 810, 80) == before) << frame;
    }
    // A further frame with the same text must not start the sheet again, or it would be refilled
    // in frame after frame.
    const int settled = TileSheet::Get().Generation();
    app.Shot();
    EXPECT_GT(settled, generation);
    EXPECT_EQ(TileSheet::Get().Generation(), settled);
}

// A screen of UI alone keeps to the draw state of its text: each new one costs a software driver
// a compile in its first frame.
TEST_F(DrawingTest, AGradientAndALargePictureShareTheTextsDrawCall) {
    camera.settings.clear = ClearMode::Backdrop;
    const Picture backdrop = app.Shot();

    // From here the gradient has to paint what the backdrop did. A difference of 1 per channel
    // allows for rounding.
    camera.settings.clear = ClearMode::SolidColor;
    auto& gradient = canvas.Child("Backdrop").Fill().Add<GradientImage>();
    gradient.SetColor(camera.settings.backdrop_top);
    gradient.SetBottomColor(camera.settings.backdrop_bottom);
    const Picture painted = app.Shot();
    ASSERT_EQ(painted.width, backdrop.width);
    int largest = 0;
    for (std::size_t i = 0; i < painted.pixels.size(); ++i) {
        const Pixel a = painted.pixels[i], b = backdrop.pixels[i];
        largest =
            std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(largest, 1);

    const Sprite large = LoadSprite("app/emblem");
    ASSERT_TRUE(large);
    ASSERT_GT(large->Width(), 256);
    canvas.Image("Picture", "app/emblem").Size(large->Width() / 2.0f).At(Align::Center);
    canvas.Text("Title", "十二经脉", theme::kTitle).At(Align::Top);
    const Picture picture = app.Shot();
    // Gradient, picture and title together make this one call; the solid clear adds none.
    EXPECT_EQ(FrameStats().draw_calls, 1);
    // The picture's middle, read at half its size, is the emblem's and not the backdrop's.
    const Pixel middle = picture.At(picture.width / 2, picture.height / 2);
    EXPECT_NE(middle, backdrop.At(picture.width / 2, picture.height / 2));
}

}  // namespace
}  // namespace atlas::engine
