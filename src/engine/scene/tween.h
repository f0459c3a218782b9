#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace atlas::engine {

enum class Ease { Linear, Out, InOut, InSine };

/// `t` in 0..1, bent by the curve.
float Eased(Ease ease, float t);

/// One change over time. `begin` runs when the change's turn comes, so that it can start from the
/// value of that moment, and gives the function that applies the eased fraction.
struct Motion {
    float seconds = 0;
    std::function<std::function<void(float)>()> begin;
    Ease ease = Ease::Out;
};

/// Takes any value from what `get` gives when the motion begins to `to`.
template <class T, class Get, class Set>
Motion Change(Get get, Set set, T to, float seconds, Ease ease = Ease::Out) {
    const auto begin = [=]() -> std::function<void(float)> {
        return [=, from = T(get())](float t) { set(t < 1 ? Lerp(from, to, t) : to); };
    };
    return {seconds, begin, ease};
}

Motion MoveTo(const Ref<SceneObject>& object, Vec3 world, float seconds, Ease ease = Ease::Out);
Motion LocalMoveTo(const Ref<SceneObject>& object, Vec3 local, float seconds,
                   Ease ease = Ease::Out);
Motion ScaleTo(const Ref<SceneObject>& object, Vec3 scale, float seconds, Ease ease = Ease::Out);

namespace detail {
struct Playback;
void AdvanceTweens();
}  // namespace detail

/// Names a playing tween.
class TweenHandle : public WeakHandle<detail::Playback> {
public:
    using WeakHandle::WeakHandle;

    bool Playing() const;
    /// Leaves everything where it is, and does not complete.
    void Stop() const;
};

/// Motions on one time line, in game time:
///
///     Tween().Append(ScaleTo(label, big, 1)).Append(ScaleTo(label, small, 1)).Play(label);
class Tween {
public:
    /// After everything so far.
    Tween& Append(Motion motion) { return Insert(m_seconds, std::move(motion)); }
    /// Together with the motion added last.
    Tween& Join(Motion motion);
    Tween& Insert(float at_seconds, Motion motion);
    Tween& OnComplete(Action action);

    /// Plays, whether or not `owner` is active, until it is done or `owner` is destroyed.
    TweenHandle Play(const Ref<Tracked>& owner) const;

private:
    friend struct detail::Playback;

    struct Track {
        float at = 0;
        Motion motion;
        std::function<void(float)> apply;
        bool done = false;
    };

    std::vector<Track> m_tracks;
    float m_seconds = 0;
    Action m_onComplete;
};

}  // namespace atlas::engine
