// Bakes one dab: the mesh is laid out by DECAL_UV over the bake camera's square, and what lies in
// the projector's volume and faces it takes the brush. _DecalTex and the result are premultiplied.
// tools/content/notes/painting.cpp does the same without GL.
#pragma ztest Always
#pragma zwrite Off
#pragma cull Off
#pragma default _Color 1 1 1 1

// xyz: the projector's volume as the cube from -1 to 1. w: how squarely the surface faces it.
varying vec4 v_Decal;

#ifdef VERTEX
uniform mat4 _ProjectorVPMatrix;
uniform mat4 _DecalViewMatrix;

void main() {
    v_Decal.xyz = (_ProjectorVPMatrix * vec4(WorldPosition(), 1.0)).xyz;
    v_Decal.w = (mat3(_DecalViewMatrix) * WorldNormal()).z;
    gl_Position = ToClip(vec3(DECAL_UV * 1024.0, 0.0));
}
#else
uniform sampler2D _DecalTex;
uniform vec4 _Color;

void main() {
    vec3 margin = 1.0 - abs(v_Decal.xyz);
    // Fades out towards the ends of the volume and on surfaces that turn away.
    float cover = step(0.0, min(margin.x, margin.y)) * clamp(8.0 * min(margin.z, v_Decal.w), 0.0, 1.0);
    // Seen from outside, the projector's +x points left.
    vec4 brush = texture(_DecalTex, 0.5 + vec2(-0.5, 0.5) * v_Decal.xy);
    vec4 tint = clamp(_Color, 0.0, 1.0);
    o_Color = brush * vec4(tint.rgb, 1.0) * (tint.a * cover);
}
#endif
