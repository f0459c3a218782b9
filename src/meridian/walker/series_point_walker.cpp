/*
 * One routine adds and removes a listener on the four events alike, so removal undoes exactly what
 * adding did.
 */
#include "meridian/walker/series_point_walker.h"

namespace atlas {

void ISeriesPointWalker::Listeners::Listen(engine::Listening how, Listener* listener) {
    engine::ForEachEvent(how, listener, event_on_key_point, &Listener::OnKeyPoint, event_on_point,
                         &Listener::OnPoint, event_on_perupdate_walk_to,
                         &Listener::OnPerUpdateWalkTo, event_on_end, &Listener::OnEnd);
}

}  // namespace atlas
