#pragma once

#include <cstdint>
#include <string>

#include "engine/core/log.h"

namespace atlas::engine {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;

/// Every object is on one layer; cameras and rays choose objects by layer.
class Layers {
public:
    static constexpr int kDefault = 0, kIgnoreRaycast = 2, kUI = 5;
    /// Layers from here up are the app's to name.
    static constexpr int kFirstFree = 8;
    static constexpr LayerMask kAll = ~LayerMask(0);
    static constexpr LayerMask kDefaultRaycast = ~(LayerMask(1) << kIgnoreRaycast);

    /// Counts modulo 32, so the unknown layer -1 is bit 31.
    static constexpr LayerMask Bit(int layer) { return LayerMask(1) << (layer & 31); }

    static void Define(int layer, std::string name);
    /// -1 for an unknown name.
    static int Named(std::string_view name);
    /// Empty for a layer without a name.
    static std::string NameOf(int layer);
};

}  // namespace atlas::engine
