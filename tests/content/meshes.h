/*
 * Gives the mesh tests a path into the package, the values at a triangle's corners, and a check
 * that a texture layout can be painted on. The check takes each triangle's corners through Corners
 * and counts, in a 512 by 512 grid, how many triangles cover each pixel.
 */
#pragma once

#include <gtest/gtest.h>

#include "content/organs/bake.h"
#include "engine/media/model.h"

namespace atlas::content {

inline engine::Path PackageFile(const std::string& name) {
    return engine::Folders::Current().package / name;
}

template <class T>
std::array<T, 3> Corners(const engine::MeshData& mesh, const std::vector<T>& values,
                         size_t triangle) {
    const std::uint32_t* index = &mesh.indices[3 * triangle];
    return {values[index[0]], values[index[1]], values[index[2]]};
}

/// One unwrap for both sets, inside the picture, unmirrored, without overlap and not wasteful.
inline void ExpectPaintable(const engine::MeshData& mesh) {
    using organs::Turn;
    constexpr int kSide = 512;
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    EXPECT_TRUE(mesh.uvs2.empty() || mesh.uvs2 == mesh.uvs);

    std::vector<int> layers(kSide * kSide);
    for (size_t i = 0; i < mesh.TriangleCount(); ++i) {
        const auto [a, b, c] = Corners(mesh, mesh.uvs, i);
        // A front face is clockwise, so an unmirrored one is clockwise in the picture too.
        ASSERT_LT(Turn(a, b, c), 0) << "triangle " << i;

        const engine::Vec2 low = glm::min(glm::min(a, b), c), high = glm::max(glm::max(a, b), c);
        // Strictly below 1 keeps the largest index at 511, so a layout outside the picture stops
        // here before it writes past layers.
        ASSERT_TRUE(std::min(low.x, low.y) > 0 && std::max(high.x, high.y) < 1);
        for (int y = int(low.y * kSide); y <= int(high.y * kSide); ++y) {
            for (int x = int(low.x * kSide); x <= int(high.x * kSide); ++x) {
                const engine::Vec2 at = (engine::Vec2(x, y) + 0.5f) / float(kSide);
                // A centre is covered when it lies strictly within all three edges. The margin
                // leaves out centres on an edge, which two neighbours would otherwise both count.
                layers[y * kSide + x] +=
                    std::max({Turn(a, b, at), Turn(b, c, at), Turn(c, a, at)}) < -1e-9f;
            }
        }
    }
    EXPECT_EQ(std::ranges::max(layers), 1);
    EXPECT_GT(std::ranges::count(layers, 1), kSide * kSide / 4);
}

}  // namespace atlas::content
