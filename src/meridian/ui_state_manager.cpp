/*
 * Swaps two UI layouts as the looper starts and ends its loop. Entering the flow saves the main
 * camera's state and the skin's transparency, and leaving it puts both back.
 */
#include "meridian/ui_state_manager.h"

#include "body/skin/select_body.h"
#include "meridian/luopan_looper.h"
#include "shell/services/singleton.h"

namespace atlas {

void UIStateManager::Start() {
    m_CameraSee = engine::SceneObject::Find(kCameraSee);
    m_CameraSee->SetActive(false);
    m_looper->OnLoopStartHandlers.Add(this, &UIStateManager::ShowLiuZhu);
    m_looper->OnLoopEndHandlers.Add(this, &UIStateManager::ShowCommon);
}

void UIStateManager::ShowLiuZhu() {
    m_CameraSee->SetActive(true);
    switchState(liuzhu);
}

void UIStateManager::ShowCommon() {
    m_CameraSee->SetActive(false);
    switchState(common);
}

void UIStateManager::switchState(State state) {
    // A repeated call must stop here. A second liuzhu would save the flow's own camera and the
    // already transparent skin over the values to restore.
    if (std::exchange(m_state, state) == state) return;
    m_LiuZhuUI->SetActive(state == liuzhu);
    m_common->SetActive(state == common);
    const auto camera = Singleton<ICameraController>::Instance();
    if (state == common) {
        // The flow's views may have left the figure half out of sight, or upside down.
        if (camera && m_cameraState) camera->LerpTo(*std::exchange(m_cameraState, std::nullopt));
        return m_BodySelector->SetTransparent(m_isBodyTransparent);
    }
    if (camera) m_cameraState = camera->DumpState();
    m_isBodyTransparent = m_BodySelector->Transparent();
    if (!m_isBodyTransparent) m_BodySelector->SetTransparent(true);
}

void UIStateShuPing::switchState(State state) {
    // Compared before the base call, which overwrites m_state and would make the two look equal.
    if (state != m_state) m_additionPane->SetActive(state == common);
    UIStateManager::switchState(state);
}

}  // namespace atlas
