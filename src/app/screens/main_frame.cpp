/*
 * Builds the empty frame of the main scene: a camera on a pivot, two UI cameras with a canvas
 * each, and named slots measured from shared constants. BuildMainFrame creates it under one holder
 * and returns the references as a MainLayout, which features then fill; BuildToolDialog uses it to
 * add a button and its dialog. At run time HomeView fits the figure to the window, InputDock
 * shapes the search field while it is docked, and ClearOfRecorder moves dialogs aside for the
 * record panel.
 */
#include "app/screens/main_frame.h"

#include "engine/core/screen.h"
#include "engine/pointer/gestures.h"
#include "shell/host/switch_screen.h"
#include "shell/panels/auto_hide.h"
#include "shell/ui/ui_tips.h"
#include "shell/widgets/small_widgets.h"

namespace atlas {
namespace {

using engine::theme::kControlHeight, engine::theme::kGap, engine::theme::kIconButtonSize,
    engine::theme::kMargin;

/// The top bar just fills the canvas's short side.
constexpr float kBarStep = kIconButtonSize + kGap;
// The right end of the top bar holds the book slot, the record button and the close button, the
// last two taking one kBarStep each; the chapter slot in the row below spans all three.
constexpr float kBookWidth = 212, kChapterWidth = kBookWidth + 2 * kBarStep;
constexpr float kSearchLeft = kMargin + kBarStep;
// What is left between the avatar and the book: kSearchLeft, this width, a gap, the chapter width
// and the margin add up to kShortSide. A wider book slot therefore narrows the search.
constexpr float kSearchWidth =
    engine::Canvas::kShortSide - kSearchLeft - kGap - kChapterWidth - kMargin;
// Reaches from the search slot's left edge to the book slot's right edge, so an open dock covers
// both and leaves the record and close buttons free.
constexpr float kDockWidth = kSearchWidth + kGap + kBookWidth;

/// The toolbars begin below the figure's outstretched hands.
constexpr float kFirstToolAboveCentre = 52, kToolStep = 86;
/// Between the toolbars.
constexpr float kToolDialogWidth = engine::Canvas::kShortSide - 2 * kToolbarWidth - kGap;

/// Half the figure's width and height with some air, and how far the view looks above its middle so
/// as to clear the top bar; in world units.
constexpr engine::Vec2 kFigureReach{8.9f, 10.2f};
constexpr float kViewLift = 0.75f;
/// Where the UI's cameras stand: beyond the sight of the main one.
constexpr float kUiCameraZ = -2000;

/// Backs its camera off until the whole figure is in view, and again after each change of the
/// window's shape for as long as nobody has moved the view.
class HomeView : public engine::Component {
    void Awake() override {
        Frame();
        // The distance from m_home tells whether the view is untouched: once the camera stands a
        // thousandth of a unit or more away from it, a resize leaves the camera alone.
        engine::Screen::Resized().Add(this, [this] {
            if (engine::Distance(Object().Position(), m_home) < 1e-3f) Frame();
        });
    }
    void Frame() {
        const engine::Ref<engine::Camera> camera = GetComponent<engine::Camera>();
        // Height decides until the window's aspect falls below 8.9 / 10.2, about 0.87, and then
        // width does: an aspect of 0.5 gives 8.9 / 0.5 = 17.8 instead of 10.2. Twice this, divided
        // by the view's height at distance 1, is how far back the camera has to stand.
        const float half_height = std::max(kFigureReach.y, kFigureReach.x / camera->Aspect());
        Object().SetLocalPosition({0, 0, -2 * half_height / camera->ViewHeightAt(1)});
        m_home = Object().Position();
    }

    engine::Vec3 m_home;
};

/// The field's docking area: a line for a search, and a box with room for the buttons for a note.
class InputDock : public engine::Component {
public:
    static constexpr engine::Insets kHomePadding{engine::theme::kTouchTarget, kGap};
    static constexpr char kSearchHint[] = "搜索穴位";

    engine::Ref<InputFieldDealer> dealer;

private:
    static constexpr float kNoteHeight = 204;

