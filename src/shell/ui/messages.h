#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace atlas {

/// On the root of the message box. It does not close by itself.
class MessageBox : public engine::Component {
public:
    void Show(const std::string& message, engine::Action ok, engine::Action cancel);
};

/// On a panel that the message tip rises above where the two would meet.
class KeepsMessagesClear : public engine::Component {};

/// On the root of the message tip.
class MessageTip : public engine::Component {
public:
    /// In 16-bit units.
    static constexpr std::size_t kLongestMessage = 30;
    /// Between the tip and a panel below it, in canvas units.
    static constexpr float kClearance = 12;

    void Show(const std::string& message);

private:
    void LateUpdate() override;

    /// Where the template puts it.
    std::optional<engine::Vec2> m_home;
};

}  // namespace atlas
