#include "shell/widgets/fly_to.h"

#include "engine/scene/tween.h"

namespace atlas::Utility {

void FlyTo(Graphic& graphic, Vec3 target) {
    constexpr float kLift = 200, kFlightSeconds = 0.5f, kRestSeconds = 1;
    SceneObject& object = graphic.Object();
    const Color color = graphic.GetColor();
    const auto tint = [shown = Ref(&graphic)](Color to) {
        return Change([shown] { return shown->GetColor(); },
                      [shown](Color now) { shown->SetColor(now); }, to, kFlightSeconds);
    };
    graphic.SetAlpha(0);
    Tween()
        .Append(
            MoveTo(object, object.ToWorld(object.ToLocal(target) + kUp * kLift), kFlightSeconds))
        .Join(tint(WithAlpha(color, 1)))
        .Insert(kFlightSeconds + kRestSeconds, MoveTo(object, object.Position(), kFlightSeconds))
        .Join(tint({color.r, 0, 0, 1}))
        .Play(graphic);
}

}  // namespace atlas::Utility
