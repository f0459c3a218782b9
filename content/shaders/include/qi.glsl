// What the flow's head and trail share. Their colours are premultiplied.
#pragma blend One OneMinusSrcAlpha
#pragma zwrite Off
#pragma cull Off

// Nearer to the camera than the skin, the line and the markers that it runs over.
vec3 Lifted(vec3 world) { return world + ToEye(world) * 0.015 + normalize(ToEye(world)) * 0.03; }
