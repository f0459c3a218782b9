#pragma once

#include <string>
#include <string_view>

#include "content/organs/sculpture.h"

namespace atlas::content::organs {

struct Organ {
    std::string name;
    /// File and line of its heading, for messages.
    std::string where;
    Sculpture sculpture;
    /// The most triangles its mesh may have.
    int triangles = 0;
    /// The spacing at which its surface is sampled, in centimetres.
    float grain = 0;
    float opacity = 1;
};

struct Anatomy {
    /// Where in the world the descriptions are measured from.
    glm::vec3 origin{0};
    std::vector<Organ> organs;
};

/// Reads the language of docs/content.md. Throws "file:line: what is wrong" at the first fault.
Anatomy ParseAnatomy(std::string_view text, const std::string& file);

}  // namespace atlas::content::organs