    // Runs each time the dock is shown and asks the dealer for its mode then, so one dock serves
    // both uses. For a note the bottom padding is a button's height plus a gap below and above it,
    // which keeps the text off the buttons.
    void OnEnable() override {
        const bool note = dealer->CommitMode() == IIputSource::Mode::Manual;
        engine::ui::Builder(Object()).Height(note ? kNoteHeight : kControlHeight);
        Field()
            .Pad({kMargin, kGap, kMargin, note ? engine::theme::kTouchTarget + 2 * kGap : kGap})
            .Hint(note ? "输入文字" : "输入穴位名称，如：合谷");
    }
    // Undoes the padding and hint of OnEnable, as the field goes back to its home. The dealer or
    // the field may be gone already when the scene is taken down, hence the test.
    void OnDisable() override {
        if (dealer && dealer->inputField) Field().Pad(kHomePadding).Hint(kSearchHint);
    }
    engine::ui::Builder Field() const { return dealer->inputField->Object(); }
};

/// Moves its dialog out from under the record panel, which a recording holds open at the top
/// right, over everything, where it would hide the dialog's corner with the close button: to the
/// left, no further than the left toolbar, or else down.
class ClearOfRecorder : public engine::Component {
public:
    engine::Ref<engine::SceneObject> recorder;

private:
    void Awake() override { m_home = engine::UiRect::Of(Object()).AnchoredPosition(); }
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

    // Works the place out afresh from the home position in each call. With no active recorder, no
    // overlap, or no room either way, the shift stays zero, which puts the dialog back home.
    void Follow() {
        engine::UiRect& frame = engine::UiRect::Of(Object());
        const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(Object());
        if (!canvas) return;
        const float scale = canvas->ScaleFactor();
        engine::Rect dialog = frame.ScreenRect();
        // Takes the present shift out again, in pixels: a dialog 40 units left of home at a scale
        // of 1.5 has moved by -60, so x grows by 60. Measured where it stands, a shifted dialog
        // would seem clear, go home, and overlap again in the next frame.
        const engine::Vec2 moved = (frame.AnchoredPosition() - m_home) * scale;
        dialog.x -= moved.x;
        dialog.y -= moved.y;

        engine::Vec2 shift;
        if (recorder && recorder->Active()) {
            const engine::Rect panel = engine::UiRect::Of(*recorder).ScreenRect();
            // How far the dialog would have to go down, or left, to clear the panel; both must be
            // positive for a move. The y axis points up, so panel.y is the panel's lower edge.
            const float down = dialog.Max().y - (panel.y - kGap * scale);
            const float need = dialog.Max().x - (panel.x - engine::theme::kSmallGap * scale);
            const float room_left = dialog.x - kToolbarWidth * scale;
            if (down > 0 && need > 0) {
                // The small gap decides whether moving left will do, but the move itself aims for
                // kGap and stops at the toolbar, so in a tight window the dialog settles for less
                // than the full gap.
                if (need <= room_left) {
                    shift.x = -std::min(dialog.Max().x - (panel.x - kGap * scale), room_left);
                } else if (down <= dialog.y - kMargin * scale) {
                    shift.y = -down;
                }
            }
        }
        const engine::Vec2 at = m_home + shift / scale;
        // LateUpdate comes by every frame, so the position is written only when it differs.
        if (at != frame.AnchoredPosition()) frame.SetAnchoredPosition(at);
    }

