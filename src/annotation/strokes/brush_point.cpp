/*
 * Turns a dab into its stored `PointState` and back, and draws it through the painter, either as
 * recorded or with the present brush.
 */
#include "annotation/strokes/brush_point.h"

#include "annotation/hub/comment_factory.h"
#include "annotation/painter/body_painter.h"

namespace atlas {

OneDrawParameter OneDrawParameter::From(const PointState& state,
                                        std::shared_ptr<IDrawTextureMaterial> material) {
    // The state holds just the brush's id, so the hub supplies the brush itself; `Dump` writes the
    // id back.
    return {state.color,         state.size, state.angle, Hub().GetBrush(state.brush),
            std::move(material), state.x,    state.y,     state.point,
            state.normal};
}

PointState OneDrawParameter::Dump() const {
    const auto type = material ? material->MaterialType() : BrushMaterialType::Default;
    return {color, size, angle, brush.id, type, x, y, point, normal};
}

void OneBrushPoint::Draw(BodyDrawOnRenderTexture& This) const {
    This.Draw(m_parameter);
}

void OneBrushPoint::DrawDynamic(engine::Vec2 lastpoint, bool bremember,
                                BodyDrawOnRenderTexture& This) {
    OneDrawParameter fresh = This.GetOneDrawParameter(
        m_parameter.x, m_parameter.y, m_parameter.point, m_parameter.normal, lastpoint);
    This.Draw(fresh);
    if (!bremember) return;
    // Moved only after the draw above, which still needs it. Without `bremember` the recorded look
    // stays.
    m_parameter = std::move(fresh);
    This.MarkDirty(false);
}

}  // namespace atlas
