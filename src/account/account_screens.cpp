#include "account/account_screens.h"

#include "account/ui/avatar_scroll_view.h"
#include "account/ui/ui_factory.h"
#include "account/ui/user_canvas.h"
#include "engine/scene/resources.h"
#include "shell/ui/main_layout.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

using namespace AvatorUI;

constexpr Insets kDialogPadding{28, 16, 28, 28};
constexpr float kEmblemSize = 104, kNoteHeight = 28;
constexpr float kOwnPanelWidth = 400, kPortraitSize = 216;
constexpr int kPickerColumns = 5, kPickerRows = UserCanvas::kPickerAvatars / kPickerColumns;
constexpr float kItemSize = 112;
/// Tall enough to hide the own panel, over which it opens.
constexpr Insets kGridPadding{0, 22};

constexpr float SpanOf(int items) {
    return items * kItemSize + (items - 1) * theme::kGap;
}

/// Dims the screen, and gives the column of the dialog in its middle.
ui::Builder Dialog(ui::Builder root, float width) {
    // Tips belong to the controls beneath, and would stand out undimmed over the scrim.
    root.With<Utility::TipCover>();
    const ui::Builder dialog = root.Fill().Panel({theme::kScrim}).Child("Dialog");
    return dialog.Panel(theme::kDialog).Width(width).Column().Pad(kDialogPadding).FitHeight();
}

/// A round button that shows the default avatar until it is given another.
ui::Builder Face(ui::Builder parent, std::string name, Color rim) {
    const ui::Builder face = parent.Child(std::move(name));
    face.Panel({colors::kWhite, theme::kRound, rim}).Clickable();
    face.Get<Image>().SetSprite(Content::ContentFactory::Sprites().DefaultAvator(0));
    return face;
}

void Ringed(ui::Builder side, Color ring, float ring_width, float gap) {
    side.Panel({ring, theme::kRound}).With<AvatorSideAction>();
    const ui::Builder mat = side.Child("Mat").Panel({theme::kInk, theme::kRound}).Fill(ring_width);
    Face(mat, "Face", colors::kClear).Fill(gap);
}

void BuildSmallButton(ui::Builder small) {
    small.Size(theme::kIconButtonSize).With<AvatorSmallAction>();
    Face(small, "AvatarButton", theme::kHairline).Fill();
}

void BuildPickerItem(ui::Builder item) {
    Ringed(item.Size(kItemSize), theme::kInkRaised, 4, 3);
}

void BuildPicker(ui::Builder root) {
    root.With<AvatarScrollView>();
    const ui::Builder dialog = Dialog(root, SpanOf(kPickerColumns) + kDialogPadding.Total().x);
    dialog.Text("Title", "选择头像", theme::kTitle)
        .Height(theme::kTouchTarget)
        .Aligned(Align::Left);
    dialog.Rule();
    const ui::Builder list = dialog.Scroll("Avatars");
    list.Height(SpanOf(kPickerRows) + kGridPadding.Total().y);
    list.Content().Grid(Vec2(kItemSize), theme::kGap, kPickerColumns).Pad(kGridPadding);
    list.Text("NoAvatars", "没有取得头像，请稍后再试").Tint(theme::kQuietText).Hidden();

    const ui::Builder buttons = dialog.Child("Buttons").Height(theme::kControlHeight).Row();
    buttons.Spacer();
    buttons.Button("no").Label("取消");
    buttons.Button("yes").Label("确定").Primary().Disabled();
}

void BuildOwnPanel(ui::Builder root) {
    const ui::Builder dialog = Dialog(root, kOwnPanelWidth);
    TitleRow(dialog, "我的账号", "Undo");
    dialog.Rule();
    const ui::Builder portrait = dialog.Child("Portrait").Height(kPortraitSize + theme::kGap);
    const ui::Builder side = portrait.Child("side").Size(kPortraitSize).At(Align::Bottom);
    Ringed(side, theme::kGold, 2, 5);
    const ui::Builder badge =
        side.Child("Badge").Size(theme::kTouchTarget).At(Align::BottomRight, 8, 8);
    badge.Panel({theme::kAccent, theme::kRound, theme::kInk, 3}).PassThrough();
    badge.Icon("Icon", "edit").Size(22);
    dialog.Text("UserName", "", theme::kTitle).Height(40).Overflowing(Overflow::Ellipsis);
    dialog.Text("HeadHint", "", theme::kCaption).Height(22);
}

void BuildLoginForm(ui::Builder root) {
    const ui::Builder form = Dialog(root, theme::kDialogWidth);
    TitleRow(form, "登录账号", "LoginClose");
    form.Rule();
    form.Child("Crest")
        .Height(kEmblemSize + theme::kPadding)
        .Image("Emblem", "app/emblem")
        .Size(kEmblemSize);
    form.Field("phone").Hint("手机号").Leading("phone");
    form.Field("pwd").Hint("密码").Leading("lock").Masked();
    form.Text("LoginNote", "", theme::kCaption).Height(kNoteHeight);
    form.Button("LoginButton").Label("登录").Primary();
}

Ref<SceneObject> Template(std::string name, void (*build)(ui::Builder)) {
    SceneObject& root = SceneObject::CreateDormant(std::move(name));
    root.SetLayer(Layers::kUI);
    build(root);
    return root;
}

}  // namespace

void RegisterAccountTemplates() {
    Templates::Register(Factory::FactoryTemplateHolder::kPath, [](SceneObject& root) {
        root.AddComponent<Factory::FactoryTemplateHolder>().templates = {
            .picker = Template("AvatarPicker", BuildPicker),
            .picker_item = Template("AvatarItem", BuildPickerItem),
            .small_button = Template("AvatorSmall", BuildSmallButton),
            .own_panel = Template("PanelMe", BuildOwnPanel),
            .login_form = Template("PanelLogin", BuildLoginForm),
        };
    });
}

void BuildUserCanvas(const MainLayout& layout) {
    const ui::Builder canvas(layout.holder.AddChild("UserCanvas"));
    canvas.Canvas(canvas_order::kDialog, layout.top_camera);
    canvas.Add<UserCanvas>().buttonParent = layout.avatar.Object();
}

}  // namespace atlas
