#pragma once

#include "engine/pointer/gestures.h"

namespace atlas {

/// Two taps of one finger, within half a second and a centimetre.
class DBPressGesture : public engine::TapGesture {
public:
    engine::Event<> DBPressed;

protected:
    // A subclass that overrides these calls them too.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnTapped();
};

}  // namespace atlas
