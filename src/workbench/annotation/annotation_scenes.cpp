/*
 * Builds eight small trial scenes for brushes, decals and link lines, and lists them with their
 * hints for the workbench. A builder makes the scene's objects, sets the public fields of the
 * trial components, adds buttons or sliders where the trial has choices, and registers a readout
 * that reports the state as text. The components then work by themselves in Start and Update, so
 * the fields those methods read must be assigned by the builder. Callbacks handed to the bench
 * outlive the builder, so they capture refs, shared pointers or copied values.
 */
#include "annotation/decal/decal_factory.h"
#include "annotation/hub/comment_factory.h"
#include "engine/physics/physics.h"
#include "engine/pointer/pointers.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/slider.h"
#include "records/dab.h"
#include "workbench/annotation/decal_trials.h"
#include "workbench/annotation/paint_trials.h"
#include "workbench/annotation/test_element_link.h"
#include "workbench/bench.h"

namespace atlas::workbench {
namespace {

constexpr float kBallSize = 6;

/// A reduction of a shipped brush, in straight alpha, tinted.
std::shared_ptr<engine::Texture> SmallBrush(int side, engine::Color tint,
                                            const char* path = "Textures/Comment/brush/Brush1") {
    // The picture is reduced first and then turned from premultiplied to straight alpha, because
    // the loop below replaces the colour and needs an alpha that stands apart from it.
    engine::Picture picture =
        Straightened(ReducedBrush(engine::Texture::LoadResource(path)->Pixels(), side));
    // Only the shape of the brush survives: its own colour is dropped for the tint, and its alpha
    // is scaled. A pixel of alpha 0.5 under a tint of alpha 1 keeps 0.5 and takes the tint's red,
    // green and blue.
    for (engine::Pixel& pixel : picture.pixels) {
        const engine::Color straight = pixel.ToColor();
        pixel = engine::Pixel::From(engine::Color(tint.r, tint.g, tint.b, straight.a * tint.a));
    }
    return std::make_shared<engine::Texture>(std::move(picture));
}

/// A ball that rays hit, before the camera.
engine::SceneObject& Target(const Bench& bench, std::shared_ptr<engine::Material> material) {
    // The jade colour given here matters only until the next statement, which puts the caller's
    // material in its place.
    engine::SceneObject& ball = bench.Shape("Target", engine::Mesh::Sphere(), {0, -0.4f, 0},
                                            engine::theme::kJade, kBallSize);
    // The material is set as the shared one, so a component can find it again through the
    // renderer: DrawOnModel::Start looks up its texture that way.
    ball.GetComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    // The trials take this collider from the ball and cast their pointer rays against it; the
    // decal components fetch it by type in Start.
    ball.AddComponent<engine::MeshCollider>();
    return ball;
}

/// A picture over the whole canvas, under the caption.
engine::RawImage& WholeScreenImage(const Bench& bench, std::string name,
                                   const std::shared_ptr<engine::Texture>& texture) {
    // The image becomes a sibling of the bench's canvas object, not its child, so that it can fill
    // the whole parent area and be ordered below the controls.
    const engine::ui::Builder image = engine::ui::Builder(*bench.canvas.Object().Parent())
                                          .RawImage(std::move(name))
                                          .Fill()
                                          .PassThrough();
    // The first sibling is drawn first, so the caption and the buttons stay visible on top of the
    // picture.
    image.Object().SetSiblingIndex(0);
    engine::RawImage& raw = image.Get<engine::RawImage>();
    raw.SetTexture(texture);
    return raw;
}

/// Has a drawer draw wherever the mouse is held, as the painter would.
class DrawWhileHeld : public engine::Component {
public:
    // Must be assigned before the first Update with the pointer held, which dereferences it.
    engine::Ref<DecalTestDrawer> drawer;
    // Counts frames in which something was drawn, not strokes: holding still on the ball for 30
    // frames adds 30.
    int drawn = 0;

private:
    void Update() override {
        // The order of the test matters, since DrawAt draws as a side effect: it is reached only
        // while the pointer is held, and a miss leaves the count alone.
        if (engine::Pointers::Held() && drawer->DrawAt(engine::Pointers::Position())) ++drawn;
    }
};

// One 256 by 256 texture is shared by three parties: the material shows it, DrawOnModel writes
// into it, and the readout counts its pixels. DrawOnModel is never handed the texture; it fetches
// it from the ball's material by property name.
void BuildPixelStamps(const Bench& bench) {
    constexpr int kSide = 256, kBrush = 40;
    auto texture = std::make_shared<engine::Texture>(engine::Picture(kSide, kSide));
    auto material = engine::Material::Create("trial_addition", engine::theme::kJade);
    // The property name must stay exactly as spelled here, because DrawOnModel::Start asks for the
    // same string.
    material->SetTexture("_Texture2D_Additon", texture);
    auto& model = Target(bench, material).AddComponent<DrawOnModel>();
    model.m_brush = SmallBrush(kBrush, engine::theme::kAccent);
    const engine::Ref<DrawOnModel> shown = model;
    bench.Readout([shown, texture] {
        int painted = 0;
        // Each comparison adds 0 or 1, so a pixel stamped many times counts once. One whole 40 by
        // 40 stamp can add at most 1,600, and the total cannot pass 65,536. The entire texture is
        // walked each time the readout runs.
        for (const engine::Pixel& pixel : texture->Pixels().pixels) painted += pixel.a > 0;
        return fmt::format("已盖章的像素：{}", painted);
    });
}

// Three tools draw into one render texture that is stretched over the screen, and one tool is
// active at a time. The drawing code converts the pointer's place on the screen to a pixel of the
// texture by shares, so the square texture need not have the screen's shape.
void BuildScreenStrokes(const Bench& bench) {
    constexpr int kSide = 512, kBrush = 14;
    auto rt = std::make_shared<engine::RenderTexture>(kSide, kSide);
    rt->Clear();
    WholeScreenImage(bench, "Strokes", rt);
    const auto brush = SmallBrush(kBrush, engine::colors::kWhite);
    const auto stamp = [&](engine::Color color) {
        // Each tool needs its own clone: colour and rotation are material properties, so with one
        // material between them the gold and the jade brush would overwrite each other's settings.
        auto material = CommentFactory::Instance().GetDrawTextureMaterial()->Clone();
        material->SetTexture("_MainTex", brush);
        material->SetColor("_Color0", color);
        return material;
    };
    engine::SceneObject& turning = bench.holder.AddChild("TestDrawTexture");
    auto& first = turning.AddComponent<TestDrawTexture>();
    first.Mat = stamp(engine::theme::kGold);
    engine::SceneObject& second = bench.holder.AddChild("TestDrawTextureXin");
    auto& xin = second.AddComponent<TestDrawTextureXin>();
    xin.Mat = stamp(engine::theme::kJade);
    engine::SceneObject& erasing = bench.holder.AddChild("TestDrawTextureErase");
    auto& erase = erasing.AddComponent<TestDrawTextureErase>();
    erase.Mat = CommentFactory::Instance().GetEraseMaterial()->Clone();
    // The eraser's brush is 56 pixels wide, but its Update uses a quarter of that as the half
    // extent: 14, a quad of 28 pixels. TestDrawTexture uses the whole 14 pixels of its brush as
    // the half extent, which also comes to 28.
    erase.Mat->SetTexture("_MainTex", SmallBrush(4 * kBrush, engine::colors::kWhite));
    // The cast gives both entries of the list one type, so the loop can fill the fields they share
    // through the base class.
    for (TestDrawTexture* one : {&first, static_cast<TestDrawTexture*>(&xin)}) {
        one->m_rt = rt;
        one->brush = brush;
    }
    erase.m_rt = rt;
    // Taken back from the material, so the size used for the quad is that of the texture set just
    // above; this line has to follow that one.
    erase.brush = erase.Mat->MainTexture();
    // Leaves the gold brush as the tool in use at the start, the same state that choose(0) brings
    // about.
    second.SetActive(false);
    erasing.SetActive(false);

    const std::array<engine::Ref<engine::SceneObject>, 3> tools{turning, second, erasing};
    // Returns a click handler with its own copy of the refs. Activating the chosen tool and
    // deactivating the other two in one pass keeps two tools from drawing on the same drag.
    const auto choose = [tools](int chosen) {
        return [tools, chosen] {
            for (int i = 0; i < 3; ++i) tools[i]->SetActive(i == chosen);
        };
    };
    bench.AddButton("Turning", "金笔", choose(0));
    bench.AddButton("Xin", "青笔", choose(1));
    bench.AddButton("Erase", "擦", choose(2));
    bench.Readout([tools] {
        for (const engine::Ref<engine::SceneObject>& tool : tools) {
            if (tool->ActiveSelf()) return "在用：" + tool->Name();
        }
        // Wrapped in std::string because both returns of the lambda must deduce the same type; a
        // bare literal would not compile.
        return std::string("在用：无");
    });
}

// CameraDraw writes the brush's place into a material that covers the whole view, while
// UvPaintDraw follows the same pointer and only logs its hits. No texture is painted, so the brush
// shows in a single place at a time.
void BuildBrushOnScreen(const Bench& bench) {
    constexpr int kBrush = 96;
    engine::SceneObject& target =
        Target(bench, engine::Material::Create("lit", engine::theme::kJade));
    // The result lies over the whole view, just before the camera.
    engine::SceneObject& result = bench.holder.AddChild("BrushResult");
    result.SetLocalPosition({0, 0, -9});
    auto material = engine::Material::Create("trial_brush_at");
    // The quad's renderer and CameraDraw hold the same material, so a new brush place shows
    // without further wiring. The renderer starts disabled and is turned on by CameraDraw at the
    // first hit on the ball.
    result.AddComponent<engine::MeshRenderer>(engine::Mesh::Quad(), material).SetEnabled(false);
    auto& draw = bench.holder.AddChild("CameraDraw").AddComponent<CameraDraw>();
    draw.main_camera = bench.camera;
    draw.obj_collider = target.GetComponent<engine::MeshCollider>();
    draw.obj = result;
    draw.material = material;
    draw.brush = SmallBrush(kBrush, engine::theme::kAccent);
    auto& uv = bench.holder.AddChild("UvPaintDraw").AddComponent<UvPaintDraw>();
    uv.main_camera = bench.camera;
    uv.obj_collider = draw.obj_collider;
    uv.brush = draw.brush;
    // Runs once, after the bench has started, so a later change of the field of view or the aspect
    // does not resize the quad.
    bench.WhenStarted([result = engine::Ref<engine::SceneObject>(result),
                       camera = engine::Ref<engine::Camera>(bench.camera)] {
        // Just fills the view at its distance from the camera.
        const float height = 2 * std::tan(glm::radians(camera->settings.field_of_view / 2));
        // The height of the view at distance d is 2 * d * tan(fov / 2), and here d is taken as 1:
        // a field of view of 60 degrees gives about 1.155. Moving the quad nearer or farther would
        // need that factor put in. The width follows from the aspect.
        result->SetLocalScale(engine::Vec3(height * camera->Aspect(), height, 1));
    });
    bench.Readout([material] {
        const engine::Vec4 place = material->GetVector("_BrushInRTPercent");
        return fmt::format("_BrushInRTPercent = ({:.3f}, {:.3f}, {:.3f}, {:.3f})", place.x, place.y,
                           place.z, place.w);
    });
}

// The drawer and the component that triggers it sit on the ball itself, because DecalTestDrawer
// takes the renderer and the collider from its own object.
void BuildDecalDrawer(const Bench& bench) {
    engine::SceneObject& target =
        Target(bench, engine::Material::Create("lit", engine::theme::kJade));
    auto& drawer = target.AddComponent<DecalTestDrawer>();
    drawer.m_brush = {SmallBrush(128, engine::colors::kWhite), "trial"};
    drawer.color = engine::theme::kAccent;
    drawer.factor = 1.5f;
    const engine::ui::Builder preview =
        bench.canvas.Child("Preview")
            .Panel()
            .At(engine::Align::TopRight, engine::theme::kMargin, engine::theme::kMargin)
            .Size(160);
    // The drawer finds this image by its name in Start and shows its paint texture there; under
    // another name the preview would stay empty, while painting would go on.
    preview.RawImage("RawImage_239042").Fill(4);
    auto& held = target.AddComponent<DrawWhileHeld>();
    held.drawer = drawer;
    bench.Readout([shown = engine::Ref<DrawWhileHeld>(held)] {
        return fmt::format("已画 {} 帧", shown->drawn);
    });
}

/// A slider in the row of controls, after its label.
engine::Ref<engine::Slider> AddSlider(const Bench& bench, std::string name, std::string_view label,
                                      float min, float max, float value) {
    // The label is added before the slider so that it stands to its left in the row. No listener
    // is attached here: some callers add one, and some components subscribe in their own Start.
    constexpr float kWidth = 140;
    const engine::ui::Builder controls = bench.Controls();
    controls.Text(name + "Label", std::string(label), engine::theme::kCaption);
    return controls.Slider(std::move(name), min, max, value).Width(kWidth).Get<engine::Slider>();
}

// The component lives on an object of its own and paints on the ball through targetObj. The paint
// shows as a second material over the lit one.
void BuildDrawOnBody(const Bench& bench) {
    engine::SceneObject& target =
        Target(bench, engine::Material::Create("lit", engine::theme::kJade));
    auto& paint = bench.holder.AddChild("DrawOnBody").AddComponent<DrawOnBody>();
    paint.targetObj = target;
    paint.brush = SmallBrush(128, engine::colors::kWhite);
    // A clone, since DrawOnBody::Start writes this ball's paint texture into it, and the factory's
    // material should not carry that.
    paint.rt_material = CommentFactory::Instance().GetMaterial(target)->Clone();
    target.GetComponent<engine::MeshRenderer>()->AppendMaterial(paint.rt_material);
    paint.sliderSize = AddSlider(bench, "Size", "大小", 0.3f, 3, 1);
    paint.sliderAlpha = AddSlider(bench, "Alpha", "浓淡", 0.1f, 1, 1);
    // The range ends just past 2π, about 6.283, which is one full turn in radians; the direction
    // slider of BuildProjectorTest counts degrees instead.
    paint.sliderDirection = AddSlider(bench, "Direction", "方向", 0, 6.3f, 0);
    // DrawOnBody does not subscribe to sliders by itself, so the wiring is done here. The capture
    // refers to the component, not to a local variable, so it stays valid after this function
    // returns, for as long as the component lives.
    paint.sliderSize->changed.Add(&paint, [&paint](float value) { paint.OnClipValue(value); });
    paint.sliderAlpha->changed.Add(&paint, [&paint](float value) { paint.OnAlpha(value); });
    paint.sliderDirection->changed.Add(&paint,
                                       [&paint](float value) { paint.OnAngleValue(value); });
    const engine::Ref<DrawOnBody> shown = paint;
    bench.Readout([shown] {
        return fmt::format("大小 {:.2f}，浓淡 {:.2f}，方向 {:.2f}", shown->factor, shown->color.a,
                           shown->direction);
    });
}

void BuildElementLink(const Bench& bench) {
    const engine::ui::Builder note = bench.canvas.Child("FromBox").Panel().Column().Pad().Fit();
    note.At(engine::Align::TopLeft, 2 * engine::theme::kMargin, 2 * engine::theme::kMargin);
    note.Text("Label", "一段注释：线应从这里的右下角连到球上", engine::theme::kCaption);
    // The name is how the ball is found again a few lines below, so the two strings must match.
    bench.Shape("ToBall", engine::Mesh::Sphere(), {1.5f, -1.5f, 0}, engine::theme::kGold, 1.5f);

    auto& test = bench.holder.AddChild("ElementLink").AddComponent<TestElementLink>();
    test.from = note.Object();
    test.to = bench.holder.FindChild("ToBall");
    test.canvas = engine::Canvas::Of(note.Object());
    const engine::Ref<TestElementLink> shown = test;
    bench.Readout([shown] {
        // There are no end points to report until the component has made its elements, so the
        // readout checks for the first one before it reads them.
        if (!shown->FromElement()) return std::string("连线：还没开始");
        const engine::Vec2 a = shown->FromElement()->Point(), b = shown->ToElement()->Point();
        return fmt::format("两端 ({:.0f}, {:.0f}) 到 ({:.0f}, {:.0f})：元素没有桩，未画线", a.x,
                           a.y, b.x, b.y);
    });
}

// Five projectors share one ball, one brush and one box size, and one of them is active at a time.
// Three also share the far slider, and the last draws into a separate picture instead of the
// scene.
void BuildDecalPrototypes(const Bench& bench) {
    constexpr float kBox = 1.6f;
    engine::SceneObject& target =
        Target(bench, engine::Material::Create("lit", engine::theme::kJade));
    const auto brush = SmallBrush(128, engine::theme::kAccent);
    // Starts at 0, like ProjectDrawHandle::factor, so both agree before the first move. At the end
    // of its range it gives a far distance of 2 * 0.5 = 1.
    const engine::Ref<engine::Slider> far = AddSlider(bench, "FarFactor", "远端", 0, 2, 0);
    // The picture has the same 3 to 4 shape as its panel, at three times the size: 405 by 540
    // against 135 by 180. Changing one without the other would distort it.
    auto rt = std::make_shared<engine::RenderTexture>(405, 540);
    rt->Clear();
    const engine::ui::Builder preview = bench.canvas.Child("Preview").Panel();
    preview.At(engine::Align::TopRight, engine::theme::kMargin, engine::theme::kMargin)
        .Size(135, 180);
    preview.RawImage("CamDirectImage").Fill(4).Get<engine::RawImage>().SetTexture(rt);

    std::vector<engine::Ref<engine::SceneObject>> projectors;
    // The unnamed pointer is there only so that T can be deduced from it; it is null and never
    // read. This spares the callers the awkward syntax for giving a lambda its template argument.
    const auto add = [&]<class T>(std::string_view label, T*, const char* shader) -> T& {
        engine::SceneObject& object = bench.holder.AddChild(std::string(label));
        T& draw = object.AddComponent<T>();
        draw.brush = brush;
        draw.size = kBox;
        draw.decalMat = engine::Material::Create(shader);
        draw.targetObj = target;
        // The list is empty only for the first projector, so that one alone starts active. The
        // test has to come before the projector is added to the list.
        object.SetActive(projectors.empty());
        projectors.emplace_back(object);
        return draw;
    };
    add("ProjectDraw", static_cast<ProjectDraw*>(nullptr), "trial_decal");
    add("ProjectDrawRT", static_cast<ProjectDrawRT*>(nullptr), "trial_decal");
    // The elements of a braced list are evaluated from left to right, so these two become
    // projectors 3 and 4, which the button numbers and the scene's hint rely on.
    for (ProjectDrawHandle* handle :
         {static_cast<ProjectDrawHandle*>(&add(
              "ProjectDrawHandle", static_cast<ProjectDrawHandle*>(nullptr), "trial_decal_handle")),
          static_cast<ProjectDrawHandle*>(&add("ProjectDrawHandleRT",
                                               static_cast<ProjectDrawHandleRT*>(nullptr),
                                               "trial_decal_handle"))}) {
        handle->slider = far;
    }
    auto& direct = add("ProjectDrawHandleRTCamDirect",
                       static_cast<ProjectDrawHandleRTCamDirect*>(nullptr), "trial_decal_handle");
    direct.slider = far;
    // This projector's OnEnable uses the camera at once. Being the fifth, it is left inactive by
    // add, and the camera must be in place before its button activates it.
    direct.camera = bench.camera;
    direct.rt = rt;

    for (std::size_t i = 0; i < projectors.size(); ++i) {
        // Each button copies the whole list, so the buttons may be made only after the last
        // projector has been added. The index counts from 0 and the label from 1: button 3
        // activates projectors[2].
        bench.AddButton(fmt::format("Use{}", i + 1), fmt::format("{}", i + 1), [projectors, i] {
            for (std::size_t j = 0; j < projectors.size(); ++j) {
                projectors[j]->SetActive(i == j);
            }
        });
    }
    bench.Readout([projectors] {
        for (const engine::Ref<engine::SceneObject>& projector : projectors) {
            if (projector->ActiveSelf()) return "在用：" + projector->Name();
        }
        return std::string();
    });
}

// The paint texture is used from two sides: the overlay shows it on the ball, and ProjectorTest
// bakes into it.
void BuildProjectorTest(const Bench& bench) {
    constexpr int kSide = 1024;
    engine::SceneObject& target =
        Target(bench, engine::Material::Create("lit", engine::theme::kJade));
    auto rt = std::make_shared<engine::RenderTexture>(kSide, kSide);
    rt->Clear();
    auto overlay = CommentFactory::Instance().GetMaterial(target)->Clone();
    overlay->SetTexture("_Texture0", rt);
    target.GetComponent<engine::MeshRenderer>()->AppendMaterial(overlay);

    auto& test = bench.holder.AddChild("Projector").AddComponent<ProjectorTest>();
    // The bake takes its brush premultiplied.
    test.brush = std::make_shared<engine::Texture>(
        Premultiplied(SmallBrush(64, engine::colors::kWhite)->Pixels()));
    // Used as the factory returns it, with no clone, so the brush, colour and matrices that
    // ProjectorTest sets are written into that very object.
    test.decalMat = DecalFactory::Instance().GetBakeMaterial();
    test.targetObj = target;
    test.rt = rt;
    test.size = 1.5f;
    // ProjectorTest subscribes to the three sliders in its own Start, so they only have to be
    // assigned here. With a size of 1.5, the range 0.3 to 3 gives a projector edge of 0.45 to 4.5.
    test.sliderSize = AddSlider(bench, "Size", "大小", 0.3f, 3, 1);
    test.sliderAlpha = AddSlider(bench, "Alpha", "浓淡", 0.1f, 1, 1);
    test.sliderDirection = AddSlider(bench, "Direction", "方向", 0, 180, 0);
    const engine::Ref<ProjectorTest> shown = test;
    bench.Readout([shown] {
        return fmt::format("大小 {:.2f}，浓淡 {:.2f}，方向 {:.0f}°", shown->factor, shown->alpha,
                           shown->direction);
    });
}

}  // namespace

// The fields of an entry go by position: identifier, description, hint for the user, and builder.
// The builders are only named here, not called, so making the list creates no scene objects.
SceneList AnnotationScenes() {
    return {
        {"element-link",
         "TestElementLink: a link line from a UI object to a 3D object, whose elements have no "
         "stubs.",
         "Watch: the start ends with a not-implemented error, and no line is drawn.",
         BuildElementLink},
        {"pixel-stamps",
         "DrawOnModel: the brush's pixels go straight into the ball's own texture, clipped at its "
         "edge.",
         "Hold the mouse on the ball and move it; also over the seam at the back.",
         BuildPixelStamps},
        {"screen-strokes",
         "TestDrawTexture, TestDrawTextureXin, TestDrawTextureErase: brush quads drawn in screen "
         "space into a render texture.",
         "Drag anywhere; choose the gold, the jade brush or the eraser below.", BuildScreenStrokes},
        {"brush-on-screen",
         "CameraDraw, UvPaintDraw: the brush placed by screen fractions in a material, and hits "
         "reported.",
         "Hold the mouse on the ball: the brush shows under it.", BuildBrushOnScreen},
        {"decal-drawer",
         "DecalTestDrawer: the simplest drawer, projecting through the hub's draw material.",
         "Hold the mouse on the ball and move it; the paint texture shows top right.",
         BuildDecalDrawer},
        {"draw-on-body",
         "DrawOnBody: decals on a chosen object, with sliders for size, alpha and direction.",
         "Set the sliders, then hold the mouse on the ball and move it.", BuildDrawOnBody},
        {"decal-prototypes",
         "ProjectDraw, ProjectDrawRT, ProjectDrawHandle, ProjectDrawHandleRT, "
         "ProjectDrawHandleRTCamDirect: early decals, drawn again over the ball.",
         "Choose 1 to 5, hold the mouse on the ball. 2 faces away; 3 to 5 need the far slider; 5 "
         "draws into the picture top right.",
         BuildDecalPrototypes},
        {"projector-test", "ProjectorTest: the decal bake by hand, into the ball's paint texture.",
         "Hold the mouse on the ball and move it; the sliders set size, alpha and direction.",
         BuildProjectorTest},
    };
}

}  // namespace atlas::workbench
