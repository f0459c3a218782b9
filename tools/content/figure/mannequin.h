#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/system/files.h"

namespace atlas::content {

/// The rigged mesh that the figure is made from, in the template's frame: upright, facing +Z, its
/// right hand at +X.
struct Mannequin {
    /// Corners run clockwise seen from outside.
    struct Quad {
        std::array<int, 4> vertices, uvs;
    };
    struct Bone {
        std::string name;
        /// An earlier bone, or -1.
        int parent = -1;
        engine::Vec3 head, tail;
    };
    struct Influence {
        int bone = 0;
        float weight = 0;
    };

    std::vector<engine::Vec3> positions;
    std::vector<std::array<Influence, 4>> influences;
    std::vector<engine::Vec2> uvs;
    std::vector<Quad> skin, eyeballs;
    std::vector<Bone> bones;

    /// An index into `bones`. Throws `std::invalid_argument` if there is no such bone.
    int FindBone(std::string_view name) const;
};

/// Reads the files that scripts/fetch-skin left in `source` and applies the shape table.
Mannequin LoadMannequin(const engine::Path& source, const engine::Path& shape_table);

/// Straightens the arms, raises them almost level and turns the palms forward.
void SpreadArms(Mannequin& body);

/// Raising an arm draws the armpit up into a hollow between its folds, which the rig does not do:
/// this shapes one about `armpit`, the middle of the right one, and about its mirror image.
void HollowArmpits(Mannequin& body, engine::Vec3 armpit);

}  // namespace atlas::content
