/*
 * Builds the buttons from the words; a press shows the word and then fires the listeners with its
 * object.
 */
#include "book/surface/xueweis_short_cut.h"

#include "engine/core/text.h"

namespace atlas {

XueweisShortCut::XueweisShortCut(IShowerUIFactory& enviorement, const SceneObjectWords& words) {
    std::vector<ButtonData> buttons;
    for (const auto& word : words) {
        // A skipped word leaves no gap, so the buttons after it sit one place lower than their
        // words.
        if (!word->Obj()) continue;
        const auto go_there = [self = engine::Ref(this), word] {
            word->Show();
            if (self) self->TriggerShortCut(word->Obj());
        };
        buttons.push_back({word->Obj()->Name(), engine::ToUtf8(word->WORD()), nullptr, go_there});
    }
    m_handler = enviorement.CreateMultiButtons(std::move(buttons));
}

void XueweisShortCut::EnsureVisiable(int index) {
    if (m_handler) m_handler->EnsureAvailble(index);
}

void XueweisShortCut::Destroy() {
    // The handler is taken out first, so a second call, or a later EnsureVisiable, does nothing.
    if (const auto handler = std::exchange(m_handler, nullptr)) handler->Destroy();
}

}  // namespace atlas
