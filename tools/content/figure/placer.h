#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/figure/mannequin.h"
#include "content/surface.h"
#include "content/table.h"

namespace atlas::content {

/// The mean of the vertices that a definition "vertex N..." names. Throws `std::invalid_argument`
/// if it is not one or names a vertex that `body` does not have.
engine::Vec3 MeanOfVertices(const Mannequin& body, const std::string& definition);

/// Finds named places on the figure from rules such as "forearm: 2 above wrist_crease, facing
/// front"; docs/content.md has the language. A rule may name any other place, defined before or
/// after it. Every fault is thrown with the file and line of the rule that has it.
class Placer {
public:
    /// Reads the landmark and region tables in `folder`. `body` and `skin` must outlive the placer.
    Placer(const engine::Path& folder, const Mannequin& body, const Surface& skin);

    void Define(const std::string& name, const std::string& rule, const Row& row);
    bool Knows(const std::string& name) const { return m_places.contains(name); }
    engine::Vec3 Locate(const std::string& name);

private:
    struct Place {
        std::string rule;
        Row row;
        std::optional<engine::Vec3> position;
        bool being_found = false;
    };
    class Reading;

    engine::Vec3 Follow(const std::string& rule);

    const Mannequin& m_body;
    const Surface& m_skin;
    std::map<std::string, Place> m_places;
    std::map<std::string, Row> m_regions;
};

}  // namespace atlas::content
