// Paints into the unwrap of the first texture coordinates.
#pragma blend One OneMinusSrcAlpha
#define DECAL_UV a_Uv
#include "include/decal"
