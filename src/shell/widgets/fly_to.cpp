/*
 * Builds one tween of two legs, out and back, and plays it on the graphic. The start position is
 * read while the tween is built, before anything moves, so the way back ends where the object
 * stood at the call.
 */
#include "shell/widgets/fly_to.h"

#include "engine/scene/tween.h"

namespace atlas::Utility {

void FlyTo(engine::Graphic& graphic, engine::Vec3 target) {
    constexpr float kLift = 200, kFlightSeconds = 0.5f, kRestSeconds = 1;
    engine::SceneObject& object = graphic.Object();
    const engine::Color color = graphic.GetColor();
    const auto tint = [shown = engine::Ref(&graphic)](engine::Color to) {
        return engine::Change([shown] { return shown->GetColor(); },
                              [shown](engine::Color now) { shown->SetColor(now); }, to,
                              kFlightSeconds);
    };
    graphic.SetAlpha(0);
    // The way back is inserted at 0.5 + 1 = 1.5 seconds, so the whole takes 2 seconds.
    engine::Tween()
        .Append(engine::MoveTo(object, object.ToWorld(object.ToLocal(target) + engine::kUp * kLift),
                               kFlightSeconds))
        .Join(tint(engine::WithAlpha(color, 1)))
        .Insert(kFlightSeconds + kRestSeconds,
                engine::MoveTo(object, object.Position(), kFlightSeconds))
        .Join(tint({color.r, 0, 0, 1}))
        .Play(graphic);
}

}  // namespace atlas::Utility
