// Erases in the unwrap of the second texture coordinates.
#pragma blend Zero OneMinusSrcAlpha
#pragma default _SecondUv 1
#define DECAL_UV a_Uv2
#include "include/decal"
