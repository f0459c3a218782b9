#pragma once

/// The sides of an avatar, in pixels: on the button, in lists, and in the own panel and the picker.
namespace atlas::AvatorUI::AvatorConfig {

inline constexpr int AVATOR_SIZE_SMALL = 50, AVATOR_SIZE_MIDDLE = 100, AVATOR_SIZE_BIG = 500;

}  // namespace atlas::AvatorUI::AvatorConfig
