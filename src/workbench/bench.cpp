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

class LiveText : public Component {
public:
    explicit LiveText(std::function<std::string()> read) : m_read(std::move(read)) {}

private:
    void Update() override { GetComponent<Text>()->SetText(m_read()); }

    std::function<std::string()> m_read;
};

class Opening : public Component {
public:
    explicit Opening(std::function<void()> action) : m_action(std::move(action)) {}

private:
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        co_await NextFrame{};
        m_action();
    }

    std::function<void()> m_action;
};

class UiServices : public Component {
    void Awake() override {
        Singleton<IUIManager>::SetInstance(std::make_shared<UIManager>());
        Singleton<IUIManager>::Instance()->EnterScenePoint(IUIManager::ScenePoints::Normal);
    }
};

class OrbitRig : public Component {
    void Awake() override {
        Object().AddComponent<TouchSourcer>().SetBePreventByUI(true);
        Object().AddComponent<CameraControllerWithTouchSoucer>();
    }
};

void BuildGround(Ground ground, SceneObject& holder) {
    if (ground == Ground::Atlas) return BuildMainScene(holder);
    SceneObject& scene = holder.AddChild("Scene");
    scene.AddComponent<UiServices>();
    scene.AddComponent<AutoHideMediator>();
    SceneObject& camera = scene.AddChild("Pivot").AddChild("Camera");
    camera.SetLocalPosition({0, 0, -kCameraDistance});
    camera.AddComponent<Camera>(CameraSettings{.near_clip = 0.1f});
    if (ground == Ground::Orbit) {
        scene.AddComponent<TransformGesture>(1, 1);
        scene.AddComponent<TransformGesture>(2, 2);
        scene.AddComponent<OrbitRig>();
    }
}

void BuildCaption(ui::Builder canvas, const Scene& scene, float top) {
    const ui::Builder caption = canvas.Child("Caption").Panel().PassThrough();
    caption.At(Align::Top, 0, top).FillX(theme::kMargin, theme::kMargin);
    caption.Column(2).Pad({theme::kMargin, theme::kSmallGap + 2}).FitHeight();
    caption.Text("SceneName", scene.name, theme::kHeading);
    caption.Text("SceneShows", scene.shows, {Font::Sans, theme::kCaption.size, theme::kText});
    caption.Text("SceneUsage", scene.usage, theme::kCaption);
}

/// The readouts and the controls stand on the bottom edge, in that order.
ui::Builder Foot(const Bench& bench) {
    if (const auto made = bench.canvas.Object().FindChild("Foot")) return *made;
    const ui::Builder foot = bench.canvas.Child("Foot").At(Align::Bottom, 0, theme::kMargin);
    return foot.FillX(theme::kMargin, theme::kMargin).Column().FitHeight();
}

/// The main scene keeps its bottom for the operator menu and, above that, a chapter's subtitles.
float AtlasBottom(SceneObject& holder) {
    const UiRect& subtitles = UiRect::Of(*holder.FindChild("Canvas/Views/BookView/BottomSubtitle"));
    return subtitles.OffsetMax().y;
}

}  // namespace

SceneObject& Bench::Shape(std::string name, std::shared_ptr<Mesh> mesh, Vec3 position, Color color,
                          float size) const {
    SceneObject& shape = holder.AddChild(std::move(name));
    shape.SetLocalPosition(position);
    shape.SetLocalScale(Vec3(size));
    shape.AddComponent<MeshRenderer>(std::move(mesh), Material::Create("lit", color));
    return shape;
}

ui::Builder Bench::Controls() const {
    const ui::Builder foot = Foot(*this);
    if (const auto made = foot.Object().FindChild("Controls")) return *made;
    return foot.Child("Controls").Height(theme::kControlHeight).Row().Aligned(Align::Center);
}

Button& Bench::AddButton(std::string name, std::string_view label) const {
    return Controls().Button(std::move(name)).Label(label).FitWidth().Get<Button>();
}

Button& Bench::AddButton(std::string name, std::string_view label,
                         std::function<void()> action) const {
    Button& button = AddButton(std::move(name), label);
    button.clicked.Add(&button, std::move(action));
    return button;
}

void Bench::Readout(std::function<std::string()> read, std::string name) const {
    const ui::Builder line = Foot(*this).Text(std::move(name)).Aligned(Align::Center);
    line.Add<LiveText>(std::move(read));
    if (const auto controls = Foot(*this).Object().FindChild("Controls")) {
        controls->SetAsLastSibling();
    }
}

void Bench::WhenStarted(std::function<void()> action) const {
    holder.AddChild("Opening").AddComponent<Opening>(std::move(action));
}

void BuildScene(const Scene& scene, SceneObject& holder) {
    BuildGround(scene.ground, holder);
    const bool atlas = scene.ground == Ground::Atlas;
    const float top = atlas ? kTopBarHeight + theme::kControlHeight + theme::kGap : theme::kMargin;
    const float bottom = atlas ? AtlasBottom(holder) : 0;

    const ui::Builder canvas(holder.AddChild("BenchCanvas"));
    if (atlas) {
        canvas.Canvas(kCanvasOrderOnAtlas, holder.FindChild("UICamera")->GetComponent<Camera>());
    } else {
        canvas.Canvas(kCanvasOrder);
    }
    const ui::Builder free = canvas.Child("Bench").FillX().FillY(top + kCaptionHeight, bottom);
    BuildCaption(canvas, scene, top);
    SceneObject& root = *holder.FindChild("Scene");
    scene.build({holder, root, *root.FindChild("Pivot/Camera")->GetComponent<Camera>(), free});
    // What a scene dims or covers should not take the instructions with it.
    canvas.Part("Caption").Object().SetAsLastSibling();
}

}  // namespace atlas::workbench
