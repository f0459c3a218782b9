// The one studio light rig. It travels with the camera, so that every side of the figure reads.
// All vectors are unit vectors in view space: +X right, +Y up, +Z away from the camera.

const vec3 kKeyDirection = vec3(-0.48, 0.56, -0.675);
const vec3 kFillDirection = vec3(0.74, -0.18, -0.65);

vec3 ToViewSpace(vec3 direction) { return mat3(u_View) * direction; }

// The light that a matte surface gives back, to be multiplied with its colour. The key light wraps
// round the form and reddens as it fades, as light does under skin.
vec3 MatteLight(vec3 normal) {
    float key = max((dot(normal, kKeyDirection) + 0.15) / 1.15, 0.0);
    float fill = max(dot(normal, kFillDirection), 0.0);
    vec3 ambient = vec3(0.31, 0.28, 0.28) + 0.05 * normal.y;
    return ambient + key * mix(vec3(0.80, 0.67, 0.60), vec3(0.70, 0.72, 0.71), key) +
           fill * vec3(0.14, 0.16, 0.20);
}

// The key light's highlight, 0 to 1; it narrows as `sharpness` grows.
float Sheen(vec3 normal, vec3 to_eye, float sharpness) {
    float aligned = max(dot(normal, normalize(kKeyDirection + to_eye)), 0.0);
    float broad = aligned / (sharpness - aligned * (sharpness - 1.0));
    return broad * broad;
}

// 0 where the surface faces the camera, 1 on its silhouette.
float Edge(vec3 normal, vec3 to_eye) { return 1.0 - min(abs(dot(normal, to_eye)), 1.0); }
