/*
 * Builds eight scenes for the shell's widgets, panels, sound, database and rendering trials. Each
 * builder sets up objects on the bench, adds the component under trial and wires buttons, a slider
 * or a readout to it. Callbacks outlive the builder, so they capture engine references or pointers
 * by value, never the builder's locals by reference. ShellScenes pairs each builder with its name
 * and hints; scenes that let the user turn the view ask for the orbit ground.
 */
#include "engine/render/renderer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "shell/database/sqlite_demo.h"
#include "shell/database/sqlite_helper.h"
#include "shell/panels/auto_hide.h"
#include "shell/panels/hitter_auto_scale_out.h"
#include "shell/widgets/infinite_scroll_view.h"
#include "workbench/bench.h"
#include "workbench/shell/mouse_orbit.h"
#include "workbench/shell/trial_rendering.h"
#include "workbench/shell/trial_sound.h"
#include "workbench/shell/trial_ui.h"

namespace atlas::workbench {
namespace {

// Flips a component between enabled and disabled. Buttons use it as an on/off switch, so the first
// press depends on the state the scene starts in.
template <class T>
void Toggle(const engine::Ref<T>& component) {
    component->SetEnabled(!component->Enabled());
}

void BuildRenderTrials(const Bench& bench) {
    bench.Shape("Spinner", engine::Mesh::Cube(), {-2.2f, 1.4f, 0}, engine::theme::kJade, 1.4f)
        .AddComponent<rotate>();

    // A material set up for blending: the source's alpha weighs its colour against what is already
    // drawn. Depth writes are off and the queue is the transparent one, so the glass is drawn
    // after the opaque cube behind it and lets it show through.
    const auto glass = engine::Material::Create("lit", engine::theme::kAccent);
    glass->SetInt("_SrcBlend", static_cast<int>(engine::BlendFactor::SrcAlpha));
    glass->SetInt("_DstBlend", static_cast<int>(engine::BlendFactor::OneMinusSrcAlpha));
    glass->SetKeyword("_ALPHABLEND_ON", true);
    glass->SetInt("_ZWrite", 0);
    glass->SetQueue(engine::render_queue::kTransparent);
    engine::SceneObject& glassy = bench.Shape("Glass", engine::Mesh::Sphere(), {2.2f, 1.4f, -1},
                                              engine::colors::kWhite, 1.8f);
    // Replaces the material that Shape made from the white colour.
    glassy.GetComponent<engine::Renderer>()->SetSharedMaterial(glass);
    glassy.AddComponent<transparent>();
    // Set 2.5 units deeper than the glass ball at the same x and y, so the ball's transparency has
    // something to show.
    bench.Shape("Behind", engine::Mesh::Cube(), {2.2f, 1.4f, 1.5f}, engine::theme::kGold, 0.8f);

    engine::SceneObject& bands =
        bench.Shape("Bands", engine::Mesh::Cube(), {-2.2f, -1.8f, 0}, engine::colors::kWhite, 1.6f);
    // The renderer and the multiCompile component are given the same material, so a keyword set
    // through the component shows on the cube. A separate material would leave the cube unchanged.
    const auto banded = engine::Material::Create("trial_bands", engine::theme::kGold);
    bands.GetComponent<engine::Renderer>()->SetSharedMaterial(banded);
    multiCompile& keyword = bands.AddComponent<multiCompile>();
    keyword.mat = banded;
    // Starts disabled, so the first press of DB_ON turns it on.
    keyword.SetEnabled(false);

    engine::SceneObject& stroke = bench.holder.AddChild("Line");
    auto& ribbon = stroke.AddComponent<engine::LineRenderer>();
    // Four points make the stroke, which tapers from 0.12 to 0.04. The slider does not touch these
    // widths but sets a multiplier on the `line` component.
    ribbon.SetPositions({{0.8f, -2.6f, 0}, {1.8f, -1.2f, 0}, {2.8f, -2.4f, 0}, {3.6f, -1.0f, 0}});
    ribbon.SetWidth(0.12f, 0.04f);
    ribbon.SetColors(engine::theme::kAccent, engine::theme::kGold);
    ribbon.SetSharedMaterial(engine::Material::Create("unlit"));
    engine::Ref<line> width = stroke.AddComponent<line>();

    const engine::Ref<engine::Camera> camera(&bench.camera);
    // Both camera components are added switched off, so the scene opens with a normal view and
    // captures nothing until a button is pressed.
    engine::Ref<bakePng> capture = camera->Object().AddComponent<bakePng>();
    capture->SetEnabled(false);
    engine::Ref<test> blackout = camera->Object().AddComponent<test>();
    blackout->SetEnabled(false);

    engine::Ref<multiCompile> band_switch(&keyword);
    bench.AddButton("BandsKeyword", "DB_ON", [band_switch] { Toggle(band_switch); });
    // The count goes back to zero before the component is enabled, so a later press starts a fresh
    // run instead of carrying on from the last total. The readout below reads the same count.
    bench.AddButton("Capture", "截取 16 帧", [capture] {
        capture->count = 0;
        capture->SetEnabled(true);
    });
    bench.AddButton("Blackout", "test", [blackout] { Toggle(blackout); });
    // Ranges from 0.2 to 4 and starts at 1, which leaves the stroke at its own widths.
    engine::Slider& slider =
        bench.Controls().Slider("LineWidth", 0.2f, 4, 1).Width(180).Get<engine::Slider>();
    slider.changed.Add(&slider, [width](float value) { width->widthMultiplier = value; });
    bench.Readout([capture] { return fmt::format("已截取 {} 帧", capture->count); });
}

void BuildUiTrials(const Bench& bench) {
    engine::SceneObject& ball =
        bench.Shape("Ball", engine::Mesh::Sphere(), {0, 1, 0}, engine::theme::kJade, 1.2f);
    ball.AddComponent<rotate>();
    const engine::ui::Builder label = bench.canvas.Child("BallLabel").Panel().Column().Pad().Fit();
    label.Text("BallName", "球");
    // Ties a label on the canvas to a ball in the scene. The offset lifts it by 0.9 along y, so
    // that it does not sit on the ball's centre.
    followUI& follow = label.Object().AddComponent<followUI>();
    follow.target = ball;
    follow.offset = {0, 0.9f, 0};

    const engine::ui::Builder pane =
        bench.canvas.Child("Pane").Panel().At(engine::Align::Left, 0, -40);
    pane.Size(220, 120).Column().Pad().Text("PaneText", "滑出的面板");
    // One pane component serves two users: switchButton holds it as its pane, and the click
    // handler calls its onClick.
    engine::Ref<Buttonfly> slide = pane.Object().AddComponent<Buttonfly>();
    engine::Button& flip = bench.AddButton("Flip", "滑动");
    flip.Object().AddComponent<switchButton>().pane = slide;
    flip.clicked.Add(&flip, [slide] { slide->onClick(); });

    engine::Button& timed = bench.AddButton("Timed", "点击记时");
    // The component sits on the button's own object and is also given a reference to that button.
    timed.Object().AddComponent<TestRoutine>().button = engine::Ref<engine::Button>(&timed);
    engine::Button& tips = bench.AddButton("Tips", "八个提示");
    const engine::ui::Builder host =
        bench.canvas.Child("TipHost").At(engine::Align::Center, 0, -160).Panel();
    host.Size(160, 80).Column().Pad().Text("TipHostText", "提示在此");
    engine::Ref<engine::SceneObject> tip_host(&host.Object());
    tips.clicked.Add(&tips, [tip_host] {
        // Adds the tips only if the host has none at the moment, so repeated presses do not stack
        // up several queues on it.
        if (!tip_host->GetComponent<TestUITip>()) tip_host->AddComponent<TestUITip>();
    });
    engine::Button& center = bench.AddButton("Center", "CenterClick");
    engine::Ref<CenterClick> logs = center.Object().AddComponent<CenterClick>();
    // The button's click is passed on to DoClick here.
    center.clicked.Add(&center, [logs] { logs->DoClick(); });
}

/// A row of the list.
constexpr float kAnimalRow = 64;
constexpr std::array kAnimals{"鼠", "牛", "虎", "兔", "龙", "蛇",
                              "马", "羊", "猴", "鸡", "狗", "猪"};

// Supplies the list with its rows: how many there are, how high each is, and a filled cell for an
// index. It is a component so that it can register itself as the source at start, and `cell` is
// the template that the list makes its cells from.
class AnimalList : public engine::Component, public engine::ListSource {
public:
    engine::Ref<engine::ScrollList> list;
    engine::Ref<AnimalCellView> cell;

