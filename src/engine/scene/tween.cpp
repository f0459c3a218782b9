/*
 * Builds timelines of motions and plays them. Play copies the Tween into a shared Playback on the
 * g_playing list, AdvanceTweens moves each one on by the clock's step, and a TweenHandle can look
 * at it or stop it. A playback leaves the list once it is stopped, complete or without its owner.
 */
#include "engine/scene/tween.h"

#include "engine/core/clock.h"
#include "engine/core/redraw.h"

namespace atlas::engine {
namespace detail {

struct Playback {
    Tween tween;
    Ref<Tracked> owner;
    double elapsed = 0;
    bool stopped = false;

    bool Playing() const { return !stopped && owner; }

    void Advance(float step) {
        // Absorbs rounding in the summed steps: a one-second track at 0.999995 counts as done and
        // lands on its end value now, not a frame later.
        constexpr double kSlack = 1e-5;
        elapsed += step;
        for (Tween::Track& track : tween.m_tracks) {
            const double within = elapsed - track.at;
            if (track.done || within < -kSlack || !Playing()) continue;
            // Begun only when its turn comes, so an appended motion starts from the value the one
            // before it left, even when one long step covers both.
            if (!track.apply) track.apply = track.motion.begin();
            track.done = within + kSlack >= track.motion.seconds;
            // A track of zero seconds is done on its first turn, so the division is never reached
            // with 0.
            track.apply(track.done ? 1 : Eased(track.motion.ease, within / track.motion.seconds));
        }
        if (elapsed + kSlack < tween.m_seconds || !Playing()) return;
        // Set before the callback, so the tween no longer counts as playing inside it, and a throw
        // there cannot make it run again.
        stopped = true;
        if (tween.m_onComplete) tween.m_onComplete();
    }
};

namespace {
Static<std::vector<std::shared_ptr<Playback>>> g_playing;
}

void AdvanceTweens() {
    // What a tween changes may reach the picture by ways that nothing else tells.
    if (!g_playing->empty()) Redraw::Request();
    // Walks a copy, because a callback may play another tween and grow the list. The new one first
    // advances on the next call.
    for (const auto& playback : std::vector(*g_playing)) {
        try {
            playback->Advance(Clock::Delta());
        } catch (...) {
            ReportCallbackFailure();
            playback->stopped = true;
        }
    }
    std::erase_if(*g_playing, [](const auto& playback) { return !playback->Playing(); });
}

}  // namespace detail

namespace {

// Once the object is gone, reading gives the target and writing does nothing, so the motion runs
// out without effect.
Motion ChangePose(const Ref<SceneObject>& object, Vec3 (SceneObject::*get)() const,
                  void (SceneObject::*set)(Vec3), Vec3 to, float seconds, Ease ease) {
    const auto read = [=] { return object ? (*object.*get)() : to; };
    const auto write = [=](Vec3 value) {
        if (object) (*object.*set)(value);
    };
    return Change(read, write, to, seconds, ease);
}

}  // namespace

// Halfway, at 0.5, Out gives 0.75, InOut 0.5, InSine about 0.29 and Linear 0.5. Input past either
// end is clamped first.
float Eased(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::Linear: break;
    }
    return t;
}

Motion MoveTo(const Ref<SceneObject>& object, Vec3 world, float seconds, Ease ease) {
    return ChangePose(object, &SceneObject::Position, &SceneObject::SetPosition, world, seconds,
                      ease);
}

Motion LocalMoveTo(const Ref<SceneObject>& object, Vec3 local, float seconds, Ease ease) {
    return ChangePose(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, local,
                      seconds, ease);
}

Motion ScaleTo(const Ref<SceneObject>& object, Vec3 scale, float seconds, Ease ease) {
    return ChangePose(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds,
                      ease);
}

bool TweenHandle::Playing() const {
    const auto playback = Lock();
    return playback && playback->Playing();
}

void TweenHandle::Stop() const {
    if (const auto playback = Lock()) playback->stopped = true;
}

Tween& Tween::Join(Motion motion) {
    // After two appended motions of 1 and 2 seconds, the last starts at 1, so the joined one does
    // too. On an empty tween it starts at 0.
    return Insert(m_tracks.empty() ? 0 : m_tracks.back().at, std::move(motion));
}

Tween& Tween::Insert(float at_seconds, Motion motion) {
    // The length is the latest end of any track: a one-second motion inserted at 0.5 into a
    // one-second tween makes it 1.5, and Append continues from there.
    m_seconds = std::max(m_seconds, at_seconds + motion.seconds);
    m_tracks.push_back({at_seconds, std::move(motion)});
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    m_onComplete = std::move(action);
    return *this;
}

TweenHandle Tween::Play(const Ref<Tracked>& owner) const {
    Redraw::Request();
    // The playback has its own copy of the tracks, so the Tween may be a temporary, or be played
    // again from the start.
    return TweenHandle(detail::g_playing->emplace_back(
        std::make_shared<detail::Playback>(detail::Playback{*this, owner})));
}

}  // namespace atlas::engine
