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
std::shared_ptr<Texture> SmallBrush(int side, Color tint,
                                    const char* path = "Textures/Comment/brush/Brush1") {
    Picture picture = Straightened(ReducedBrush(Texture::LoadResource(path)->Pixels(), side));
    for (Pixel& pixel : picture.pixels) {
        const Color straight = pixel.ToColor();
        pixel = Pixel::From(Color(tint.r, tint.g, tint.b, straight.a * tint.a));
    }
    return std::make_shared<Texture>(std::move(picture));
}

/// A ball that rays hit, before the camera.
SceneObject& Target(const Bench& bench, std::shared_ptr<Material> material) {
    SceneObject& ball =
        bench.Shape("Target", Mesh::Sphere(), {0, -0.4f, 0}, theme::kJade, kBallSize);
    ball.GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    ball.AddComponent<MeshCollider>();
    return ball;
}

/// A picture over the whole canvas, under the caption.
RawImage& WholeScreenImage(const Bench& bench, std::string name,
                           const std::shared_ptr<Texture>& texture) {
    const ui::Builder image =
        ui::Builder(*bench.canvas.Object().Parent()).RawImage(std::move(name)).Fill().PassThrough();
    image.Object().SetSiblingIndex(0);
    RawImage& raw = image.Get<RawImage>();
    raw.SetTexture(texture);
    return raw;
}

/// Has a drawer draw wherever the mouse is held, as the painter would.
class DrawWhileHeld : public Component {
public:
    Ref<DecalTestDrawer> drawer;
    int drawn = 0;

private:
    void Update() override {
        if (Pointers::Held() && drawer->DrawAt(Pointers::Position())) ++drawn;
    }
};

void BuildPixelStamps(const Bench& bench) {
    constexpr int kSide = 256, kBrush = 40;
    auto texture = std::make_shared<Texture>(Picture(kSide, kSide));
    auto material = Material::Create("trial_addition", theme::kJade);
    material->SetTexture("_Texture2D_Additon", texture);
    auto& model = Target(bench, material).AddComponent<DrawOnModel>();
    model.m_brush = SmallBrush(kBrush, theme::kAccent);
    const Ref<DrawOnModel> shown = model;
    bench.Readout([shown, texture] {
        int painted = 0;
        for (const Pixel& pixel : texture->Pixels().pixels) painted += pixel.a > 0;
        return fmt::format("已盖章的像素：{}", painted);
    });
}

void BuildScreenStrokes(const Bench& bench) {
    constexpr int kSide = 512, kBrush = 14;
    auto rt = std::make_shared<RenderTexture>(kSide, kSide);
    rt->Clear();
    WholeScreenImage(bench, "Strokes", rt);
    const auto brush = SmallBrush(kBrush, colors::kWhite);
    const auto stamp = [&](Color color) {
        auto material = CommentFactory::Instance().GetDrawTextureMaterial()->Clone();
        material->SetTexture("_MainTex", brush);
        material->SetColor("_Color0", color);
        return material;
    };
    SceneObject& turning = bench.holder.AddChild("TestDrawTexture");
    auto& first = turning.AddComponent<TestDrawTexture>();
    first.Mat = stamp(theme::kGold);
    SceneObject& second = bench.holder.AddChild("TestDrawTextureXin");
    auto& xin = second.AddComponent<TestDrawTextureXin>();
    xin.Mat = stamp(theme::kJade);
    SceneObject& erasing = bench.holder.AddChild("TestDrawTextureErase");
    auto& erase = erasing.AddComponent<TestDrawTextureErase>();
    erase.Mat = CommentFactory::Instance().GetEraseMaterial()->Clone();
    erase.Mat->SetTexture("_MainTex", SmallBrush(4 * kBrush, colors::kWhite));
    for (TestDrawTexture* one : {&first, static_cast<TestDrawTexture*>(&xin)}) {
        one->m_rt = rt;
        one->brush = brush;
    }
    erase.m_rt = rt;
    erase.brush = erase.Mat->MainTexture();
    second.SetActive(false);
    erasing.SetActive(false);

    const std::array<Ref<SceneObject>, 3> tools{turning, second, erasing};
    const auto choose = [tools](int chosen) {
        return [tools, chosen] {
            for (int i = 0; i < 3; ++i) tools[i]->SetActive(i == chosen);
        };
    };
    bench.AddButton("Turning", "金笔", choose(0));
    bench.AddButton("Xin", "青笔", choose(1));
    bench.AddButton("Erase", "擦", choose(2));
    bench.Readout([tools] {
        for (const Ref<SceneObject>& tool : tools) {
            if (tool->ActiveSelf()) return "在用：" + tool->Name();
        }
        return std::string("在用：无");
    });
}

