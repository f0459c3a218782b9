#include "meridian/walker/series_point_walker.h"

namespace atlas {

void ISeriesPointWalker::Listeners::AddListener(Listener* listener) {
    event_on_key_point.Add(listener, &Listener::OnKeyPoint);
    event_on_point.Add(listener, &Listener::OnPoint);
    event_on_perupdate_walk_to.Add(listener, &Listener::OnPerUpdateWalkTo);
    event_on_end.Add(listener, &Listener::OnEnd);
}

void ISeriesPointWalker::Listeners::RemoveListener(Listener* listener) {
    event_on_key_point.Remove(listener, &Listener::OnKeyPoint);
    event_on_point.Remove(listener, &Listener::OnPoint);
    event_on_perupdate_walk_to.Remove(listener, &Listener::OnPerUpdateWalkTo);
    event_on_end.Remove(listener, &Listener::OnEnd);
}

}  // namespace atlas
