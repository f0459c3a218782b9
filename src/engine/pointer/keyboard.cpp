/*
 * Collects key and text input as it is fed and hands it out a frame at a time. Feed fills an
 * inbox, and Process makes that the current list and brings the set of held keys up to date, so
 * queries made between two calls of Process agree with each other. The clipboard goes through two
 * replaceable functions.
 */
#include "engine/pointer/keyboard.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/lifetime/statics.h"
#include "engine/core/redraw.h"
#include "engine/pointer/pointers.h"

namespace atlas::engine {
namespace {

struct State {
    std::vector<KeyInput> inbox, current;
    std::set<Key> held;
    std::optional<Rect> field;
    std::string own_clipboard;
    // These defaults point into this very object, so a copied or moved State would still use the
    // old one's text.
    std::function<std::string()> read = [this] { return own_clipboard; };
    std::function<void(const std::string&)> write = [this](auto& text) { own_clipboard = text; };
};
Static<State> g_keys;

}  // namespace

const std::vector<KeyInput>& Keyboard::Inputs() {
    return g_keys->current;
}

bool Keyboard::WentDown(Key key) {
    return std::ranges::any_of(Inputs(), [key](const KeyInput& input) {
        return input.kind == KeyInput::Kind::Key && input.key == key;
    });
}

bool Keyboard::Held(Key key) {
    return g_keys->held.contains(key);
}

void Keyboard::SetTextField(std::optional<Rect> field) {
    g_keys->field = field;
}

std::optional<Rect> Keyboard::TextField() {
    return g_keys->field;
}

std::string Keyboard::Clipboard() {
    return g_keys->read();
}

void Keyboard::SetClipboard(const std::string& text) {
    g_keys->write(text);
}

void Keyboard::ConnectClipboard(std::function<std::string()> read,
                                std::function<void(const std::string&)> write) {
    g_keys->read = std::move(read);
    g_keys->write = std::move(write);
}

void Keyboard::Feed(KeyInput input) {
    // Lets a reader put this input in order among the pointer inputs, which have an inbox of their
    // own.
    input.pointer_inputs_before = Pointers::FedCount();
    g_keys->inbox.push_back(std::move(input));
    Redraw::Request();
}

void Keyboard::Process() {
    g_keys->current = std::exchange(g_keys->inbox, {});
    // Taken in order, so a key that goes down and up within one frame ends up not held, though
    // WentDown still reports it.
    for (const KeyInput& input : g_keys->current) {
        if (input.kind == KeyInput::Kind::Key) g_keys->held.insert(input.key);
        if (input.kind == KeyInput::Kind::Release) g_keys->held.erase(input.key);
    }
}

}  // namespace atlas::engine
