// Erases in the unwrap of the first texture coordinates.
#pragma blend Zero OneMinusSrcAlpha
#define DECAL_UV a_Uv
#include "include/decal"
