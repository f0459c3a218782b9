// The unlit shader, blended by its alpha and seen from both sides.
#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma zwrite Off
#pragma cull Off
#include "unlit"
