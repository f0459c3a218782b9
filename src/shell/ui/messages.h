#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace atlas {

/// On the root of the message box. It does not close by itself.
class MessageBox : public Component {
public:
    void Show(const std::string& message, Action ok, Action cancel);
};

/// On the root of the message tip.
class MessageTip : public Component {
public:
    /// In 16-bit units.
    static constexpr std::size_t kLongestMessage = 30;

    void Show(const std::string& message);
};

}  // namespace atlas
