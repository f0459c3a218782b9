#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace atlas::engine {

/// Colours along 0..1, blended between keys and held beyond the outer ones. White without keys.
struct Gradient {
    struct Key {
        float time;
        Color color;

        bool operator==(const Key&) const = default;
    };

    /// In rising time.
    std::vector<Key> keys;

    static Gradient Between(Color first, Color last) { return {{{0, first}, {1, last}}}; }
    Color At(float time) const;
    bool operator==(const Gradient&) const = default;
};

}  // namespace atlas::engine
