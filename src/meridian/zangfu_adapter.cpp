/*
 * Ties the organs to the dial's loop. Nothing happens until a looper is set; then its start event
 * opens a session, the periods its switcher reports go to the organs' controller, and its end
 * event undoes the session.
 */
#include "meridian/zangfu_adapter.h"

#include "body/organs/zangfu_factory.h"
#include "input/selection/selector_manager.h"
#include "shell/ui/ui_manager.h"

namespace atlas {

void ZangfuAdpterToLiuzhu::SetLooper(JingLuoLuopanLooper& luopanLooper) {
    looper = luopanLooper;
    looper->OnWholeLoopStartHandlers.Add(this, &ZangfuAdpterToLiuzhu::OnLoopStart);
    looper->OnLoopEndHandlers.Add(this, &ZangfuAdpterToLiuzhu::OnLoopEnd);
}

void ZangfuAdpterToLiuzhu::OnLoopStart() {
    // Fetched before subscribing, so that the first period reported already finds a controller to
    // act on.
    mZangfu = ZangFuFactory::Instance().GetZangfu(true);
    looper->m_luopanSwitcher->OnShiChenHandlers.Add(this, &ZangfuAdpterToLiuzhu::ObserveShiChen);
    Singleton<IUIManager>::Instance()->EnterScenePoint(IUIManager::ScenePoints::LiuZhu);
}

void ZangfuAdpterToLiuzhu::OnLoopEnd() {
    looper->m_luopanSwitcher->OnShiChenHandlers.Remove(this, &ZangfuAdpterToLiuzhu::ObserveShiChen);
    mZangfu = nullptr;
    Singleton<ISelectorManger>::Instance()->ClearHighlight();
    Singleton<IUIManager>::Instance()->ExitCurrentPoint();
}

void ZangfuAdpterToLiuzhu::ObserveShiChen(LuopanSwitcher::ShiChen shiChen) {
    if (mZangfu) mZangfu->QiHua(shiChen);
}

}  // namespace atlas
