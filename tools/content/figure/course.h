#pragma once

#include <vector>

#include "content/figure/marks.h"

namespace atlas::content {

/// One line of a meridian, as closely spaced steps on the skin in the template's frame.
struct Course {
    enum class Role { Main, Branch, Waiting, Still };
    struct Step {
        engine::Vec3 position, normal;
        /// One of the meridian's own points.
        bool marked = false;
    };

    std::string name;
    const Meridian* meridian = nullptr;
    Role role = Role::Main;

    engine::Color color;
    std::vector<Step> steps;

    /// The marked steps, the ends, and as few others as keep within `tolerance` of the line.
    std::vector<Step> Thinned(float tolerance) const;
};

/// Traces the lines of the course table, steering them clear of other meridians' markers.
std::vector<Course> TraceCourses(const engine::Path& table, const std::vector<Mark>& marks,
                                 Placer& placer, const Surface& skin);

/// The text files that the flow of qi runs on: the name table, splines and normals.
void WriteFlowFiles(const std::vector<Course>& courses, const engine::Path& package);

/// Where the app's half turn of the template puts a point or direction.
inline engine::Vec3 InWorld(engine::Vec3 v) {
    return {-v.x, v.y, -v.z};
}

}  // namespace atlas::content
