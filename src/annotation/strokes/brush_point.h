#pragma once

#include "annotation/decal/draw_material.h"
#include "annotation/hub/brush_catalogue.h"

namespace atlas {

class BodyDrawOnRenderTexture;

/// All that it takes to draw one dab; see `PointState`.
struct OneDrawParameter {
    engine::Color color;
    float size = 0;
    float angle = 0;
    BrushUsing brush;
    /// May be null.
    std::shared_ptr<IDrawTextureMaterial> material;
    int x = 0, y = 0;
    engine::Vec3 point, normal;

    static OneDrawParameter From(const PointState& state,
                                 std::shared_ptr<IDrawTextureMaterial> material);
    PointState Dump() const;
};

/// One dab of a stroke.
class OneBrushPoint {
public:
    explicit OneBrushPoint(OneDrawParameter parameter) : m_parameter(std::move(parameter)) {}

    /// Its pixel.
    engine::Vec2 GetPoint() const { return {m_parameter.x, m_parameter.y}; }
    const OneDrawParameter& GetDrawParameter() const { return m_parameter; }

    void Draw(BodyDrawOnRenderTexture& This) const;
    /// In its place, but with the painter's present brush, which with `bremember` becomes its own.
    void DrawDynamic(engine::Vec2 lastpoint, bool bremember, BodyDrawOnRenderTexture& This);
    PointState Dump() const { return m_parameter.Dump(); }

private:
    OneDrawParameter m_parameter;
};

}  // namespace atlas
