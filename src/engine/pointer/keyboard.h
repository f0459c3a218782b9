#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace atlas::engine {

enum class Key {
    Return,
    Escape,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    SelectAll,
    Copy,
    Cut,
    Paste,
};

struct KeyInput {
    enum class Kind {
        /// `key` went down, or repeats.
        Key,
        /// `key` came up.
        Release,
        /// `text` was typed, or committed by the input method.
        Text,
        /// `text` is what the input method is composing; empty when it has finished.
        Composition,
    };
    Kind kind = Kind::Key;
    Key key = Key::Return;
    std::string text;
    bool shift = false;
    /// Set by `Feed`: the pointer inputs fed before this one (`Pointers::FedCount`).
    std::uint64_t pointer_inputs_before = 0;
};

/// Keys, typed text and the clipboard.
class Keyboard {
public:
    /// This frame's input, in order.
    static const std::vector<KeyInput>& Inputs();
    static bool WentDown(Key key);
    /// From the frame in which it went down to the one in which it came up.
    static bool Held(Key key);

    /// Turns the input method on, with its candidates beside `field` (screen pixels), or off.
    static void SetTextField(std::optional<Rect> field);
    static std::optional<Rect> TextField();

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    /// Until this is called the clipboard is private to the app.
    static void ConnectClipboard(std::function<std::string()> read,
                                 std::function<void(const std::string&)> write);

    /// The bottom of the input path.
    static void Feed(KeyInput input);
    /// Makes what has been fed this frame's input. The frame loop does this.
    static void Process();
};

}  // namespace atlas::engine
