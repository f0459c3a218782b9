/*
 * Puts a scene together in a fixed order: the ground, an overlay canvas with a free area and a
 * caption, and last the scene's own build function, which receives all of it as a `Bench`. The
 * ground has to come first, because the later steps look up "Scene", its camera and, on the main
 * scene, the UI camera and the subtitles by name. The `Bench` helpers find the foot and the
 * control row by name too, so repeated calls share one of each. Small components hold back work
 * until the dormant holder wakes.
 */
#include "workbench/bench.h"

#include "app/main_scene.h"
#include "engine/pointer/gestures.h"
#include "input/camera/touch_camera_controller.h"
#include "input/touch/touch_sourcer.h"
#include "shell/panels/auto_hide.h"
#include "shell/ui/main_layout.h"
#include "shell/ui/ui_manager.h"

namespace atlas::workbench {
namespace {

constexpr float kCameraDistance = 10, kCaptionHeight = 136;
/// On bare ground, in front of the scene.
constexpr int kCanvasOrder = 10;
/// On the main scene, behind its own UI, so that what opens there (a chooser's menu, a book's
/// pages) covers the caption and not the other way round.
constexpr int kCanvasOrderOnAtlas = -1;

// Has to sit on an object that carries a `Text`, as `Readout` arranges. `read` runs in every
// update, so it should be cheap, and what it captures must stay valid as long as the line does.
class LiveText : public engine::Component {
public:
    explicit LiveText(std::function<std::string()> read) : m_read(std::move(read)) {}

private:
    void Update() override { GetComponent<engine::Text>()->SetText(m_read()); }

    std::function<std::string()> m_read;
};

class Opening : public engine::Component {
public:
    explicit Opening(std::function<void()> action) : m_action(std::move(action)) {}

private:
    void Start() override { StartRoutine(Run()); }
    engine::Routine Run() {
        // Start alone would be too early: other objects may not have had theirs yet. One frame
        // later they have.
        co_await engine::NextFrame{};
        m_action();
    }

