// A soft dot of the vertex colour, which adds its light to what is behind.
#pragma queue Transparent 100
#pragma blend SrcAlpha One
#pragma zwrite Off
#pragma cull Off

varying vec4 v_Color;
varying vec2 v_Offset;

#ifdef VERTEX
void main() {
    v_Color = a_Color;
    v_Offset = a_Uv * 2.0 - 1.0;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    float inside = max(1.0 - dot(v_Offset, v_Offset), 0.0);
    o_Color = vec4(v_Color.rgb, v_Color.a * inside * inside);
}
#endif
