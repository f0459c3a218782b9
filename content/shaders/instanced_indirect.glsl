// Matte instances that stand at positionBuffer in colorBuffer; the matrix only turns them.
#pragma instanced positionBuffer colorBuffer
#include "include/lighting"

varying vec3 v_Color;

#ifdef VERTEX
void main() {
    v_Color = min(colorBuffer.rgb, 1.0) * MatteLight(ToViewSpace(WorldNormal()));
    gl_Position = ToClip(mat3(a_Model) * a_Position + positionBuffer.xyz);
}
#else
void main() { o_Color = vec4(v_Color, 1.0); }
#endif
