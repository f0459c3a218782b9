// What the flow's head and trail share. They add light, and cover a little of what is behind.
#pragma blend One OneMinusSrcAlpha
#pragma zwrite Off
#pragma cull Off

// Full size from afar, and shrinking as a camera comes near, so that a close view is not drowned.
float Nearness(vec3 world) { return clamp(0.13 + length(ToEye(world)) * 0.048, 0.0, 1.0); }

// Nearer to the camera than the skin, the line and the markers that it runs over.
vec3 Lifted(vec3 world) { return world + normalize(ToEye(world)) * 0.25 * Nearness(world); }
