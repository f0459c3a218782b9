#pragma once

#include "content/organs/shape.h"

namespace atlas::content::organs {

/// One thing done to a sculpture, with a shape as the tool.
struct Stroke {
    enum class Kind { Add, Carve, Within, Groove, Paint };

    Kind kind = Kind::Add;
    ShapePtr shape;
    /// The width over which a joint is rounded, a groove opens or paint fades.
    float blend = 0;
    /// The room left round a carved shape, or inside an added or a containing one.
    float gap = 0;
    /// How far an added shape is grown all round, to take in what it is.
    float swell = 0;
    /// Of a groove.
    float depth = 0;
    glm::vec3 colour{1.0f};
    /// How fully the colour covers what is there, 0..1.
    float strength = 0;
    /// The material slot of what is added.
    int slot = 0;
};

/// A coloured solid, made by strokes in order.
class Sculpture : public Shape {
public:
    struct Sample {
        float distance;
        glm::vec3 colour;
        int slot;
    };

    void Apply(Stroke stroke);
    bool Empty() const { return m_Strokes.empty(); }

    /// Levels off a few centimetres outside the surface.
    float Distance(glm::vec3 p) const override;
    Sample At(glm::vec3 p) const;

private:
    template <bool kColoured>
    Sample Evaluate(glm::vec3 p) const;

    std::vector<Stroke> m_Strokes;
};

}  // namespace atlas::content::organs
