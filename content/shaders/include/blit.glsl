// The state and vertex stage of a shader made for Blit(): add the fragment stage.
#pragma ztest Always
#pragma zwrite Off
#pragma cull Off

varying vec2 v_Uv;

#ifdef VERTEX
void main() {
    v_Uv = a_Uv;
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
#endif
