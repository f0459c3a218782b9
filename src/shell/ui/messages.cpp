#include "shell/ui/messages.h"

#include "engine/core/text.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace atlas {
namespace {

Text& MessageText(SceneObject& root) {
    return *root.GetComponentInChildren<Image>()->Object().GetComponentInChildren<Text>();
}

}  // namespace

void MessageBox::Show(const std::string& message, Action ok, Action cancel) {
    MessageText(Object()).SetText(message);
    const std::vector<Ref<Button>> buttons = Object().GetComponentsInChildren<Button>();
    const bool ok_first = Contains(buttons.at(0)->Object().Name(), "OK");
    buttons.at(ok_first ? 0 : 1)->clicked.Add(std::move(ok));
    buttons.at(ok_first ? 1 : 0)->clicked.Add(std::move(cancel));
}

void MessageTip::Show(const std::string& message) {
    MessageText(Object()).SetText(Left(ToUtf16(message), kLongestMessage));
}

}  // namespace atlas
