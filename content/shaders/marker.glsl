// An acupoint: a bead of _Color in a rim that contrasts with it. The mesh is a stud of _Radius
// about its z axis. From afar it stops shrinking.
// Keyword: SELECTED gives it a white heart.
#pragma instanced _Color
#pragma default _Color 1 1 1 1
#pragma default _Radius 0.028
#pragma default _LeastPixels 2.1
#include "include/on_skin"

varying vec2 v_Spot;
// The bead, and in alpha the rim's lightness.
varying vec4 v_Color;

#ifdef VERTEX
uniform float _Radius;
// The radius on screen that it tends to from afar.
uniform float _LeastPixels;

void main() {
    vec3 centre = a_Model[3].xyz;
    float pixel = PixelSize(centre);
    float growth = max(1.0, 0.6 + _LeastPixels * pixel / _Radius);
    vec3 world = centre + mat3(a_Model) * (a_Position * vec3(growth, growth, 1.0));
    v_Spot = a_Position.xy / _Radius;
    v_Color = vec4(Pigment(_Color.rgb), step(dot(_Color.rgb, vec3(0.30, 0.59, 0.11)), 0.60));
    gl_Position = ToClip(Lifted(world, 3.0 * pixel));
}
#else
void main() {
    float radius = length(v_Spot);
    float soft = 0.75 * fwidth(radius);
    vec3 bead = v_Color.rgb * (1.12 - 0.34 * radius * radius + 0.14 * v_Spot.y);
#ifdef SELECTED
    bead = mix(vec3(1.0), bead, smoothstep(0.28 - soft, 0.28 + soft, radius));
#endif
    vec3 rim = mix(vec3(0.20, 0.15, 0.12), vec3(0.99, 0.96, 0.89), v_Color.a);
    o_Color = vec4(mix(bead, rim, smoothstep(0.74 - soft, 0.74 + soft, radius)), 1.0);
}
#endif
