// Comes before every shader: the built-in inputs and a few helpers.

uniform mat4 u_View;
uniform mat4 u_ViewProjection;
// The camera's place in the world. For an orthographic camera w is 0 and xyz points backwards.
uniform vec4 u_Eye;
// Of the viewport, in pixels: width, height, 1 / width, 1 / height.
uniform vec4 u_Viewport;
// Game time in seconds.
uniform float u_Time;

// From a world position towards the camera; not normalised.
vec3 ToEye(vec3 world) { return u_Eye.xyz - world * u_Eye.w; }

// Applies a (scale x, scale y, offset x, offset y) vector such as _MainTex_ST.
vec2 Tile(vec2 uv, vec4 tile) { return uv * tile.xy + tile.zw; }

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec2 a_Uv2;
// White where the mesh has no colours.
layout(location = 4) in vec4 a_Color;
// QuadVertex::extra.
layout(location = 5) in vec4 a_Extra;
// Object to world. Every draw is an instanced one, so this is an input and not a uniform.
layout(location = 6) in mat4 a_Model;

// A second material over the same mesh must land on exactly the same depths.
invariant gl_Position;

vec3 WorldPosition() { return (a_Model * vec4(a_Position, 1.0)).xyz; }

vec4 ToClip(vec3 world) { return u_ViewProjection * vec4(world, 1.0); }

// Right under uneven and mirroring scales too.
vec3 WorldNormal() {
    vec3 x = a_Model[0].xyz, y = a_Model[1].xyz, z = a_Model[2].xyz;
    vec3 n = mat3(cross(y, z), cross(z, x), cross(x, y)) * a_Normal * dot(x, cross(y, z));
    return n * inversesqrt(max(dot(n, n), 1e-36));
}
#else
out vec4 o_Color;
#endif
