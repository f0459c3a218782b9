/*
 * Moves the camera to a region of the body picked from a small panel. One table ties each region
 * to a button, a caption and an acupoint: the start reads the poses of those points, the panel
 * builder makes the buttons, and a click finds them again by name. The panel lives from one click
 * on the main button until a choice, a second click or its being hidden, and is built anew each
 * time.
 */
#include "body/controls/camera_quick_pos.h"

#include "body/body_manager.h"
#include "input/camera/camera_controller.h"
#include "shell/panels/hitter_auto_hide.h"
#include "shell/services/settings.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

// `button` is the object name that both the builder and `onClick` use; `acupoint` is a Chinese
// name that `FindXueWeiChinese` must be able to resolve.
struct Place {
    const char* button;
    const char* caption;
    const char* acupoint;
};

/// By `CameraQuickPos::Region`.
constexpr Place kPlaces[CameraQuickPos::COUNT] = {
    {"Button_head", "头顶", "百会"},    {"Button_face", "面部", "素髎"},
    {"Button_brest", "胸部", "膻中"},   {"Button_fubu", "腹部", "中脘"},
    {"Button_yinbu", "会阴", "会阴"},   {"Button_datui", "大腿", "伏兔"},
    {"Button_xigai", "膝盖", "犊鼻"},   {"Button_xiaotui", "小腿", "足三里"},
    {"Button_jiaobei", "脚背", "太冲"}, {"Button_jiaodi", "脚底", "涌泉"},
    {"Button_shangbi", "上臂", "天泉"}, {"Button_cunguanchi", "寸关尺", "太渊"},
    {"Button_shouxin", "手心", "劳宫"},
};

constexpr float kRegionDistance = 4;

/// Keeps a press between the panel's buttons from reaching the button that the panel hangs from.
class Backstop : public engine::Component, public engine::PressHandler {};

}  // namespace

/// A hidden panel is not shown again: the next click makes a fresh one.
class CameraQuickPos::OnHide : public engine::Component {
public:
    explicit OnHide(CameraQuickPos& owner) : This(owner) {}

private:
    void OnDisable() override {
        // `DestroyPanel` empties the member before it destroys the object, so a panel closed that
        // way no longer matches here and is not destroyed a second time. An older panel cannot
        // take down a newer one either.
        if (This && This->panel.Get() == &Object()) This->DestroyPanel();
    }

    engine::Ref<CameraQuickPos> This;
};

void CameraQuickPos::Start() {
    using Points = IUIManager::ScenePoints;
    GetComponent<engine::Button>()->clicked.Add(this, &CameraQuickPos::onClick);
    for (int i = 0; i < COUNT; ++i) {
        // The result is used unchecked, so every acupoint in the table needs a marker on the body
        // by now.
        const auto anchor = BodyManager1::Instance()->FindXueWeiChinese(kPlaces[i].acupoint);
        // Poses are copied once; a marker that moves later does not change where the camera goes.
        pos[i] = anchor->Position();
        rotation[i] = anchor->Rotation();
    }
    // One invisible target serves all regions and is moved to the chosen pose before the camera
    // looks at it.
    empty = engine::SceneObject::Create("QuickPosTarget");
    Points::Register({Points::Normal, Points::CommentEdit, Points::CommentShow}, Object());
    if (Settings::IsNeedShowTipCameraQuickPos()) {
        Utility::ShowUITipSeq("快速定位", Object(), Utility::CORNER_LEFT_BOTTOM, 3, 2, false);
    }
}

void CameraQuickPos::onClick() {
    Settings::SetIsNeedShowTipCameraQuickPos(false);
    if (panel) return DestroyPanel();

    panel = engine::Templates::Instantiate(kPanelPath, Object());
    // Over the rest of the screen, wherever the button comes in the order of drawing.
    panel->AddComponent<engine::Canvas>().SetSortingOrder(1);
    // Were the button outside, pressing it would close the panel and the click open it again.
    panel->AddComponent<HitterAutoHide::MultiHitterStub>().AddAdditonTester(Object(), true);
    // Added after `panel` is assigned, because `OnDisable` compares its own object with that
    // member.
    panel->AddComponent<OnHide>(*this);
    for (int i = 0; i < COUNT; ++i) {
        panel->FindBelow(kPlaces[i].button)
            ->GetComponent<engine::Button>()
            ->clicked.Add(this, [this, i] { LookAt(i); });
    }
}

void CameraQuickPos::LookAt(int index) {
    empty->SetPosition(pos.at(index));
    empty->SetRotation(rotation.at(index));
    Singleton<ICameraController>::Instance()->CameraLookAt(empty, engine::kUp, kRegionDistance);
    DestroyPanel();
}

void CameraQuickPos::DestroyPanel() {
    engine::Destroy(std::exchange(panel, nullptr));
}

void BuildQuickPosPanel(engine::ui::Builder panel) {
    struct Row {
        const char* heading;
        CameraQuickPos::Region first, end;
    };
    using enum CameraQuickPos::Region;
    constexpr engine::Vec2 kButtonSize{84, engine::theme::kTouchTarget};

    panel.At(engine::Align::TopLeft, engine::theme::kIconButtonSize + engine::theme::kGap);
    panel.Panel(engine::theme::kDialog)
        .Column(engine::theme::kSmallGap)
        .Pad(engine::theme::kMargin)
        .Fit()
        .With<Backstop>();
    // Each row takes a half-open range of `Region`: the first runs from `HEAD` up to but not
    // including `BREAST`. The rows need not follow the table's order, as the arms come third here
    // but last in the table. A region added to the enum must fall inside one of these ranges, or
    // `onClick` will look for a button that was not built.
    for (const Row& row :
         {Row{"头面", HEAD, BREAST}, Row{"躯干", BREAST, DATUI}, Row{"上肢", SHANGBI, COUNT},
          Row{"下肢", DATUI, JIAOBEI}, Row{"足部", JIAOBEI, SHANGBI}}) {
        const engine::ui::Builder line = panel.Child("Row").Row(engine::theme::kSmallGap).Fit();
        line.Text("Heading", row.heading, engine::theme::kHeading)
            .Size(60, kButtonSize.y)
            .Aligned(engine::Align::Left);
        for (int i = row.first; i < row.end; ++i) {
            line.Button(kPlaces[i].button)
                .Label(kPlaces[i].caption)
                .Size(kButtonSize.x, kButtonSize.y);
        }
    }
}

}  // namespace atlas
