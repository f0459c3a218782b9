/*
 * Gives organs an operator menu and keeps its two look toggles in step with them. The menu is one
 * shared template, so title and toggles find their organ only when they start, through the
 * SelectStub on their parent. A tap goes from the toggle through OnChecked to the organ's state; a
 * change of state comes back through the listener to Follow. Using a toggle also switches off its
 * tip in the settings.
 */
#include "body/organs/organ_menu.h"

#include "body/organs/organ_resources.h"
#include "body/organs/zangfu_factory.h"
#include "engine/physics/physics.h"
#include "input/menu/menu_bar.h"
#include "shell/panels/valid_ui_center.h"
#include "shell/services/settings.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

constexpr float kTipSeconds = 3;

// The item must be a direct child of the object with the SelectStub; one level deeper, the lookup
// would miss it.
engine::SceneObject& OrganOf(const engine::Component& item) {
    return *item.Object().Parent()->GetComponent<SelectStub>()->Obj3D();
}

/// One template serves all organs, so the title is written when the menu opens.
class OrganTitle : public engine::Component {
    void Start() override {
        GetComponent<engine::Text>()->SetText(OrganCaption(OrganOf(*this).Name()));
    }
};

}  // namespace

void FlyMenuDeorator::Start() {
    ZangFuFactory::Instance().OnZangfuCreate.Add(
        this, [this](engine::SceneObject& organ, const std::string&) {
            SelectPanel::Create(organ, true, menu_template);
        });
}

void ZangfuPressed::Awake() {
    Object().AddComponent<engine::MeshCollider>();
    SelectPanel::Create(Object(), true, menu_template);
}

void ZangfuLookItem::Start() {
    state = StateOperator::Of(OrganOf(*this));
    // The toggle takes the organ's present look before OnChecked is connected, as the organ may
    // have changed before the menu opened.
    Follow();
    state->AddListener({this, [this](engine::SceneObject&, int, int, int) { Follow(); }});

    engine::Toggle& toggle = *GetComponent<engine::Toggle>();
    toggle.changed.Add(this, &ZangfuLookItem::OnChecked);
    UIOpReporter::ToggleReporter::Watch(toggle);
    OfferTip();
}

void ZangfuLookItem::Follow() {
    // Set quietly because this change comes from the organ. Sent through OnChecked, it would set
    // the look again and end the tip without a tap.
    GetComponent<engine::Toggle>()->SetOnQuiet(Worn(*state));
}

void ZangfuFlyMenuItem::OnChecked(bool is_on) {
    Settings::SetIsNeedShowTipSwitchTransparent(false);
    state->SetTransparent(is_on);
}

void ZangfuFlyMenuItem::OfferTip() {
    if (!Settings::IsNeedShowTipSwitchTransparent()) return;
    Utility::ShowUITip("透视脏腑", Object(), Utility::CORNER_LEFT_BOTTOM, kTipSeconds, 2, false);
}

void ZangfuFlyMenuItemQi::OnChecked(bool is_on) {
    Settings::SetIsNeedShowTipSwitchQiHua(false);
    state->SetQihua(is_on);
}

void ZangfuFlyMenuItemQi::OfferTip() {
    if (!Settings::IsNeedShowTipSwitchQiHua()) return;
    Utility::ShowUITip("切换脏腑气化状态", Object(), Utility::CORNER_LEFT_BOTTOM, kTipSeconds, 1.2f,
                       false);
}

void BuildOrganMenu(engine::ui::Builder menu) {
    BuildOperatorMenu(menu, "脏腑").Part("Title").With<OrganTitle>();
    menu.Chip("TransparentToggle").Label("透视").With<ZangfuFlyMenuItem>();
    menu.Chip("QiToggle").Label("气化").With<ZangfuFlyMenuItemQi>();
}

}  // namespace atlas
