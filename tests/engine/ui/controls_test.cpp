/*
 * Drives buttons, sliders, toggles, dropdowns and text fields with fed pointer and key input, then
 * checks their values, their looks and the events they fire. Heard listens from the moment it is
 * built, and Take hands over what was heard since the last Take, so setup that shouldn't count
 * comes before the listener or is flushed. Feed, Tap, Drag, Press and Type let the input take
 * effect before they return, while input fed straight to Pointers or Keyboard waits for Frames.
 */
#include "ui_test.h"

namespace atlas::engine {
namespace {

using Kind = PointerInput::Kind;
using ControlsTest = UiTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileUsable) {
    const ui::Builder panel = canvas.Child("Panel").Fill();
    const ui::Builder built = panel.Button("Go").Label("开始");
    Button& button = built.Get<Button>();
    int clicks = 0;
    button.clicked.Add([&] { ++clicks; });
    const Vec2 on = OnScreen(built).Center(), off(10, 10);

    Feed(Kind::Down, on);
    EXPECT_EQ(button.Face()->Wash(), theme::kPressedWash);
    Feed(Kind::Up, on);
    EXPECT_EQ(button.Face()->Wash(), theme::kHoverWash);
    EXPECT_EQ(clicks, 1);
    // Drag takes a start and an offset. Pressing on the button and letting go elsewhere, or the
    // reverse, is no click, and neither is a tap while the button or its group is disabled, so the
    // count stays at 1.
    Drag(on, off - on);
    EXPECT_EQ(button.Face()->Wash(), colors::kClear);
    Drag(off, on - off);
    button.SetInteractable(false);
    Tap(on);
    button.SetInteractable(true);
    panel.Add<CanvasGroup>().SetInteractable(false);
    Tap(on);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AHandlerMayDestroyItsButtonOrThrow) {
    const ui::Builder doomed = canvas.Button("Doomed");
    const Ref<SceneObject> object = doomed.Object();
    // The running handler is stored in the button that it destroys, so the click has to finish
    // without touching the button again.
    doomed.Get<Button>().clicked.Add([object] { DestroyNow(object); });
    Tap(doomed);
    EXPECT_FALSE(object);

    const LogCapture log;
    const ui::Builder faulty = canvas.Button("Faulty");
    faulty.Get<Button>().clicked.Add([] { throw std::runtime_error("no"); });
    Tap(faulty);
    Tap(faulty);
    expected_failures = 2;
}

TEST_F(ControlsTest, TwoFingersWorkTwoControls) {
    const ui::Builder slider = canvas.Slider("Size").At(Align::Top), chip = canvas.Chip("Random");
    Feed(Kind::Down, OnScreen(slider).Center(), 0);
    Feed(Kind::Down, OnScreen(chip).Center(), 1);
    // Finger 0 is far below the slider by now but still holds it: the press decides which control
    // gets the moves.
    Feed(Kind::Move, {719, 500}, 0);
    Feed(Kind::Up, OnScreen(chip).Center(), 1);
    EXPECT_EQ(slider.Get<Slider>().Value(), 1);
    EXPECT_TRUE(chip.Get<Toggle>().IsOn());
}

TEST_F(ControlsTest, ValuesSetInCodeFireOnlyOnAChangeAndNeverWhenQuiet) {
    Toggle& toggle = canvas.Toggle("T").Get<Toggle>();
    Slider& slider = canvas.Slider("S", 1, 10, 1).Get<Slider>();
    Dropdown& dropdown = canvas.Dropdown("D", {"甲", "乙", "丙"}).Get<Dropdown>();
    InputField& field = canvas.Field("F").Get<InputField>();
    Heard<bool> toggled(toggle.changed);
    Heard<float> slid(slider.changed);
    Heard<int> chosen(dropdown.changed);
    Heard<std::string> typed(field.changed);

    // The second pass sets what is already there and must fire nothing. 99 is clamped to 10 on the
    // slider and to the last index, 2, in the dropdown, so repeating it changes nothing either.
    for (int twice = 0; twice < 2; ++twice) {
        toggle.SetOn(true);
        slider.SetValue(99);
        dropdown.SetValue(99);
        field.SetText("太渊");
    }
    // Narrowing the range pulls the value from 10 down to 5, which is a change and does fire.
    slider.SetRange(1, 5);
    toggle.SetOnQuiet(false);
    slider.SetValueQuiet(2);
    dropdown.SetValueQuiet(1);
    field.SetTextQuiet("列缺");

    EXPECT_THAT(toggled.Take(), ElementsAre(true));
    EXPECT_THAT(slid.Take(), ElementsAre(10, 5));
    EXPECT_THAT(chosen.Take(), ElementsAre(2));
    EXPECT_THAT(typed.Take(), ElementsAre("太渊"));
    EXPECT_EQ(UiSystem::TextOf(dropdown.Object()), "乙");
    EXPECT_EQ(field.TextPart()->GetText(), "列缺");
}

TEST_F(ControlsTest, ACopiedSliderMovesItsOwnHandleInWholeSteps) {
    const ui::Builder original = canvas.Slider("Quality", 0, 10).At(Align::Top);
    original.Get<Slider>().SetWholeNumbers(true);
    const ui::Builder copy =
        ui::Builder(Instantiate(original.Object(), canvas.Object())).At(Align::Center);
    const Rect track = OnScreen(copy.Part("Track"));

    // The press takes the handle to the middle and the drag adds 0.23 of the track. 0.73 of 10 is
    // 7.3, which rounds to 7, and the handle sits at the rounded value rather than under the
    // pointer.
    Drag(track.Center(), {track.width * 0.23f, 200});
    EXPECT_EQ(copy.Get<Slider>().Value(), 7);
    EXPECT_NEAR(OnScreen(copy.Part("Track/Handle")).Center().x, track.x + track.width * 0.7f,
                0.01f);
    EXPECT_NEAR(OnScreen(original.Part("Track/Handle")).Center().x, track.x, 0.01f);
}

TEST_F(ControlsTest, ADropdownOpensOnScreenOverEverythingAtItsChoice) {
    std::vector<std::string> chapters;
    chapters.reserve(40);
    for (int i = 0; i < 40; ++i) chapters.push_back(fmt::format("卷{}", i));
    const ui::Builder clipped = canvas.Child("Bar").Size(200, 60).At(Align::BottomRight).Clip();
    const ui::Builder built = clipped.Dropdown("Chapters", chapters).Fill();
    const ui::Builder other = canvas.Button("Other").At(Align::TopLeft);
    other.Get<Button>().clicked.Add([] { FAIL() << "a tap that closes the list went through"; });
    Dropdown& dropdown = built.Get<Dropdown>();
    // Set before Heard listens, so 30 isn't recorded. It also decides where the long list opens,
    // which puts entry 31 within reach of a tap without scrolling.
    dropdown.SetValue(30);
    Heard<int> chosen(dropdown.changed);

    Tap(built);
    const Rect menu = OnScreen(built.Part("Options/Menu"));
    EXPECT_GE(menu.y, 60);
    EXPECT_LE(menu.Max().x, 720);
    Tap(*built.Object().FindBelow("卷31"));
    EXPECT_THAT(chosen.Take(), ElementsAre(31));
    EXPECT_FALSE(dropdown.IsOpen());

    // Disabling comes last because each round starts by opening the dropdown with a tap, and
    // nothing enables it again.
    const std::function<void()> ways_out[] = {[&] { Tap(OnScreen(other).Center()); },
                                              [&] { Press(Key::Escape); },
                                              [&] { dropdown.SetInteractable(false); }};
    for (const auto& close : ways_out) {
        Tap(built);
        EXPECT_TRUE(dropdown.IsOpen());
        close();
        EXPECT_FALSE(dropdown.IsOpen());
    }
    EXPECT_THAT(chosen.Take(), IsEmpty());
}

class FieldTest : public UiTest {
protected:
    // Runs after the members below are built, so the listeners are in place before the tap gives
    // the field the focus. Their order matters too: field comes from built, and the listeners bind
    // to field.
    FieldTest() { Tap(built); }

