#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>

namespace atlas::engine {

/// Up to 256 colours that stand for those of one picture; exact if it has no more. Colours are
/// 0xRRGGBB.
struct Palette {
    std::array<std::uint32_t, 256> colors{};
    /// For every colour of the picture.
    std::unordered_map<std::uint32_t, std::uint8_t> index_of;
};

Palette FitPalette(std::span<const std::uint32_t> pixels);

}  // namespace atlas::engine
