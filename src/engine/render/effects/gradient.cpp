/*
 * Looks up a colour on a gradient by binary search over keys that stand in rising time.
 */
#include "engine/render/effects/gradient.h"

#include <algorithm>

namespace atlas::engine {

Color Gradient::At(float time) const {
    if (keys.empty()) return colors::kWhite;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->color;
    const Key& before = *(after - 1);
    if (after == keys.end()) return before.color;
    // Here before.time <= time < after->time, so the divisor is above zero even where keys share a
    // time.
    return Lerp(before.color, after->color, (time - before.time) / (after->time - before.time));
}

}  // namespace atlas::engine
