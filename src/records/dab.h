#pragma once

#include "engine/media/picture.h"

/// The geometry and the pictures of a dab, for the bake and for the tool that makes shipped notes.
///
/// Paint is premultiplied wherever it is drawn, blended or filtered: in brushes on their way to the
/// bake, in paint textures and on the overlay. Only the PNG files hold straight alpha, as that
/// format asks, and the round trip through them changes no value.
namespace atlas {

/// The side of a paint texture, in pixels.
inline constexpr int kPaintSide = 2048;

/// The projector hovers this far over the surface, and reaches from the near to the far distance.
inline constexpr float kProjectorLift = 0.2f, kProjectorNear = 0.01f, kProjectorFar = 0.3f;

/// +Z along the normal, so that seen from outside +X points left. `direction` is in radians.
engine::Quat ProjectorRotation(engine::Vec3 normal, float direction);
/// Takes a square prism along the projector's -Z to the cube from -1 to 1.
engine::Mat4 ProjectorProjection(float edge, float near_clip, float far_clip);

/// The pixel of a texture coordinate, row 0 at the top. Only coordinates above 1 wrap.
engine::IVec2 PaintPixel(engine::Vec2 uv, engine::IVec2 size);

engine::Picture Premultiplied(engine::Picture picture);
engine::Picture Straightened(engine::Picture picture);

/// The side of the reduction of `brush` that suits a dab so many paint pixels across.
int BrushSideFor(const engine::Picture& brush, float pixels_across);
/// That reduction, premultiplied.
engine::Picture ReducedBrush(const engine::Picture& brush, int side);

}  // namespace atlas
