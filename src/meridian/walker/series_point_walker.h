#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/maths.h"

namespace atlas {

/// One stop of a walk.
class IKeyPoint {
public:
    virtual ~IKeyPoint() = default;
    /// The stop's index in its owner's data.
    virtual int DataIndex() const = 0;
    /// In the world.
    virtual engine::Vec3 Position() const = 0;
    /// What listeners turn the walking object to at this stop.
    virtual engine::Quat Rotation() const = 0;
    virtual std::string Name() const = 0;
};

using KeyPointPtr = std::shared_ptr<IKeyPoint>;

/// Moves an object through a series of stops.
class ISeriesPointWalker {
public:
    /// A listener may call anything on the walker, or let go of it. One that is not `Tracked` has
    /// to be removed before it ends.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The walker is about to land on this stop.
        virtual void OnKeyPoint(const KeyPointPtr& key_point) = 0;
        /// It heads for `point`, which lies between the two stops; the first is null until a stop
        /// has been reached.
        virtual void OnPoint(const KeyPointPtr& key_point, const KeyPointPtr& key_point2,
                             engine::Vec3 point) = 0;
        /// Where it stands at the end of a frame that had an `OnPoint`, with that one's stops.
        virtual void OnPerUpdateWalkTo(const KeyPointPtr& key_point, const KeyPointPtr& key_point2,
                                       engine::Vec3 point) = 0;
        /// It has reached the last point and stopped.
        virtual void OnEnd() = 0;
    };

    class Listeners {
    public:
        void AddListener(Listener* listener) { Listen(engine::Listening::Add, listener); }
        void RemoveListener(Listener* listener) { Listen(engine::Listening::Remove, listener); }

        void TriggerOnKeyPoint(const KeyPointPtr& key_point) { event_on_key_point.Fire(key_point); }
        void TriggerOnPoint(const KeyPointPtr& from, const KeyPointPtr& to, engine::Vec3 point) {
            event_on_point.Fire(from, to, point);
        }
        void TriggerOnPerUpdateWalkTo(const KeyPointPtr& from, const KeyPointPtr& to,
                                      engine::Vec3 point) {
            event_on_perupdate_walk_to.Fire(from, to, point);
        }
        void TriggerOnEnd() { event_on_end.Fire(); }

    private:
        void Listen(engine::Listening how, Listener* listener);

        engine::Event<const KeyPointPtr&> event_on_key_point;
        engine::Event<const KeyPointPtr&, const KeyPointPtr&, engine::Vec3> event_on_point;
        engine::Event<const KeyPointPtr&, const KeyPointPtr&, engine::Vec3>
            event_on_perupdate_walk_to;
        engine::Event<> event_on_end;
    };

    virtual ~ISeriesPointWalker() = default;
    /// From the first stop, even if a walk is under way.
    virtual void StartWalk() = 0;
    /// The object stays where it is, and there is no `OnEnd`.
    virtual void StopWalk() = 0;
    virtual void PauseWalk() = 0;
    virtual void ResumeWalk() = 0;
    virtual bool IsWalking() const = 0;
    virtual void AddListener(Listener* listener) = 0;
    virtual void RemoveListener(Listener* listener) = 0;
};

}  // namespace atlas
