// What the organs' looks share: _MainTex on the unwrap, and the shade of the folds in v_Shade.
#pragma default _Color 1 1 1 1
#include "include/surface"

varying vec2 v_Uv;
varying vec3 v_Shade;

#ifdef VERTEX
// How far a zone may pass into an organ within it and still lie over it, in world units.
const float kZoneLead = 0.5;

void PlaceOrgan() {
    PlaceSurface();
    v_Uv = a_Uv;
    v_Shade = a_Color.rgb;
#ifdef ZONE
    // A zone runs through the organs in it here and there; at its own depth it would veil them
    // only in patches. It takes the depth of a point nearer the camera.
    vec3 world = WorldPosition();
    vec4 nearer = ToClip(world + normalize(ToEye(world)) * kZoneLead);
    gl_Position.z = nearer.z / nearer.w * gl_Position.w;
#endif
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;
#endif