void BuildBrushOnScreen(const Bench& bench) {
    constexpr int kBrush = 96;
    SceneObject& target = Target(bench, Material::Create("lit", theme::kJade));
    // The result lies over the whole view, just before the camera.
    SceneObject& result = bench.holder.AddChild("BrushResult");
    result.SetLocalPosition({0, 0, -9});
    auto material = Material::Create("trial_brush_at");
    result.AddComponent<MeshRenderer>(Mesh::Quad(), material).SetEnabled(false);
    auto& draw = bench.holder.AddChild("CameraDraw").AddComponent<CameraDraw>();
    draw.main_camera = bench.camera;
    draw.obj_collider = target.GetComponent<MeshCollider>();
    draw.obj = result;
    draw.material = material;
    draw.brush = SmallBrush(kBrush, theme::kAccent);
    auto& uv = bench.holder.AddChild("UvPaintDraw").AddComponent<UvPaintDraw>();
    uv.main_camera = bench.camera;
    uv.obj_collider = draw.obj_collider;
    uv.brush = draw.brush;
    bench.WhenStarted([result = Ref<SceneObject>(result), camera = Ref<Camera>(bench.camera)] {
        // Just fills the view at its distance from the camera.
        const float height = 2 * std::tan(glm::radians(camera->settings.field_of_view / 2));
        result->SetLocalScale(Vec3(height * camera->Aspect(), height, 1));
    });
    bench.Readout([material] {
        const Vec4 place = material->GetVector("_BrushInRTPercent");
        return fmt::format("_BrushInRTPercent = ({:.3f}, {:.3f}, {:.3f}, {:.3f})", place.x, place.y,
                           place.z, place.w);
    });
}

void BuildDecalDrawer(const Bench& bench) {
    SceneObject& target = Target(bench, Material::Create("lit", theme::kJade));
    auto& drawer = target.AddComponent<DecalTestDrawer>();
    drawer.m_brush = {SmallBrush(128, colors::kWhite), "trial"};
    drawer.color = theme::kAccent;
    drawer.factor = 1.5f;
    const ui::Builder preview = bench.canvas.Child("Preview")
                                    .Panel()
                                    .At(Align::TopRight, theme::kMargin, theme::kMargin)
                                    .Size(160);
    preview.RawImage("RawImage_239042").Fill(4);
    auto& held = target.AddComponent<DrawWhileHeld>();
    held.drawer = drawer;
    bench.Readout(
        [shown = Ref<DrawWhileHeld>(held)] { return fmt::format("已画 {} 帧", shown->drawn); });
}

/// A slider in the row of controls, after its label.
Ref<Slider> AddSlider(const Bench& bench, std::string name, std::string_view label, float min,
                      float max, float value) {
    constexpr float kWidth = 140;
    const ui::Builder controls = bench.Controls();
    controls.Text(name + "Label", std::string(label), theme::kCaption);
    return controls.Slider(std::move(name), min, max, value).Width(kWidth).Get<Slider>();
}

void BuildDrawOnBody(const Bench& bench) {
    SceneObject& target = Target(bench, Material::Create("lit", theme::kJade));
    auto& paint = bench.holder.AddChild("DrawOnBody").AddComponent<DrawOnBody>();
    paint.targetObj = target;
    paint.brush = SmallBrush(128, colors::kWhite);
    paint.rt_material = CommentFactory::Instance().GetMaterial(target)->Clone();
    target.GetComponent<MeshRenderer>()->AppendMaterial(paint.rt_material);
    paint.sliderSize = AddSlider(bench, "Size", "大小", 0.3f, 3, 1);
    paint.sliderAlpha = AddSlider(bench, "Alpha", "浓淡", 0.1f, 1, 1);
    paint.sliderDirection = AddSlider(bench, "Direction", "方向", 0, 6.3f, 0);
    paint.sliderSize->changed.Add(&paint, [&paint](float value) { paint.OnClipValue(value); });
    paint.sliderAlpha->changed.Add(&paint, [&paint](float value) { paint.OnAlpha(value); });
    paint.sliderDirection->changed.Add(&paint,
                                       [&paint](float value) { paint.OnAngleValue(value); });
    const Ref<DrawOnBody> shown = paint;
    bench.Readout([shown] {
        return fmt::format("大小 {:.2f}，浓淡 {:.2f}，方向 {:.2f}", shown->factor, shown->color.a,
                           shown->direction);
    });
}