    engine::Vec2 m_home;
};

// HomeView places the camera relative to the pivot, so the pivot's lift raises the point looked at
// without changing the distance.
engine::Camera& AddMainCamera(engine::SceneObject& scene) {
    engine::SceneObject& pivot = scene.AddChild("Pivot");
    pivot.SetLocalPosition({0, kViewLift, 0});
    engine::SceneObject& object = pivot.AddChild("Camera");
    auto& camera = object.AddComponent<engine::Camera>(engine::CameraSettings{.near_clip = 0.1f});
    object.AddComponent<HomeView>();
    return camera;
}

// From z = -2000 with a far clip of 100, the camera sees no further than z = -1900, well short of
// the figure. It clears depth alone, so the picture drawn before it stays beneath.
engine::Camera& AddUiCamera(engine::SceneObject& holder, std::string name, float depth) {
    engine::SceneObject& object = holder.AddChild(std::move(name));
    object.SetLocalPosition({0, 0, kUiCameraZ});
    return object.AddComponent<engine::Camera>(
        engine::CameraSettings{.orthographic = true,
                               .orthographic_size = engine::Canvas::kShortSide / 2,
                               .far_clip = 100,
                               .depth = depth,
                               .culling_mask = engine::Layers::Bit(engine::Layers::kUI),
                               .clear = engine::ClearMode::DepthOnly});
}

engine::ui::Builder Slot(engine::ui::Builder parent, std::string name,
                         float width = kIconButtonSize) {
    return parent.Child(std::move(name)).Size(width, kControlHeight);
}

// Rows go down from 52 above the centre in steps of 86: row 0 is at 52, row 1 at -34, row 2 at
// -120 and row 3 at -206.
engine::ui::Builder ToolSlot(engine::ui::Builder common, std::string name, engine::Align side,
                             int row) {
    return Slot(common, std::move(name)).At(side, kMargin, kFirstToolAboveCentre - row * kToolStep);
}

InputFieldDealer& BuildSearchField(engine::ui::Builder search, engine::ui::Builder canvas) {
    // The field has a parent to itself, so that it comes back from the dock beneath the icons.
    const engine::ui::Builder field = search.Child("FieldHome").Fill().Field("SearchField").Fill();
    // Opaque, or the labels of a close view would mingle with its text.
    field.Tint(engine::theme::kInkSunken);
    field.Pad(InputDock::kHomePadding).Hint(InputDock::kSearchHint).Aligned(engine::Align::Center);
    constexpr engine::Vec2 kButton{104, engine::theme::kTouchTarget};
    // Places count from the right: 0 sits one gap from the field's corner, 1 a button's width of
    // 104 and another gap further in. The buttons are children of the field and so travel with it
    // into the dock.
    const auto button = [&](const char* name, const char* label, int place) {
        return field.Button(name)
            .Label(label)
            .Size(kButton.x, kButton.y)
            .At(engine::Align::BottomRight, kGap + place * (kButton.x + kGap), kGap);
    };
    button(InputFieldDealer::BUTTON_CANCEL, "取消", 1);
    button(InputFieldDealer::BUTTON_OK, "确定", 0).Primary();
    search.Icon("SearchIcon", "search")
        .Size(24)
        .At(engine::Align::Left, 14)
        .Tint(engine::theme::kQuietText);

    const engine::ui::Builder input = canvas.Child("Input").Fill();
    const engine::ui::Builder dock = input.Child("InputDock").Panel(engine::theme::kMenu).Hidden();
    dock.Width(kDockWidth).At(engine::Align::TopLeft, kSearchLeft, kMargin);
    auto& dealer = input.Add<InputFieldDealer>();
    dealer.inputField = field.Get<engine::InputField>();
    dealer.TargetParent = dock.Object();
    // The dock was hidden when it was made, so OnEnable, which reads the dealer, does not run
    // before this assignment.
    dock.Add<InputDock>().dealer = dealer;
    return dealer;
}

}  // namespace

MainLayout BuildMainFrame(engine::SceneObject& holder) {
    engine::SceneObject& scene = holder.AddChild("Scene");
    scene.AddComponent<engine::TransformGesture>(1, 1);
    scene.AddComponent<engine::TransformGesture>(2, 2);
    scene.AddComponent<SwitchScreen>();
    scene.AddComponent<AutoHideMediator>();
    engine::Camera& camera = AddMainCamera(scene);
    engine::Camera& ui_camera = AddUiCamera(holder, "UICamera", 10);
    engine::Camera& top_camera = AddUiCamera(holder, "UICamera_Top", 20);

    const engine::ui::Builder canvas =
        engine::ui::Builder(holder.AddChild("Canvas")).Canvas(0, ui_camera);
    // Siblings are made in drawing order, later ones on top: the popups cover the return button
    // and the operator menu, and the "Input" object that BuildSearchField adds covers the popups.
    // Moving one of these blocks changes what hides what.
    const engine::ui::Builder common = canvas.Child("Common").Fill();
    const engine::ui::Builder views = canvas.Child("Views").Fill();
    const engine::ui::Builder return_button = canvas.IconButton("retBtn", "back").Primary();
    return_button.At(engine::Align::BottomLeft, kMargin, kMargin);
    const engine::ui::Builder operator_menu =
        canvas.Child("OperatorMenu").At(engine::Align::Bottom, 0, kMargin).Height(kControlHeight);
    operator_menu.FillX(kToolbarWidth, kToolbarWidth);
    const engine::ui::Builder popups = canvas.Child("Popups").Fill();

    const engine::ui::Builder search =
        Slot(common, "Search", kSearchWidth).At(engine::Align::TopLeft, kSearchLeft, kMargin);
    InputFieldDealer& input = BuildSearchField(search, canvas);
    const engine::ui::Builder voice = search.IconButton("VoiceButton", "mic").Flat().Hidden();
    voice.Size(engine::theme::kTouchTarget)
        .At(engine::Align::Right, 4)
        .Part("Icon")
        .Tint(engine::theme::kGold);

    // Both canvases have the order 0; it is their cameras' depths, 20 here against 10, that put
    // this one over the main canvas and its dialogs.
    const engine::ui::Builder canvas_rec =
        engine::ui::Builder(holder.AddChild("Canvas_rec")).Canvas(0, top_camera);
    const engine::ui::Builder close = canvas_rec.IconButton("CloseScence", "close");
    close.At(engine::Align::TopRight, kMargin, kMargin);
    const engine::ui::Builder record =
        Slot(canvas_rec, "RecordSlot").At(engine::Align::TopRight, kMargin + kBarStep, kMargin);

    // The initialisers also create objects, and they run in the order written: the recorder panel
    // comes after the close button and the record slot on its canvas, and so lies over them.
    return {
        .holder = holder,
        .scene = scene,
        .camera = camera,
        .ui_camera = ui_camera,
        .top_camera = top_camera,
        .canvas = canvas,
        .common = common,
        .views = views,
        .popups = popups,
        .canvas_rec = canvas_rec,
        .recorder_panel = canvas_rec.Child("RecorderPanel").Hidden(),
        .avatar = Slot(common, "AvatarSlot").At(engine::Align::TopLeft, kMargin, kMargin),
        .book = Slot(common, "BookSlot", kBookWidth)
                    .At(engine::Align::TopRight, kMargin + 2 * kBarStep, kMargin),
        .chapter = Slot(common, "ChapterSlot", kChapterWidth)
                       .At(engine::Align::TopRight, kMargin, kMargin + kBarStep),
        .regions = ToolSlot(common, "RegionsSlot", engine::Align::Left, 0),
        .skin = ToolSlot(common, "SkinSlot", engine::Align::Left, 1),
        .organs = ToolSlot(common, "OrgansSlot", engine::Align::Left, 2),
        .dial = ToolSlot(common, "DialSlot", engine::Align::Left, 3),
        .notes = ToolSlot(common, "NotesSlot", engine::Align::Right, 0),
        .note_input = ToolSlot(common, "NoteInputSlot", engine::Align::Right, 1),
        .record = record,
        .operator_menu = operator_menu,
        .input = input,
        .voice_button = voice.Get<engine::Button>(),
        .close_button = close.Get<engine::Button>(),
        .return_button = return_button.Get<engine::Button>(),
    };
}

// A tool named "Help" in row 2 gets a "HelpSlot" at -120, a "HelpButton" in it and a "HelpClose"
// in the title row. Rows 0 and 1 on the right already hold the note slots from BuildMainFrame, so
// tools start at row 2.
engine::ui::Builder BuildToolDialog(const MainLayout& layout, const ToolDialog& tool) {
    const engine::ui::Builder dialog =
        layout.popups.Child(tool.dialog_name).Panel(engine::theme::kDialog).Hidden();
    dialog.With<Utility::TipCover>();
    // Centred in the room below the top bar.
    dialog.Width(kToolDialogWidth).At(engine::Align::Center, 0, -kDialogDrop);
    dialog.Column().Pad({28, 16, 28, 24}).FitHeight();
    dialog.Add<ClearOfRecorder>().recorder = layout.recorder_panel.Object();

    const engine::ui::Builder slot =
        ToolSlot(layout.common, tool.name + "Slot", engine::Align::Right, tool.row);
    // The toolbar button and the close button both run onClick of this one ShowHelp, so the dialog
    // is opened and closed in a single place.
    auto& opener = ToolButton(slot, tool.name + "Button", tool.icon, tool.title).Add<ShowHelp>();
    opener.helpPane = dialog.Object();
    TitleRow(dialog, tool.title, tool.name + "Close")
        .Get<engine::Button>()
        .clicked.Add(&opener, &ShowHelp::onClick);
    return dialog;
}

}  // namespace atlas
