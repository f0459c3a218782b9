#pragma once

#include "engine/pointer/gestures.h"
#include "shell/panels/grace_timer.h"
#include "shell/ui/ui_hi_tester.h"

namespace atlas {

/// Shrinks its panel to nothing at a press outside it and, while `Show` is set, restores it
/// `clear_interval` seconds after the view was last moved. It listens to the gestures that the
/// object "Scene" has when this component wakes.
class HitterAutoScaleOut : public engine::Component {
public:
    static constexpr float clear_interval = 2;

    bool Show() const { return should_show; }
    /// Also restores or shrinks the panel now.
    void SetShow(bool show);

private:
    class HitterInnerStub;

    void Awake() override;
    void OnCleared();

    bool should_show = false;
    GraceTimer m_timer;
    engine::Ref<HitterInnerStub> m_stub;
    engine::Vec3 m_local_scale{1};
};

}  // namespace atlas
