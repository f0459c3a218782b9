// The same with the projector's own matrices: _ProjectorVPMatrix takes its box to the cube from -1
// to 1, and nothing further than _FarClip along its view (from _DecalViewMatrix) takes the brush.
#pragma queue Transparent
#pragma blend One OneMinusSrcAlpha
#pragma zwrite Off

varying vec3 v_Decal;
varying float v_Depth;

#ifdef VERTEX
uniform mat4 _ProjectorVPMatrix;
uniform mat4 _DecalViewMatrix;

void main() {
    vec3 world = WorldPosition();
    v_Decal = (_ProjectorVPMatrix * vec4(world, 1.0)).xyz;
    v_Depth = -(_DecalViewMatrix * vec4(world, 1.0)).z;
    gl_Position = ToClip(world);
}
#else
uniform sampler2D _DecalTex;
uniform float _FarClip;

void main() {
    vec2 margin = 1.0 - abs(v_Decal.xy);
    if (min(margin.x, margin.y) < 0.0 || v_Depth < 0.0 || v_Depth > _FarClip) discard;
    vec4 brush = texture(_DecalTex, 0.5 + vec2(-0.5, 0.5) * v_Decal.xy);
    o_Color = vec4(brush.rgb * brush.a, brush.a);
}
#endif
