#include "shell/ui/shell_templates.h"

#include "engine/scene/resources.h"
#include "shell/ui/main_layout.h"
#include "shell/ui/messages.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

/// Callers double it.
constexpr TextStyle kTipText{Font::Sans, 11, theme::kPaperInk};
/// The bubbles are drawn at four pixels to the unit; their corners, in pixels, hold the pointer.
constexpr float kBubbleScale = 0.25f, kBubbleCorner = 72;
/// Clear of an operator menu.
constexpr float kMessageTipLift = 150;

void BuildMessageBox(ui::Builder canvas) {
    canvas.Canvas(canvas_order::kMessage).With<MessageBox>();
    const ui::Builder box = canvas.Scrim("Scrim").Child("Dialog").Panel(theme::kDialog);
    box.Width(theme::kDialogWidth).Column(28).Pad({28, 36, 28, 24}).FitHeight();
    box.Text("Message", "", {Font::Sans, 23, theme::kText}).Aligned(Align::Center);
    const ui::Builder buttons = box.Child("Buttons").Height(theme::kControlHeight).Row();
    buttons.Button("ButtonCancel").Label("取消").Flex();
    buttons.Button("ButtonOK").Label("确定").Primary().Flex();
}

void BuildMessageTip(ui::Builder canvas) {
    canvas.Canvas(canvas_order::kMessage).With<MessageTip>();
    // A first-use tip that it lies over waits beneath it, rather than show through in part.
    const ui::Builder tip =
        canvas.Child("Tip").Panel(theme::kDialog).PassThrough().With<Utility::TipCover>();
    tip.At(Align::Bottom, 0, kMessageTipLift).Row().Pad({24, 14}).Fit();
    tip.Text("Message").Overflowing(Overflow::Spill);
}

void MakeBubble(ui::Builder bubble) {
    bubble.Sprite("Utility/tip_left_top")
        .PassThrough()
        .Get<Image>()
        .SetSlices(kBubbleCorner, kBubbleScale);
}

void MakeTipText(ui::Builder text, const TextStyle& style) {
    text.AsText("", style).Aligned(Align::Center).Overflowing(Overflow::Spill).Size(0);
}

void BuildTip(ui::Builder tip) {
    tip.With<Utility::TipBubble>();
    MakeBubble(tip.Floating());
    MakeTipText(tip.Child("Text"), kTipText);
}

// Its bubble is a child and so lies over the text, which has to show through.
void BuildOlderTip(ui::Builder tip) {
    tip.With<Utility::TipBubble>();
    MakeTipText(tip.Floating(), {kTipText.font, kTipText.size, theme::kText});
    const ui::Builder bubble = tip.Child("Image");
    MakeBubble(bubble);
    bubble.Tint(WithAlpha(theme::kGold, 0.3f));
}

}  // namespace

void RegisterShellTemplates() {
    Templates::Register(UIManager::kMessageBox, BuildMessageBox);
    Templates::Register(UIManager::kMessageTip, BuildMessageTip);
    Templates::Register("Utility/Text2", BuildTip);
    Templates::Register("Utility/Text", BuildOlderTip);
}

}  // namespace atlas