    std::function<void()> m_action;
};

// Registers the manager in Awake, since the ground wakes before the scene's root objects and these
// should find the service in place.
class UiServices : public engine::Component {
    void Awake() override {
        Singleton<IUIManager>::SetInstance(std::make_shared<UIManager>());
        Singleton<IUIManager>::Instance()->EnterScenePoint(IUIManager::ScenePoints::Normal);
    }
};

// The source and the controller are added as the ground wakes, so a scene's build function does
// not find them yet.
class OrbitRig : public engine::Component {
    void Awake() override {
        Object().AddComponent<TouchSourcer>().SetBePreventByUI(true);
        Object().AddComponent<CameraControllerWithTouchSoucer>();
    }
};

// Whichever ground is chosen, the holder must end up with a "Scene" child that has a camera at
// "Pivot/Camera", because `BuildScene` dereferences both.
void BuildGround(Ground ground, engine::SceneObject& holder) {
    if (ground == Ground::Atlas) return BuildMainScene(holder);
    engine::SceneObject& scene = holder.AddChild("Scene");
    scene.AddComponent<UiServices>();
    scene.AddComponent<AutoHideMediator>();
    engine::SceneObject& camera = scene.AddChild("Pivot").AddChild("Camera");
    // The camera hangs back from its pivot, so turning the pivot swings the view around the
    // pivot's place, and moving it shifts the centre of that swing.
    camera.SetLocalPosition({0, 0, -kCameraDistance});
    camera.AddComponent<engine::Camera>(engine::CameraSettings{.near_clip = 0.1f});
    if (ground == Ground::Orbit) {
        scene.AddComponent<engine::TransformGesture>(1, 1);
        scene.AddComponent<engine::TransformGesture>(2, 2);
        scene.AddComponent<OrbitRig>();
    }
}

void BuildCaption(engine::ui::Builder canvas, const Scene& scene, float top) {
    const engine::ui::Builder caption = canvas.Child("Caption").Panel().PassThrough();
    caption.At(engine::Align::Top, 0, top).FillX(engine::theme::kMargin, engine::theme::kMargin);
    // The panel grows with its texts, while `BuildScene` sets aside a fixed `kCaptionHeight` for
    // it; a taller caption would reach into the scene's free area.
    caption.Column(2).Pad({engine::theme::kMargin, engine::theme::kSmallGap + 2}).FitHeight();
    caption.Text("SceneName", scene.name, engine::theme::kHeading);
    caption.Text("SceneShows", scene.shows,
                 {engine::Font::Sans, engine::theme::kCaption.size, engine::theme::kText});
    caption.Text("SceneUsage", scene.usage, engine::theme::kCaption);
}

/// The readouts and the controls stand on the bottom edge, in that order.
engine::ui::Builder Foot(const Bench& bench) {
    if (const auto made = bench.canvas.Object().FindChild("Foot")) return *made;
    const engine::ui::Builder foot =
        bench.canvas.Child("Foot").At(engine::Align::Bottom, 0, engine::theme::kMargin);
    return foot.FillX(engine::theme::kMargin, engine::theme::kMargin).Column().FitHeight();
}

/// The main scene keeps its bottom for the operator menu and, above that, a chapter's subtitles.
float AtlasBottom(engine::SceneObject& holder) {
    const engine::UiRect& subtitles =
        engine::UiRect::Of(*holder.FindChild("Canvas/Views/BookView/BottomSubtitle"));
    return subtitles.OffsetMax().y;
}

}  // namespace

engine::SceneObject& Bench::Shape(std::string name, std::shared_ptr<engine::Mesh> mesh,
                                  engine::Vec3 position, engine::Color color, float size) const {
    engine::SceneObject& shape = holder.AddChild(std::move(name));
    shape.SetLocalPosition(position);
    shape.SetLocalScale(engine::Vec3(size));
    // Each shape gets a material of its own, so a scene can recolour one through its shared
    // material without touching the others.
    shape.AddComponent<engine::MeshRenderer>(std::move(mesh),
                                             engine::Material::Create("lit", color));
    return shape;
}

engine::ui::Builder Bench::Controls() const {
    const engine::ui::Builder foot = Foot(*this);
    if (const auto made = foot.Object().FindChild("Controls")) return *made;
    return foot.Child("Controls")
        .Height(engine::theme::kControlHeight)
        .Row()
        .Aligned(engine::Align::Center);
}

engine::Button& Bench::AddButton(std::string name, std::string_view label) const {
    return Controls().Button(std::move(name)).Label(label).FitWidth().Get<engine::Button>();
}

engine::Button& Bench::AddButton(std::string name, std::string_view label,
                                 std::function<void()> action) const {
    engine::Button& button = AddButton(std::move(name), label);
    button.clicked.Add(&button, std::move(action));
    return button;
}

void Bench::Readout(std::function<std::string()> read, std::string name) const {
    const engine::ui::Builder line =
        Foot(*this).Text(std::move(name)).Aligned(engine::Align::Center);
    line.Add<LiveText>(std::move(read));
    // The foot is a column in child order, so a line added after the controls would land beneath
    // them. Moving the controls last keeps the readouts above, in the order they were added.
    if (const auto controls = Foot(*this).Object().FindChild("Controls")) {
        controls->SetAsLastSibling();
    }
}

void Bench::WhenStarted(std::function<void()> action) const {
    holder.AddChild("Opening").AddComponent<Opening>(std::move(action));
}

void BuildScene(const Scene& scene, engine::SceneObject& holder) {
    BuildGround(scene.ground, holder);
    const bool atlas = scene.ground == Ground::Atlas;
    const float top = atlas ? kTopBarHeight + engine::theme::kControlHeight + engine::theme::kGap
                            : engine::theme::kMargin;
    const float bottom = atlas ? AtlasBottom(holder) : 0;

    const engine::ui::Builder canvas(holder.AddChild("BenchCanvas"));
    if (atlas) {
        canvas.Canvas(kCanvasOrderOnAtlas,
                      holder.FindChild("UICamera")->GetComponent<engine::Camera>());
    } else {
        canvas.Canvas(kCanvasOrder);
    }
    // Starts where the caption's reserved height ends: on a bare ground that is the margin plus
    // 136 from the top, down to the canvas's bottom edge.
    const engine::ui::Builder free =
        canvas.Child("Bench").FillX().FillY(top + kCaptionHeight, bottom);
    BuildCaption(canvas, scene, top);
    engine::SceneObject& root = *holder.FindChild("Scene");
    // This runs while the holder is still dormant, so anything that needs woken objects or
    // services belongs in `WhenStarted`.
    scene.build(
        {holder, root, *root.FindChild("Pivot/Camera")->GetComponent<engine::Camera>(), free});
    // What a scene dims or covers should not take the instructions with it.
    canvas.Part("Caption").Object().SetAsLastSibling();
}

}  // namespace atlas::workbench