    ui::Builder built = canvas.Field("Search").Hint("穴位");
    InputField& field = built.Get<InputField>();
    Heard<std::string> ended{field.edit_ended}, submitted{field.submitted};
};

TEST_F(FieldTest, EditsWholeCharactersAndPastesOneLine) {
    // The middle character takes four bytes in UTF-8 and two units in UTF-16, so Backspace has to
    // remove a whole code point.
    Type("太𠮷渊");
    EXPECT_FALSE(field.HintPart()->Enabled());
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(field.GetText(), "太渊");
    // The true extends the selection from the caret to the start, so Cut takes the first character
    // and leaves the second.
    Press(Key::Home, true);
    Press(Key::Cut);
    Press(Key::End);
    Press(Key::Paste);
    EXPECT_EQ(field.GetText(), "渊太");
    Keyboard::SetClipboard("列\r\n缺");
    Press(Key::SelectAll);
    Press(Key::Paste);
    EXPECT_EQ(field.GetText(), "列 缺");
}

TEST_F(FieldTest, UnfinishedInputMethodTextIsShownButNotEntered) {
    Type("tai yuan", KeyInput::Kind::Composition);
    // While a composition is open, Return neither submits nor enters the text, which is why
    // submitted holds a single entry later.
    Press(Key::Return);
    EXPECT_EQ(field.ShownText(), "tai yuan");
    EXPECT_EQ(field.GetText(), "");
    ASSERT_TRUE(Keyboard::TextField());
    EXPECT_TRUE(OnScreen(built).Contains(Keyboard::TextField()->Center()));
    Type("太渊");
    Press(Key::Return);
    EXPECT_THAT(submitted.Take(), ElementsAre("太渊"));
    EXPECT_FALSE(Keyboard::TextField());
}

TEST_F(FieldTest, EachWayOfLeavingEndsTheEditOnce) {
    const ui::Builder next = canvas.Field("Next").At(Align::Top);
    const ui::Builder ok = built.Button("ok").Size(40).At(Align::Right);
    struct Case {
        std::function<void()> leave;
        std::string text;
    };
    // Hiding the field comes last, as nothing shows it again. The ok button lies inside the field,
    // yet tapping it still ends the edit.
    for (const Case& c :
         {Case{[&] { Tap(Vec2(5)); }, "新"}, Case{[&] { Tap(ok); }, "新"},
          Case{[&] { Press(Key::Escape); }, "旧"}, Case{[&] { Tap(next); }, "新"},
          Case{[&] { Press(Key::Tab); }, "新"}, Case{[&] { built.Hidden(); }, "新"}}) {
        // Clears whatever the last round left behind. Typing after Focus replaces the old text
        // instead of adding to it, so a kept edit ends as the new text and one left by Escape as
        // the old.
        field.Unfocus();
        ended.Take();
        field.SetText("旧");
        field.Focus();
        Type("新");
        c.leave();
        EXPECT_FALSE(field.IsFocused());
        EXPECT_THAT(ended.Take(), ElementsAre(c.text));
    }
    EXPECT_THAT(submitted.Take(), IsEmpty());
}

TEST_F(FieldTest, KeysTypedInTheFrameOfAPressGoWhereTheFocusWasWhenTheyWereTyped) {
    const ui::Builder next = canvas.Field("Next").At(Align::Top);
    InputField& other = next.Get<InputField>();
    const Vec2 on_next = UiSystem::ReachablePoint(next.Object()).value();
    // All in one frame: typing here, a click on the other field, typing there.
    Keyboard::Feed({.kind = KeyInput::Kind::Text, .text = "太"});
    // The press moves the focus, not the release, so the key fed between the two already goes to
    // the other field.
    Pointers::Feed({PointerInput::Kind::Down, on_next, Pointer::kMouse, Clock::Real()});
    Keyboard::Feed({.kind = KeyInput::Kind::Text, .text = "渊"});
    Pointers::Feed({PointerInput::Kind::Up, on_next, Pointer::kMouse, Clock::Real()});
    Keyboard::Feed({.kind = KeyInput::Kind::Text, .text = "穴"});
    Frames(2);
    EXPECT_EQ(field.GetText(), "太");
    EXPECT_THAT(ended.Take(), ElementsAre("太"));
    EXPECT_EQ(other.GetText(), "渊穴");
    EXPECT_TRUE(other.IsFocused());

    // A click on nothing ends the edit, and what was typed before it still counts.
    Keyboard::Feed({.kind = KeyInput::Kind::Text, .text = "列"});
    Pointers::Feed({PointerInput::Kind::Down, Vec2(5), Pointer::kMouse, Clock::Real()});
    Keyboard::Feed({.kind = KeyInput::Kind::Text, .text = "缺"});
    Pointers::Feed({PointerInput::Kind::Up, Vec2(5), Pointer::kMouse, Clock::Real()});
    Frames(2);
    EXPECT_EQ(other.GetText(), "渊穴列");
    EXPECT_FALSE(other.IsFocused());
    EXPECT_EQ(field.GetText(), "太");
}

TEST_F(FieldTest, KeepsTheFocusWhenDockedAndTheCaretInView) {
    built.Object().SetParent(canvas.Child("Dock").Size(300, 100).Object());
    built.Fill();
    for (const bool multi_line : {false, true}) {
        field.SetMultiLine(multi_line);
        // The caret's rectangle must stay inside the visible area both as one long line and as
        // several. ended stays empty throughout, so neither the new parent nor Return in
        // multi-line mode closes the edit.
        Type("肺手太阴之脉起于中焦下络大肠还循胃口上膈属肺从肺系横出腋下下循臑内");
        EXPECT_TRUE(OnScreen(built.Part("Area")).Contains(Keyboard::TextField()->Center()));
    }
    Press(Key::Return);
    EXPECT_TRUE(field.GetText().ends_with("内\n"));
    EXPECT_THAT(ended.Take(), IsEmpty());
}

TEST_F(FieldTest, AMaskedFieldGivesNothingAway) {
    field.SetMasked(true);
    Keyboard::SetClipboard("before");
    Type("abc");
    Press(Key::SelectAll);
    Press(Key::Copy);
    EXPECT_EQ(Keyboard::Clipboard(), "before");
    EXPECT_EQ(UiSystem::TextOf(built.Object()), "•••");
    EXPECT_EQ(field.TextPart()->GetText(), "•••");
    EXPECT_EQ(field.GetText(), "abc");
}

}  // namespace
}  // namespace atlas::engine
