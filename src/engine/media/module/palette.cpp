/*
 * Reduces a picture to at most 256 colours by splitting boxes of shades. FitPalette counts each
 * distinct colour, then keeps dividing the box with the greatest error at its mean, until there
 * are 256 boxes or none has any error. Each box's mean becomes one entry. The boxes are views of
 * one vector, which is reordered in place.
 */
#include "engine/media/module/palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace atlas::engine {
namespace {

struct Shade {
    std::uint32_t color;
    double weight;

    int Channel(int channel) const { return color >> (8 * channel) & 0xFF; }
};

/// Shades that share one entry of the palette.
struct Box {
    // Needs at least one shade, since the mean divides by their weight.
    explicit Box(std::span<Shade> members) : shades(members) {
        for (int channel = 0; channel < 3; ++channel) {
            double weight = 0, sum = 0, squares = 0;
            for (const Shade& shade : shades) {
                const int value = shade.Channel(channel);
                weight += shade.weight;
                sum += shade.weight * value;
                squares += shade.weight * value * value;
            }
            mean[channel] = sum / weight;
            // The weighted squared distance from the mean: a value of 10 three times and 20 once
            // gives 700 - 50 * 12.5 = 75.
            const double spread = squares - sum * mean[channel];
            // A lone shade keeps an error of exactly 0, whatever the rounding, and so is never
            // split.
            if (shades.size() > 1 && spread > error) {
                error = spread;
                widest = channel;
            }
        }
    }

    std::span<Shade> shades;
    std::array<double, 3> mean;
    /// The channel with the greatest squared error, and that error.
    int widest = 0;
    double error = 0;
};

}  // namespace

Palette FitPalette(std::span<const std::uint32_t> pixels) {
    std::unordered_map<std::uint32_t, int> counts;
    for (const std::uint32_t color : pixels) ++counts[color];
    std::vector<Shade> shades;
    shades.reserve(counts.size());
    for (const auto& [color, count] : counts) shades.push_back({color, static_cast<double>(count)});

    Palette palette;
    if (shades.empty()) return palette;
    std::vector<Box> boxes{Box(shades)};
    while (boxes.size() < palette.colors.size()) {
        Box& worst = *std::ranges::max_element(boxes, {}, &Box::error);
        if (worst.error == 0) break;
        const auto split =
            std::partition(worst.shades.begin(), worst.shades.end(), [&](const Shade& shade) {
                return shade.Channel(worst.widest) < worst.mean[worst.widest];
            });
        const std::span<Shade> above(split, worst.shades.end());
        // Adding a box may move the others, so `worst` is replaced first and not used afterwards.
        worst = Box(worst.shades.first(worst.shades.size() - above.size()));
        boxes.emplace_back(above);
    }

    palette.index_of.reserve(shades.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            // Entries start at 0, so the rounded bytes can be joined in: means of 86, 52 and 18
            // give 0x123456.
            palette.colors[i] |= std::lround(boxes[i].mean[channel]) << (8 * channel);
        }
        for (const Shade& shade : boxes[i].shades) palette.index_of[shade.color] = i;
    }
    return palette;
}

}  // namespace atlas::engine
