#pragma once

#include "meridian/dial/luopan_switcher.h"
#include "meridian/ui_state_manager.h"
#include "meridian/view/follow_observer.h"

namespace atlas {

struct MainLayout;

/// What the body's assembly needs to set the flow up. The view's dictionary is left to it.
struct FlowScene {
    FollowViewParts view;
    engine::Ref<LuopanSwitcher> dial;
    engine::Ref<UIStateManager> ui_state;
};

/// Puts the dial, its toolbar button, the small view and the captions into the main scene.
FlowScene BuildFlowScene(const MainLayout& layout);

}  // namespace atlas
