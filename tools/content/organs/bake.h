#pragma once

#include "content/organs/description.h"
#include "content/organs/unwrap.h"

namespace atlas::content::organs {

/// An organ as triangles and a picture, still in the frame of its description.
struct BakedOrgan {
    Tessellation surface;
    Unwrap unwrap;
    /// For each point of the surface.
    std::vector<glm::vec3> normals;
    /// For each point: 1 in the open, less in folds.
    std::vector<float> light;
    /// The material slot of each triangle.
    std::vector<int> slots;
    /// The square picture of its colours, bottom row first. Every texel is filled.
    int pictureSize = 0;
    std::vector<glm::vec3> picture;
};

/// Throws, naming the organ's line, if its strokes leave nothing.
BakedOrgan Bake(const Organ& organ);

}  // namespace atlas::content::organs
