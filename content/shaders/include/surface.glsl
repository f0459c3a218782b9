// What every lit surface passes between its stages, in view space.
#include "include/lighting"

varying vec3 v_Normal;
varying vec3 v_ToEye;

#ifdef VERTEX
// Sets the two above and gl_Position.
void PlaceSurface() {
    vec3 world = WorldPosition();
    v_Normal = ToViewSpace(WorldNormal());
    v_ToEye = ToViewSpace(normalize(ToEye(world)));
    gl_Position = ToClip(world);
}
#else
vec3 SurfaceNormal() { return v_Normal * inversesqrt(max(dot(v_Normal, v_Normal), 1e-12)); }
#endif
