// The quads of screen canvases: _MainTex times the vertex colour. All shapes come from the texture,
// because without a GPU every instruction here is paid for on each pixel of each panel.
#pragma queue Transparent
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma ztest Always
#pragma zwrite Off
#pragma cull Off
#pragma optional _MainTex

varying vec2 v_Uv;
varying vec4 v_Color;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = ToClip(WorldPosition());
}
#elif defined(HAS_MainTex)
uniform sampler2D _MainTex;

void main() {
    // Under half a step of noise: it hides the steps of a dark gradient, and rounds away on flat
    // colour.
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    o_Color = texture(_MainTex, v_Uv) * v_Color + vec4(vec3(dither * 0.98 / 255.0), 0.0);
}
#else
void main() { o_Color = v_Color; }
#endif
