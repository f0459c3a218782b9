#pragma once

#include "meridian/luopan_looper.h"

namespace atlas {

class ZangfuLiuzhuStateController;

/// While the dial is open: all organs exist, that of the dial's period is lit, and the screen is at
/// the scene point "LiuZhu". The last organ keeps its qi look afterwards.
class ZangfuAdpterToLiuzhu : public engine::Component {
public:
    void SetLooper(JingLuoLuopanLooper& luopanLooper);

private:
    void OnLoopStart();
    void OnLoopEnd();
    void ObserveShiChen(LuopanSwitcher::ShiChen shiChen);

    engine::Ref<JingLuoLuopanLooper> looper;
    engine::Ref<ZangfuLiuzhuStateController> mZangfu;
};

}  // namespace atlas
