// Paints into the unwrap of the second texture coordinates.
#pragma blend One OneMinusSrcAlpha
#pragma default _SecondUv 1
#define DECAL_UV a_Uv2
#include "include/decal"
