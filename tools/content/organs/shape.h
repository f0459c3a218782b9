#pragma once

#include <limits>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

/// Organs are modelled in centimetres: x towards the figure's left, y up, z forward.
namespace atlas::content::organs {

/// An axis-aligned box, empty until something is included.
struct Box {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};

    void Include(glm::vec3 centre, float radius) {
        low = glm::min(low, centre - radius);
        high = glm::max(high, centre + radius);
    }
    /// Zero inside.
    float Distance(glm::vec3 p) const { return glm::distance(p, glm::clamp(p, low, high)); }
};

/// A region of space, given by the distance to its surface: negative inside, and close to the true
/// distance near the surface.
class Shape {
public:
    virtual ~Shape() = default;

    virtual float Distance(glm::vec3 p) const = 0;
    const Box& Bounds() const { return m_Bounds; }

    /// The outward unit normal, averaged over `span` centimetres.
    glm::vec3 Normal(glm::vec3 p, float span = 0.05f) const;
    /// The point of the surface that is reached by going downhill from `p`.
    glm::vec3 Settle(glm::vec3 p) const;

protected:
    Box m_Bounds;
};

using ShapePtr = std::shared_ptr<const Shape>;

/// An ellipsoid, turned by `degrees` about y, then x, then z.
ShapePtr MakeBall(glm::vec3 centre, glm::vec3 radii, glm::vec3 degrees);

/// A round sheet without thickness, whose rim hangs `sag` below its centre.
ShapePtr MakeDisc(glm::vec3 centre, glm::vec3 normal, float radius, float sag);

/// One level cut through a loft.
struct Section {
    float height, right, left, back, front;
};

/// A smooth solid through two or more sections of rising height. A `squareness` of 2 makes them
/// ellipses; more fills out the corners.
ShapePtr MakeLoft(std::span<const Section> sections, float squareness);

/// A line of centres (xyz) with radii (w).
using Strand = std::vector<glm::vec4>;

/// The Catmull-Rom curve through two or more `knots`, with points about `step` apart.
Strand Interpolate(const Strand& knots, float step);

struct TubeStyle {
    /// Stretches the cross-section along the axes.
    glm::vec3 stretch{1.0f};
    /// Distance between constrictions, as on the colon or the windpipe; 0 for none.
    float pouchLength = 0;
    float pouchDepth = 0;
    /// Half the width of the three flat bands that run along the colon; 0 for none.
    float bandWidth = 0;
    /// Keeps only the strips under those bands, to paint them with.
    bool bandsOnly = false;
};

ShapePtr MakeTube(std::span<const Strand> strands, const TubeStyle& style);

/// The walls between irregular cells about `size` across, filling all space.
ShapePtr MakeCells(float size);

/// Soft blotches about `size` across, filling half of all space.
ShapePtr MakeClouds(float size);

/// `shape` together with its mirror image across the midline.
ShapePtr MakeMirrored(ShapePtr shape);

/// A repeatable pseudo-random vector in 0..1.
glm::vec3 Scatter(glm::ivec3 seed);

}  // namespace atlas::content::organs
