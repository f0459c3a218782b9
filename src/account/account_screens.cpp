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

constexpr engine::Insets kDialogPadding{28, 16, 28, 28};
constexpr float kEmblemSize = 104, kNoteHeight = 28;
constexpr float kOwnPanelWidth = 400, kPortraitSize = 216;
constexpr int kPickerColumns = 5, kPickerRows = UserCanvas::kPickerAvatars / kPickerColumns;
constexpr float kItemSize = 112;
/// Tall enough to hide the own panel, over which it opens.
constexpr engine::Insets kGridPadding{0, 22};

constexpr float SpanOf(int items) {
    return items * kItemSize + (items - 1) * engine::theme::kGap;
}

/// Dims the screen, and gives the column of the dialog in its middle.
engine::ui::Builder Dialog(engine::ui::Builder root, float width) {
    // Tips belong to the controls beneath, and would stand out undimmed over the scrim.
    root.With<Utility::TipCover>();
    const engine::ui::Builder dialog = root.Fill().Panel({engine::theme::kScrim}).Child("Dialog");
    return dialog.Panel(engine::theme::kDialog)
        .Width(width)
        .Column()
        .Pad(kDialogPadding)
        .FitHeight();
}

/// A round button that shows the default avatar until it is given another.
engine::ui::Builder Face(engine::ui::Builder parent, std::string name, engine::Color rim) {
    const engine::ui::Builder face = parent.Child(std::move(name));
    face.Panel({engine::colors::kWhite, engine::theme::kRound, rim}).Clickable();
    face.Get<engine::Image>().SetSprite(Content::ContentFactory::Sprites().DefaultAvator(0));
    return face;
}

void Ringed(engine::ui::Builder side, engine::Color ring, float ring_width, float gap) {
    side.Panel({ring, engine::theme::kRound}).With<AvatorSideAction>();
    const engine::ui::Builder mat =
        side.Child("Mat").Panel({engine::theme::kInk, engine::theme::kRound}).Fill(ring_width);
    Face(mat, "Face", engine::colors::kClear).Fill(gap);
}

void BuildSmallButton(engine::ui::Builder small) {
    small.Size(engine::theme::kIconButtonSize).With<AvatorSmallAction>();
    Face(small, "AvatarButton", engine::theme::kHairline).Fill();
}

void BuildPickerItem(engine::ui::Builder item) {
    Ringed(item.Size(kItemSize), engine::theme::kInkRaised, 4, 3);
}

void BuildPicker(engine::ui::Builder root) {
    root.With<AvatarScrollView>();
    const engine::ui::Builder dialog =
        Dialog(root, SpanOf(kPickerColumns) + kDialogPadding.Total().x);
    dialog.Text("Title", "选择头像", engine::theme::kTitle)
        .Height(engine::theme::kTouchTarget)
        .Aligned(engine::Align::Left);
    dialog.Rule();
    const engine::ui::Builder list = dialog.Scroll("Avatars");
    list.Height(SpanOf(kPickerRows) + kGridPadding.Total().y);
    list.Content()
        .Grid(engine::Vec2(kItemSize), engine::theme::kGap, kPickerColumns)
        .Pad(kGridPadding);
    list.Text("NoAvatars", "没有取得头像，请稍后再试").Tint(engine::theme::kQuietText).Hidden();

    const engine::ui::Builder buttons =
        dialog.Child("Buttons").Height(engine::theme::kControlHeight).Row();
    buttons.Spacer();
    buttons.Button("no").Label("取消");
    buttons.Button("yes").Label("确定").Primary().Disabled();
}

void BuildOwnPanel(engine::ui::Builder root) {
    const engine::ui::Builder dialog = Dialog(root, kOwnPanelWidth);
    TitleRow(dialog, "我的账号", "Undo");
    dialog.Rule();
    const engine::ui::Builder portrait =
        dialog.Child("Portrait").Height(kPortraitSize + engine::theme::kGap);
    const engine::ui::Builder side =
        portrait.Child("side").Size(kPortraitSize).At(engine::Align::Bottom);
    Ringed(side, engine::theme::kGold, 2, 5);
    const engine::ui::Builder badge =
        side.Child("Badge").Size(engine::theme::kTouchTarget).At(engine::Align::BottomRight, 8, 8);
    badge.Panel({engine::theme::kAccent, engine::theme::kRound, engine::theme::kInk, 3})
        .PassThrough();
    badge.Icon("Icon", "edit").Size(22);
    dialog.Text("UserName", "", engine::theme::kTitle)
        .Height(40)
        .Overflowing(engine::Overflow::Ellipsis);
    dialog.Text("HeadHint", "", engine::theme::kCaption).Height(22);
}

void BuildLoginForm(engine::ui::Builder root) {
    const engine::ui::Builder form = Dialog(root, engine::theme::kDialogWidth);
    TitleRow(form, "登录账号", "LoginClose");
    form.Rule();
    form.Child("Crest")
        .Height(kEmblemSize + engine::theme::kPadding)
        .Image("Emblem", "app/emblem")
        .Size(kEmblemSize);
    form.Field("phone").Hint("手机号").Leading("phone");
    form.Field("pwd").Hint("密码").Leading("lock").Masked();
    form.Text("LoginNote", "", engine::theme::kCaption).Height(kNoteHeight);
    form.Button("LoginButton").Label("登录").Primary();
}

engine::Ref<engine::SceneObject> Template(std::string name, void (*build)(engine::ui::Builder)) {
    engine::SceneObject& root = engine::SceneObject::CreateDormant(std::move(name));
    root.SetLayer(engine::Layers::kUI);
    build(root);
    return root;
}

}  // namespace

void RegisterAccountTemplates() {
    engine::Templates::Register(
        Factory::FactoryTemplateHolder::kPath, [](engine::SceneObject& root) {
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
    const engine::ui::Builder canvas(layout.holder.AddChild("UserCanvas"));
    canvas.Canvas(canvas_order::kDialog, layout.top_camera);
    canvas.Add<UserCanvas>().buttonParent = layout.avatar.Object();
}

}  // namespace atlas
