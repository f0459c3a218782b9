#include "app/screens/main_frame.h"

#include "engine/core/screen.h"
#include "engine/pointer/gestures.h"
#include "shell/host/switch_screen.h"
#include "shell/panels/auto_hide.h"
#include "shell/ui/ui_tips.h"
#include "shell/widgets/small_widgets.h"

namespace atlas {
namespace {

using theme::kControlHeight, theme::kGap, theme::kIconButtonSize, theme::kMargin;

/// The top bar just fills the canvas's short side.
constexpr float kBarStep = kIconButtonSize + kGap;
constexpr float kBookWidth = 212, kChapterWidth = kBookWidth + 2 * kBarStep;
constexpr float kSearchLeft = kMargin + kBarStep;
constexpr float kSearchWidth = Canvas::kShortSide - kSearchLeft - kGap - kChapterWidth - kMargin;
constexpr float kDockWidth = kSearchWidth + kGap + kBookWidth;

/// The toolbars begin below the figure's outstretched hands.
constexpr float kFirstToolAboveCentre = 52, kToolStep = 86;
/// Between the toolbars.
constexpr float kToolDialogWidth = Canvas::kShortSide - 2 * kToolbarWidth - kGap;

/// Half the figure's width and height with some air, and how far the view looks above its middle so
/// as to clear the top bar; in world units.
constexpr Vec2 kFigureReach{8.9f, 10.2f};
constexpr float kViewLift = 0.75f;
/// Where the UI's cameras stand: beyond the sight of the main one.
constexpr float kUiCameraZ = -2000;

/// Backs its camera off until the whole figure is in view, and again after each change of the
/// window's shape for as long as nobody has moved the view.
class HomeView : public Component {
    void Awake() override {
        Frame();
        Screen::Resized().Add(this, [this] {
            if (Distance(Object().Position(), m_home) < 1e-3f) Frame();
        });
    }
    void Frame() {
        const Ref<Camera> camera = GetComponent<Camera>();
        const float half_height = std::max(kFigureReach.y, kFigureReach.x / camera->Aspect());
        Object().SetLocalPosition({0, 0, -2 * half_height / camera->ViewHeightAt(1)});
        m_home = Object().Position();
    }

    Vec3 m_home;
};

/// The field's docking area: a line for a search, and a box with room for the buttons for a note.
class InputDock : public Component {
public:
    static constexpr Insets kHomePadding{theme::kTouchTarget, kGap};
    static constexpr char kSearchHint[] = "搜索穴位";

    Ref<InputFieldDealer> dealer;

private:
    static constexpr float kNoteHeight = 204;

    void OnEnable() override {
        const bool note = dealer->CommitMode() == IIputSource::Mode::Manual;
        ui::Builder(Object()).Height(note ? kNoteHeight : kControlHeight);
        Field()
            .Pad({kMargin, kGap, kMargin, note ? theme::kTouchTarget + 2 * kGap : kGap})
            .Hint(note ? "输入文字" : "输入穴位名称，如：合谷");
    }
    void OnDisable() override {
        if (dealer && dealer->inputField) Field().Pad(kHomePadding).Hint(kSearchHint);
    }
    ui::Builder Field() const { return dealer->inputField->Object(); }
};

/// Moves its dialog out from under the record panel, which a recording holds open at the top
/// right, over everything, where it would hide the dialog's corner with the close button: to the
/// left, no further than the left toolbar, or else down.
class ClearOfRecorder : public Component {
public:
    Ref<SceneObject> recorder;

private:
    void Awake() override { m_home = UiRect::Of(Object()).AnchoredPosition(); }
    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

