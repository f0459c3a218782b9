#pragma once

#include "content/organs/shape.h"

/// Lines that are too intricate to write down point by point, and are grown instead.
namespace atlas::content::organs {

/// Lays `strand` onto `surface`.
Strand Drape(Strand strand, const Shape& surface);

/// Forking side branches of a vessel that lies on `surface`, about `length` long and `spacing`
/// apart.
std::vector<Strand> GrowTwigs(const Strand& vessel, const Shape& surface, float length,
                              float spacing);

/// Lengthens `gut` to `length` between its fixed ends, so that it buckles into loops that lie
/// against each other inside `room`. It keeps the radius of its first point.
Strand GrowCoil(const Strand& gut, const Shape& room, float length);

}  // namespace atlas::content::organs