    // The twelve names are repeated ten times, which gives 120 rows.
    int GetNumberOfCells(engine::ScrollList&) override { return 10 * int(kAnimals.size()); }
    float GetCellViewSize(engine::ScrollList&, int) override { return kAnimalRow; }
    engine::Ref<engine::ListCell> GetCellView(engine::ScrollList& from, int index) override {
        // A cell may have shown another row before, so its text is set anew each time. The number
        // runs on while the name wraps round: index 12 gives "13 鼠".
        AnimalCellView& view = from.TakeCell(cell);
        view.SetData({fmt::format("{} {}", index + 1, kAnimals[index % kAnimals.size()])});
        return engine::Ref<engine::ListCell>(&view);
    }

private:
    // Needs `list` to be set already, which BuildAnimalList does right after adding the component.
    void Start() override { list->SetSource(this); }
};

// Builds the list inside a framed panel, with one hidden cell as the template for the rows. The
// text is attached to the template's view before the source gets it, since SetData needs a text to
// write to.
void BuildAnimalList(const Bench& bench) {
    const engine::ui::Builder frame =
        bench.canvas.Child("Animals").Panel().At(engine::Align::Center);
    const engine::ui::Builder list = frame.Size(300, 520).List("AnimalList");
    list.Fill(engine::theme::kSmallGap);
    const engine::ui::Builder cell = list.Content().Child("AnimalCell").Hidden();
    engine::Text& name = cell.Text("AnimalName", "", engine::theme::kBody).Get<engine::Text>();
    AnimalCellView& view = cell.Object().AddComponent<AnimalCellView>();
    view.animalNameText = engine::Ref<engine::Text>(&name);
    AnimalList& source = frame.Object().AddComponent<AnimalList>();
    source.list = list.Object().GetComponent<engine::ScrollList>();
    source.cell = engine::Ref<AnimalCellView>(&view);
    // The last index is one less than the count, here 119. The list is captured as a reference of
    // its own, not through the local `source`.
    bench.AddButton("ToEnd", "到末尾",
                    [list = source.list] { list->JumpTo(list->Count() - 1, {.seconds = 1}); });
}

/// A second of a soft 440 Hz tone.
std::vector<float> Tone() {
    // Each value is written once per channel, so the samples are interleaved and the result holds
    // kSampleRate times kChannels of them. Exactly 440 whole cycles fit into the second, so the
    // end runs into the beginning without a jump when the tone repeats. The peak is 0.2 of full
    // scale.
    std::vector<float> samples;
    for (int i = 0; i < engine::Speaker::kSampleRate; ++i) {
        const float value =
            0.2f * std::sin(2 * engine::kPi * 440 * float(i) / engine::Speaker::kSampleRate);
        samples.insert(samples.end(), engine::Speaker::kChannels, value);
    }
    return samples;
}

void BuildSound(const Bench& bench) {
    engine::SceneObject& speaker =
        bench.Shape("Speaker", engine::Mesh::Sphere(), {}, engine::theme::kGold, 2);
    // The clip is in place before the controller is added to the same object.
    speaker.AddComponent<AudioSource>().clip = Tone();
    engine::Ref<AudioController> controller = speaker.AddComponent<AudioController>();
    engine::Ref<AudioSource> source = speaker.GetComponent<AudioSource>();
    bench.AddButton("Sound", "声音开关", [controller] { Toggle(controller); });
    // Asks the source itself whether it plays, not the controller, so the readout shows what the
    // switch really did to the sound.
    bench.Readout([source] {
        return source->isPlaying() ? fmt::format("播放中，已放 {} 个样本", source->Played())
                                   : std::string("静音");
    });
}

void BuildRtsCamera(const Bench& bench) {
    constexpr int kSide = 5;
    constexpr float kPitch = 2.5f;
    for (int x = 0; x < kSide; ++x) {
        for (int z = 0; z < kSide; ++z) {
            // kSide / 2 is an integer division that gives 2, so x runs from -2 to 2 and the blocks
            // stand from -5 to 5, centred on the origin.
            const engine::Vec3 at{(x - kSide / 2) * kPitch, -2, (z - kSide / 2) * kPitch};
            // Neighbours differ in the parity of x + z, which gives a chequered floor against
            // which panning is easy to see.
            const engine::Color color = (x + z) % 2 ? engine::theme::kJade : engine::theme::kGold;
            bench.Shape(fmt::format("Block{}{}", x, z), engine::Mesh::Cube(), at, color, 0.9f);
        }
    }
    // The rig goes on the pivot, not on the camera. Its distance is raised from the default 5 to
    // 10, which sets how far ahead the orbit point lies.
    engine::SceneObject& rig = *bench.scene.FindChild("Pivot");
    rig.AddComponent<MouseOrbit_ForRTS>().distance = 10;
    const engine::Ref<engine::SceneObject> view(&bench.camera.Object());
    bench.Readout([view] {
        // Reads the camera's own position, so a turn of the rig about a point shows up here as
        // well as a pan.
        const engine::Vec3 p = view->Position();
        return fmt::format("镜头 ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
    });
}

/// What the demo leaves in its table, one row a line.
std::string DemoTable() {
    // Opens a second connection of its own to the file in the cache folder.
    SQLiteHelper sql("data source=" + (engine::Folders::Current().cache / "demo.db").string());
    std::string rows;
    // The reader lives only as long as the loop, so it is gone before the connection is closed
    // below.
    for (const auto reader = sql.ReadFullTable("table1"); reader->Read();) {
        rows += fmt::format("{}  {}  {}  {}\n", reader->GetInt("ID"), reader->GetString("Name"),
                            reader->GetInt("Age"), reader->GetString("Email"));
    }
    sql.CloseConnection();
    return rows;
}

void BuildSqliteDemo(const Bench& bench) {
    bench.holder.AddChild("Demo").AddComponent<SQLiteDemo>();
    const engine::ui::Builder panel =
        bench.canvas.Child("TablePanel").Panel().At(engine::Align::Center);
    panel.Size(560, 200).Column().Pad();
    panel.Text("TableHeading", "table1", engine::theme::kHeading);
    engine::Ref<engine::Text> rows(
        &panel.Text("TableRows", "", engine::theme::kBody).Get<engine::Text>());
    // Waits for the start, because the demo fills its table as the scene starts; read now, the
    // table might not be there yet.
    bench.WhenStarted([rows] { rows->SetText(DemoTable()); });
}

void BuildInfiniteScroll(const Bench& bench) {
    const engine::ui::Builder view =
        bench.canvas.Scroll("Numbers").At(engine::Align::Center).Size(260, 560);
    view.Panel();
    // Ten items of 72 with gaps of 8 between them take 792, more than the view's height of 560, so
    // there are items outside the view that can move round to the other end.
    view.Content().Grid({220, 72}, 8).Pad({20, 10});
    InfiniteScrollView& list = view.Add<InfiniteScrollView>();
    list.scrollType = ScrollType::Vertical;
    list.fixedCount = 10;
    // The template is dormant and stands outside the view's content, so it does not count as an
    // item. Its size matches the grid's cells.
    list.itemTemplate = engine::ui::Builder(engine::SceneObject::CreateDormant("Item"))
                            .AsButton()
                            .Label("?")
                            .Size(220, 72)
                            .Object();
}

void BuildPanelsThatStepAside(const Bench& bench) {
    bench.Shape("Ball", engine::Mesh::Sphere(), {0, -1, 0}, engine::theme::kJade, 2.5f);
    // Makes one corner panel and returns its builder, so that the caller can add the behaviour to
    // try. The two panels differ only in that component, their corner and their text.
    const auto panel = [&](std::string name, engine::Align side, std::string_view says) {
        const engine::ui::Builder made =
            bench.canvas.Child(std::move(name))
                .Panel()
                .At(side, engine::theme::kMargin, engine::theme::kMargin);
        // The name was moved into Child above, so it is read back from the object.
        made.Size(300, 110).Column().Pad().Text(made.Object().Name() + "Text", says);
        return made;
    };
    panel("Hiding", engine::Align::TopLeft, "按在视图上，我就隐去，\n两秒后回来。")
        .Add<AutoHider>();
    // Told to show as soon as it is added, so the panel is there when the scene opens.
    panel("Shrinking", engine::Align::TopRight, "按在别处，我就缩去，\n转动视图停下两秒后回来。")
        .Add<HitterAutoScaleOut>()
        .SetShow(true);
}

}  // namespace

// The builders are only stored here and run when their scene is opened. Entries that name no
// ground take the default.
SceneList ShellScenes() {
    return {
        {"render-trials",
         "bakePng, test, multiCompile, transparent, line, rotate: frame captures, a shader "
         "keyword, a see-through material, line widths and a spinner.",
         "DB_ON bands the lower cube; 截取 saves 16 frames; test blacks the view out; the "
         "slider widens the line.",
         BuildRenderTrials, Ground::Orbit},
        {"ui-trials",
         "followUI, switchButton, TestRoutine, TestUITip, CenterClick: a label that follows, a "
         "flipping button, timed logs, a queue of tips.",
         "Drag to turn the view; 滑动 slides the pane; the other buttons log or show tips.",
         BuildUiTrials, Ground::Orbit},
        {"animal-list", "AnimalCellView: the cells of a long recycled list.",
         "Drag or wheel the list; 到末尾 glides to the last row.", BuildAnimalList},
        {"sound", "AudioController, AudioSource: a tone that plays while its controller is on.",
         "声音开关 turns the controller off and on.", BuildSound},
        {"sqlite-demo", "SQLiteDemo: tables made, filled, changed and read through SQLiteHelper.",
         "The demo runs as the scene starts; what it leaves in its table is shown.",
         BuildSqliteDemo},
        {"infinite-scroll",
         "InfiniteScrollView: a hundred numbers shown by ten items that move round as they scroll.",
         "Drag or wheel the list.", BuildInfiniteScroll},
        {"panels-step-aside",
         "AutoHider, HitterAutoScaleOut: a panel that fades at a press on the view, and one "
         "that shrinks at a press beside it and waits for the view to rest.",
         "Press the view: the left panel is back 2 s after the last press. Turn the view: the "
         "right one is back 2 s after it stops.",
         BuildPanelsThatStepAside, Ground::Orbit},
        {"rts-camera", "MouseOrbit_ForRTS: a camera rig for the mouse.",
         "Left-drag pans over the ground, the wheel moves in, right-drag orbits.", BuildRtsCamera},
    };
}

}  // namespace atlas::workbench
