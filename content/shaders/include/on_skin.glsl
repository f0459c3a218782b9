// For what is drawn on the skin, and has to stay visible at any distance.

// The height of one pixel at a world position, in world units.
float PixelSize(vec3 world) {
    float zoom = length(vec3(u_ViewProjection[0].y, u_ViewProjection[1].y, u_ViewProjection[2].y));
    return 2.0 * u_Viewport.w * abs((u_ViewProjection * vec4(world, 1.0)).w) / zoom;
}

// Nearer to the camera along the line of sight, so at the same place on screen.
vec3 Lifted(vec3 world, float distance) { return world + normalize(ToEye(world)) * distance; }

// A meridian's colour as paint on skin: a little softer and warmer than the light of its flow.
vec3 Pigment(vec3 color) {
    float grey = dot(color, vec3(0.30, 0.59, 0.11));
    // Black becomes slate, or it would be lost against the backdrop behind a see-through skin.
    float blackness = 1.0 - smoothstep(0.3, 0.5, max(color.r, max(color.g, color.b)));
    return mix(vec3(grey), color, 0.86) * 0.92 + vec3(0.06, 0.05, 0.04) +
           blackness * vec3(0.05, 0.11, 0.20);
}
