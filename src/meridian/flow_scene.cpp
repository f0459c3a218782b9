#include "meridian/flow_scene.h"

#include "engine/core/screen.h"
#include "engine/render/meshes/model_objects.h"
#include "meridian/dial/dial_face.h"
#include "meridian/view/ellipse_rotate.h"
#include "shell/ui/main_layout.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

using engine::theme::kGap, engine::theme::kMargin;

// In canvas units. Upright, the card stops short of the two buttons at the top right.
constexpr float kUprightCardWidth =
    engine::Canvas::kShortSide - 2 * kMargin - 2 * (engine::theme::kIconButtonSize + kGap);
constexpr float kUprightInset = 176, kLevelInset = 264;
constexpr engine::TextStyle kPointName{engine::Font::Kai, 52, engine::theme::kText};
/// Close enough for the names beside the points to be read.
constexpr float kInsetFieldOfView = 38;

/// Keeps the card off the middle of the screen, where the flag is: above it in an upright window,
/// to its right in a wide one. Also gives the see camera a picture
/// of just the size at which it is shown.
class FlowLayout : public engine::Component {
public:
    engine::Ref<engine::SceneObject> card, inset, captions;
    engine::Ref<engine::Camera> camera;

private:
    void Start() override {
        Arrange();
        engine::Screen::Resized().Add(this, &FlowLayout::Arrange);
    }

    void Arrange() {
        const engine::IVec2 screen = engine::Screen::Size();
        const bool wide = screen.x > screen.y;
        const float side = wide ? kLevelInset : kUprightInset;
        engine::ui::Builder(*inset).Size(side).At(engine::Align::TopLeft, kGap, kGap);
        if (wide) {
            engine::ui::Builder(*card).Size(side + 2 * kGap, side + kUprightInset + 3 * kGap);
            engine::ui::Builder(*captions).Fill({kMargin, side + 2 * kGap, kMargin, kGap});
            engine::ui::Builder(*card).At(engine::Align::TopRight, kMargin, kTopBarHeight);
        } else {
            engine::ui::Builder(*card).Size(kUprightCardWidth, side + 2 * kGap);
            engine::ui::Builder(*captions).Fill(
                {side + kGap + engine::theme::kPadding, kGap, kMargin, kGap});
            engine::ui::Builder(*card).At(engine::Align::TopLeft, kMargin, kMargin);
        }

        const float pixels_per_unit = std::min(screen.x, screen.y) / engine::Canvas::kShortSide;
        const int pixels = static_cast<int>(std::lround(side * pixels_per_unit));
        camera->settings.target = std::make_shared<engine::RenderTexture>(pixels, pixels);
        // The figure fills the small picture from close by, where the main view would want its
        // finest skin; at this size a coarser one looks the same.
        camera->settings.detail_scale = static_cast<float>(pixels) / screen.y;
        inset->GetComponent<engine::Image>()->SetSprite(camera->settings.target);
    }
};

engine::SceneObject& BuildSeeObject(engine::SceneObject& holder) {
    engine::SceneObject& landmarks = holder.AddChild("OrbitLandmarks");
    engine::BuildModel(landmarks, "models/orbit_landmarks");

    engine::SceneObject& object = holder.AddChild("ObjectSee");
    auto& orbit = object.AddComponent<EllipseRotate>();
    orbit.SetEnabled(false);
    orbit.baihui = landmarks.FindChild("baihui");
    orbit.yongquan = landmarks.FindChild("yongquan");
    orbit.shanzhong = landmarks.FindChild("shanzhong");
    orbit.zhiyang = landmarks.FindChild("zhiyang");
    orbit.zhongchong = landmarks.FindChild("zhongchong");
    return object;
}

engine::Camera& BuildSeeCamera(engine::SceneObject& holder) {
    auto& camera = holder.AddChild(UIStateManager::kCameraSee).AddComponent<engine::Camera>();
    camera.settings = {.field_of_view = kInsetFieldOfView,
                       .near_clip = 0.1f,
                       .far_clip = 30,
                       .depth = 1,
                       .culling_mask = ~engine::Layers::Bit(engine::Layers::kUI)};
    camera.SetEnabled(false);
    return camera;
}

engine::Text& Caption(engine::ui::Builder captions, const char* name,
                      const engine::TextStyle& style, float height) {
    return captions.Text(name, "", style)
        .Height(height)
        .Aligned(engine::Align::Left)
        .Get<engine::Text>();
}

}  // namespace

FlowScene BuildFlowScene(const MainLayout& layout) {
    FlowScene flow;
    flow.view.objsee = BuildSeeObject(layout.holder);
    flow.view.camerasee = BuildSeeCamera(layout.holder);

    const engine::ui::Builder views = layout.views.Child("Flow").Fill();
    const engine::ui::Builder card = views.Child("FlowCard").Panel().With<Utility::TipCover>();
    const engine::ui::Builder inset = card.Hidden().Child("FlowInset");
    inset.Panel({engine::colors::kWhite, engine::theme::kControlRadius, engine::theme::kFaintLine});
    const engine::ui::Builder captions =
        card.Child("FlowCaptions").Column(engine::theme::kSmallGap);
    flow.view.jingluo = Caption(captions, "MeridianCaption", engine::theme::kHeading, 32);
    flow.view.xuewei = Caption(captions, "PointCaption", kPointName, 62);
    captions.Rule();
    flow.view.function = Caption(captions, "FunctionCaption", engine::theme::kBody, 60);

    // Seen from the front, the figure is to the right of its meridians. The return button fits into
    // the corner that the dial leaves, clear of its outer ring.
    constexpr float kClearOfReturn = kMargin + 22;
    const engine::ui::Builder dial =
        views.Child("Dial").At(engine::Align::BottomLeft, kClearOfReturn, kClearOfReturn);
    flow.dial = BuildDial(dial, ToolButton(layout.dial, "DialButton", "dial", "流注"));

    auto& arranger = views.Add<FlowLayout>();
    arranger.card = card.Object();
    arranger.inset = inset.Object();
    arranger.captions = captions.Object();
    arranger.camera = flow.view.camerasee;

    flow.ui_state = views.Add<UIStateManager>();
    flow.ui_state->m_LiuZhuUI = card.Object();
    flow.ui_state->m_common = layout.common.Object();
    return flow;
}

}  // namespace atlas
