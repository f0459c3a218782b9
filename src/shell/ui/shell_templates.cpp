#include "shell/ui/shell_templates.h"

#include "engine/scene/resources.h"
#include "shell/ui/main_layout.h"
#include "shell/ui/messages.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/ui_tips.h"

namespace atlas {
namespace {

/// Callers double it.
constexpr engine::TextStyle kTipText{engine::Font::Sans, 11, engine::theme::kPaperInk};
/// The bubbles are drawn at four pixels to the unit; their corners, in pixels, hold the pointer.
constexpr float kBubbleScale = 0.25f, kBubbleCorner = 72;
/// Clear of an operator menu.
constexpr float kMessageTipLift = 150;

void BuildMessageBox(engine::ui::Builder canvas) {
    canvas.Canvas(canvas_order::kMessage).With<MessageBox>();
    const engine::ui::Builder box =
        canvas.Scrim("Scrim").Child("Dialog").Panel(engine::theme::kDialog);
    box.Width(engine::theme::kDialogWidth).Column(28).Pad({28, 36, 28, 24}).FitHeight();
    box.Text("Message", "", {engine::Font::Sans, 23, engine::theme::kText})
        .Aligned(engine::Align::Center);
    const engine::ui::Builder buttons =
        box.Child("Buttons").Height(engine::theme::kControlHeight).Row();
    buttons.Button("ButtonCancel").Label("取消").Flex();
    buttons.Button("ButtonOK").Label("确定").Primary().Flex();
}

void BuildMessageTip(engine::ui::Builder canvas) {
    canvas.Canvas(canvas_order::kMessage).With<MessageTip>();
    // A first-use tip that it lies over waits beneath it, rather than show through in part.
    const engine::ui::Builder tip =
        canvas.Child("Tip").Panel(engine::theme::kDialog).PassThrough().With<Utility::TipCover>();
    tip.At(engine::Align::Bottom, 0, kMessageTipLift).Row().Pad({24, 14}).Fit();
    tip.Text("Message").Overflowing(engine::Overflow::Spill);
}

void MakeBubble(engine::ui::Builder bubble) {
    bubble.Sprite("Utility/tip_left_top")
        .PassThrough()
        .Get<engine::Image>()
        .SetSlices(kBubbleCorner, kBubbleScale);
}

void MakeTipText(engine::ui::Builder text, const engine::TextStyle& style) {
    text.AsText("", style)
        .Aligned(engine::Align::Center)
        .Overflowing(engine::Overflow::Spill)
        .Size(0);
}

void BuildTip(engine::ui::Builder tip) {
    tip.With<Utility::TipBubble>();
    MakeBubble(tip.Floating());
    MakeTipText(tip.Child("Text"), kTipText);
}

// Its bubble is a child and so lies over the text, which has to show through.
void BuildOlderTip(engine::ui::Builder tip) {
    tip.With<Utility::TipBubble>();
    MakeTipText(tip.Floating(), {kTipText.font, kTipText.size, engine::theme::kText});
    const engine::ui::Builder bubble = tip.Child("Image");
    MakeBubble(bubble);
    bubble.Tint(engine::WithAlpha(engine::theme::kGold, 0.3f));
}

}  // namespace

void RegisterShellTemplates() {
    engine::Templates::Register(UIManager::kMessageBox, BuildMessageBox);
    engine::Templates::Register(UIManager::kMessageTip, BuildMessageTip);
    engine::Templates::Register("Utility/Text2", BuildTip);
    engine::Templates::Register("Utility/Text", BuildOlderTip);
}

}  // namespace atlas