    void Follow() {
        UiRect& frame = UiRect::Of(Object());
        const Ref<Canvas> canvas = Canvas::Of(Object());
        if (!canvas) return;
        const float scale = canvas->ScaleFactor();
        Rect dialog = frame.ScreenRect();
        const Vec2 moved = (frame.AnchoredPosition() - m_home) * scale;
        dialog.x -= moved.x;
        dialog.y -= moved.y;

        Vec2 shift;
        if (recorder && recorder->Active()) {
            const Rect panel = UiRect::Of(*recorder).ScreenRect();
            const float down = dialog.Max().y - (panel.y - kGap * scale);
            const float need = dialog.Max().x - (panel.x - theme::kSmallGap * scale);
            const float room_left = dialog.x - kToolbarWidth * scale;
            if (down > 0 && need > 0) {
                if (need <= room_left) {
                    shift.x = -std::min(dialog.Max().x - (panel.x - kGap * scale), room_left);
                } else if (down <= dialog.y - kMargin * scale) {
                    shift.y = -down;
                }
            }
        }
        const Vec2 at = m_home + shift / scale;
        if (at != frame.AnchoredPosition()) frame.SetAnchoredPosition(at);
    }

    Vec2 m_home;
};

Camera& AddMainCamera(SceneObject& scene) {
    SceneObject& pivot = scene.AddChild("Pivot");
    pivot.SetLocalPosition({0, kViewLift, 0});
    SceneObject& object = pivot.AddChild("Camera");
    auto& camera = object.AddComponent<Camera>(CameraSettings{.near_clip = 0.1f});
    object.AddComponent<HomeView>();
    return camera;
}

Camera& AddUiCamera(SceneObject& holder, std::string name, float depth) {
    SceneObject& object = holder.AddChild(std::move(name));
    object.SetLocalPosition({0, 0, kUiCameraZ});
    return object.AddComponent<Camera>(CameraSettings{.orthographic = true,
                                                      .orthographic_size = Canvas::kShortSide / 2,
                                                      .far_clip = 100,
                                                      .depth = depth,
                                                      .culling_mask = Layers::Bit(Layers::kUI),
                                                      .clear = ClearMode::DepthOnly});
}

ui::Builder Slot(ui::Builder parent, std::string name, float width = kIconButtonSize) {
    return parent.Child(std::move(name)).Size(width, kControlHeight);
}

ui::Builder ToolSlot(ui::Builder common, std::string name, Align side, int row) {
    return Slot(common, std::move(name)).At(side, kMargin, kFirstToolAboveCentre - row * kToolStep);
}

InputFieldDealer& BuildSearchField(ui::Builder search, ui::Builder canvas) {
    // The field has a parent to itself, so that it comes back from the dock beneath the icons.
    const ui::Builder field = search.Child("FieldHome").Fill().Field("SearchField").Fill();
    // Opaque, or the labels of a close view would mingle with its text.
    field.Tint(theme::kInkSunken);
    field.Pad(InputDock::kHomePadding).Hint(InputDock::kSearchHint).Aligned(Align::Center);
    constexpr Vec2 kButton{104, theme::kTouchTarget};
    const auto button = [&](const char* name, const char* label, int place) {
        return field.Button(name)
            .Label(label)
            .Size(kButton.x, kButton.y)
            .At(Align::BottomRight, kGap + place * (kButton.x + kGap), kGap);
    };
    button(InputFieldDealer::BUTTON_CANCEL, "取消", 1);
    button(InputFieldDealer::BUTTON_OK, "确定", 0).Primary();
    search.Icon("SearchIcon", "search").Size(24).At(Align::Left, 14).Tint(theme::kQuietText);

    const ui::Builder input = canvas.Child("Input").Fill();
    const ui::Builder dock = input.Child("InputDock").Panel(theme::kMenu).Hidden();
    dock.Width(kDockWidth).At(Align::TopLeft, kSearchLeft, kMargin);
    auto& dealer = input.Add<InputFieldDealer>();
    dealer.inputField = field.Get<InputField>();
    dealer.TargetParent = dock.Object();
    dock.Add<InputDock>().dealer = dealer;
    return dealer;
}

}  // namespace

MainLayout BuildMainFrame(SceneObject& holder) {
    SceneObject& scene = holder.AddChild("Scene");
    scene.AddComponent<TransformGesture>(1, 1);
    scene.AddComponent<TransformGesture>(2, 2);
    scene.AddComponent<SwitchScreen>();
    scene.AddComponent<AutoHideMediator>();
    Camera& camera = AddMainCamera(scene);
    Camera& ui_camera = AddUiCamera(holder, "UICamera", 10);
    Camera& top_camera = AddUiCamera(holder, "UICamera_Top", 20);

    const ui::Builder canvas = ui::Builder(holder.AddChild("Canvas")).Canvas(0, ui_camera);
    const ui::Builder common = canvas.Child("Common").Fill();
    const ui::Builder views = canvas.Child("Views").Fill();
    canvas.IconButton("retBtn", "back").Primary().At(Align::BottomLeft, kMargin, kMargin);
    const ui::Builder operator_menu =
        canvas.Child("OperatorMenu").At(Align::Bottom, 0, kMargin).Height(kControlHeight);
    operator_menu.FillX(kToolbarWidth, kToolbarWidth);
    const ui::Builder popups = canvas.Child("Popups").Fill();

    const ui::Builder search =
        Slot(common, "Search", kSearchWidth).At(Align::TopLeft, kSearchLeft, kMargin);
    InputFieldDealer& input = BuildSearchField(search, canvas);
    const ui::Builder voice = search.IconButton("VoiceButton", "mic").Flat().Hidden();
    voice.Size(theme::kTouchTarget).At(Align::Right, 4).Part("Icon").Tint(theme::kGold);

    const ui::Builder canvas_rec = ui::Builder(holder.AddChild("Canvas_rec")).Canvas(0, top_camera);
    canvas_rec.IconButton("CloseScence", "close").At(Align::TopRight, kMargin, kMargin);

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
        .avatar = Slot(common, "AvatarSlot").At(Align::TopLeft, kMargin, kMargin),
        .book = Slot(common, "BookSlot", kBookWidth)
                    .At(Align::TopRight, kMargin + 2 * kBarStep, kMargin),
        .chapter = Slot(common, "ChapterSlot", kChapterWidth)
                       .At(Align::TopRight, kMargin, kMargin + kBarStep),
        .regions = ToolSlot(common, "RegionsSlot", Align::Left, 0),
        .skin = ToolSlot(common, "SkinSlot", Align::Left, 1),
        .organs = ToolSlot(common, "OrgansSlot", Align::Left, 2),
        .dial = ToolSlot(common, "DialSlot", Align::Left, 3),
        .notes = ToolSlot(common, "NotesSlot", Align::Right, 0),
        .note_input = ToolSlot(common, "NoteInputSlot", Align::Right, 1),
        .record = Slot(canvas_rec, "RecordSlot").At(Align::TopRight, kMargin + kBarStep, kMargin),
        .operator_menu = operator_menu,
        .input = input,
        .voice_button = voice.Get<Button>(),
    };
}

ui::Builder BuildToolDialog(const MainLayout& layout, const ToolDialog& tool) {
    const ui::Builder dialog = layout.popups.Child(tool.dialog_name).Panel(theme::kDialog).Hidden();
    dialog.With<Utility::TipCover>();
    // Centred in the room below the top bar.
    dialog.Width(kToolDialogWidth).At(Align::Center, 0, -kDialogDrop);
    dialog.Column().Pad({28, 16, 28, 24}).FitHeight();
    dialog.Add<ClearOfRecorder>().recorder = layout.canvas_rec.Object().FindChild("RecorderPanel");

    const ui::Builder slot = ToolSlot(layout.common, tool.name + "Slot", Align::Right, tool.row);
    auto& opener = ToolButton(slot, tool.name + "Button", tool.icon, tool.title).Add<ShowHelp>();
    opener.helpPane = dialog.Object();
    TitleRow(dialog, tool.title, tool.name + "Close")
        .Get<Button>()
        .clicked.Add(&opener, &ShowHelp::onClick);
    return dialog;
}

}  // namespace atlas
