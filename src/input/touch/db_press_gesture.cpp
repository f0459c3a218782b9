/*
 * Passes the base gesture's tap event on as `DBPressed`, and listens for it only between
 * `OnEnable` and `OnDisable`.
 */
#include "input/touch/db_press_gesture.h"

namespace atlas {

void DBPressGesture::OnEnable() {
    engine::TapGesture::OnEnable();
    tapped.Add(this, &DBPressGesture::OnTapped);
}

void DBPressGesture::Start() {
    taps_required = 2;
    time_limit = 0.5f;
    distance_limit_cm = 1;
}

void DBPressGesture::OnDisable() {
    engine::TapGesture::OnDisable();
    tapped.Remove(this, &DBPressGesture::OnTapped);
}

void DBPressGesture::OnTapped() {
    // Without a listener the log entry is left out too.
    if (DBPressed.Empty()) return;
    engine::LogInfo("{} dbclick", Object().Name());
    DBPressed.Fire();
}

}  // namespace atlas