void BuildElementLink(const Bench& bench) {
    const ui::Builder note = bench.canvas.Child("FromBox").Panel().Column().Pad().Fit();
    note.At(Align::TopLeft, 2 * theme::kMargin, 2 * theme::kMargin);
    note.Text("Label", "一段注释：线应从这里的右下角连到球上", theme::kCaption);
    bench.Shape("ToBall", Mesh::Sphere(), {1.5f, -1.5f, 0}, theme::kGold, 1.5f);

    auto& test = bench.holder.AddChild("ElementLink").AddComponent<TestElementLink>();
    test.from = note.Object();
    test.to = bench.holder.FindChild("ToBall");
    test.canvas = Canvas::Of(note.Object());
    const Ref<TestElementLink> shown = test;
    bench.Readout([shown] {
        if (!shown->FromElement()) return std::string("连线：还没开始");
        const Vec2 a = shown->FromElement()->Point(), b = shown->ToElement()->Point();
        return fmt::format("两端 ({:.0f}, {:.0f}) 到 ({:.0f}, {:.0f})：元素没有桩，未画线", a.x,
                           a.y, b.x, b.y);
    });
}

void BuildDecalPrototypes(const Bench& bench) {
    constexpr float kBox = 1.6f;
    SceneObject& target = Target(bench, Material::Create("lit", theme::kJade));
    const auto brush = SmallBrush(128, theme::kAccent);
    const Ref<Slider> far = AddSlider(bench, "FarFactor", "远端", 0, 2, 0);
    auto rt = std::make_shared<RenderTexture>(405, 540);
    rt->Clear();
    const ui::Builder preview = bench.canvas.Child("Preview").Panel();
    preview.At(Align::TopRight, theme::kMargin, theme::kMargin).Size(135, 180);
    preview.RawImage("CamDirectImage").Fill(4).Get<RawImage>().SetTexture(rt);

    std::vector<Ref<SceneObject>> projectors;
    const auto add = [&]<class T>(std::string_view label, T*, const char* shader) -> T& {
        SceneObject& object = bench.holder.AddChild(std::string(label));
        T& draw = object.AddComponent<T>();
        draw.brush = brush;
        draw.size = kBox;
        draw.decalMat = Material::Create(shader);
        draw.targetObj = target;
        object.SetActive(projectors.empty());
        projectors.emplace_back(object);
        return draw;
    };
    add("ProjectDraw", static_cast<ProjectDraw*>(nullptr), "trial_decal");
    add("ProjectDrawRT", static_cast<ProjectDrawRT*>(nullptr), "trial_decal");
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
    direct.camera = bench.camera;
    direct.rt = rt;

    for (std::size_t i = 0; i < projectors.size(); ++i) {
        bench.AddButton(fmt::format("Use{}", i + 1), fmt::format("{}", i + 1), [projectors, i] {
            for (std::size_t j = 0; j < projectors.size(); ++j) {
                projectors[j]->SetActive(i == j);
            }
        });
    }
    bench.Readout([projectors] {
        for (const Ref<SceneObject>& projector : projectors) {
            if (projector->ActiveSelf()) return "在用：" + projector->Name();
        }
        return std::string();
    });
}

void BuildProjectorTest(const Bench& bench) {
    constexpr int kSide = 1024;
    SceneObject& target = Target(bench, Material::Create("lit", theme::kJade));
    auto rt = std::make_shared<RenderTexture>(kSide, kSide);
    rt->Clear();
    auto overlay = CommentFactory::Instance().GetMaterial(target)->Clone();
    overlay->SetTexture("_Texture0", rt);
    target.GetComponent<MeshRenderer>()->AppendMaterial(overlay);

    auto& test = bench.holder.AddChild("Projector").AddComponent<ProjectorTest>();
    // The bake takes its brush premultiplied.
    test.brush = std::make_shared<Texture>(Premultiplied(SmallBrush(64, colors::kWhite)->Pixels()));
    test.decalMat = DecalFactory::Instance().GetBakeMaterial();
    test.targetObj = target;
    test.rt = rt;
    test.size = 1.5f;
    test.sliderSize = AddSlider(bench, "Size", "大小", 0.3f, 3, 1);
    test.sliderAlpha = AddSlider(bench, "Alpha", "浓淡", 0.1f, 1, 1);
    test.sliderDirection = AddSlider(bench, "Direction", "方向", 0, 180, 0);
    const Ref<ProjectorTest> shown = test;
    bench.Readout([shown] {
        return fmt::format("大小 {:.2f}，浓淡 {:.2f}，方向 {:.0f}°", shown->factor, shown->alpha,
                           shown->direction);
    });
}

}  // namespace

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
