// The look that all acupoint names share; _Tilingoff is each one's tile.
#pragma queue Transparent 200
#pragma instanced _Tilingoff
#pragma default _Tilingoff 1 1 0 0
#define TILE _Tilingoff
#include "include/label"

#ifndef VERTEX
void main() { o_Color = Lettering() * vec4(1.0, 1.0, 1.0, v_Alpha); }
#endif
