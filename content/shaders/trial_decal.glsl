// For trying decals in the scene: the mesh drawn again, showing the straight-alpha brush _DecalTex
// where it lies in the projector's box, which _DecalVPMatrix takes to the cube from -1 to 1.
#pragma queue Transparent
#pragma blend One OneMinusSrcAlpha
#pragma zwrite Off

varying vec3 v_Decal;

#ifdef VERTEX
uniform mat4 _DecalVPMatrix;

void main() {
    vec3 world = WorldPosition();
    v_Decal = (_DecalVPMatrix * vec4(world, 1.0)).xyz;
    gl_Position = ToClip(world);
}
#else
uniform sampler2D _DecalTex;

void main() {
    vec3 margin = 1.0 - abs(v_Decal);
    if (min(margin.x, min(margin.y, margin.z)) < 0.0) discard;
    // Seen from outside, the projector's +x points left.
    vec4 brush = texture(_DecalTex, 0.5 + vec2(-0.5, 0.5) * v_Decal.xy);
    o_Color = vec4(brush.rgb * brush.a, brush.a);
}
#endif
