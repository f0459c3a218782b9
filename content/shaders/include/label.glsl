// An acupoint's name: the tile TILE of _MainTex. The length of the model's z axis is its opacity.
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma zwrite Off
#pragma cull Off

varying vec2 v_Uv;
varying float v_Alpha;
// From the middle, in halves of its height; z is half the length of the text.
varying vec3 v_Place;

#ifdef VERTEX
void main() {
    v_Uv = Tile(a_Uv, TILE);
    v_Alpha = length(a_Model[2].xyz);
    // Names of three characters have the wider tiles.
    v_Place = vec3((a_Uv * 2.0 - 1.0) * vec2(2.5, 1.0), TILE.x > 0.09 ? 2.5 : 1.85);
    gl_Position = ToClip(WorldPosition());
}
#else
uniform sampler2D _MainTex;

vec4 Lettering() { return texture(_MainTex, v_Uv, -0.5); }
#endif
