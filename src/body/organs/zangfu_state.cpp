/*
 * Keeps an organ's look and outline as bits of one integer and applies them to its renderer and
 * highlighter. Attach has to come first, because the other methods use the renderer, highlighter
 * and holder that it stores. A change of look goes through Wear, which sets the materials, and
 * then ChangeState, which updates the bits and tells the listeners. An outline change goes through
 * the highlighter to the same ChangeState.
 */
#include "body/organs/zangfu_state.h"

#include "input/selection/selectable.h"

namespace atlas {

std::shared_ptr<StateOperator> StateOperator::Of(const engine::SceneObject& organ) {
    return organ.GetComponent<ZangfuState::Attcher>()->State();
}

ZangfuState::ZangfuState(Look normal, Look qi, Look trans)
    : mMaterialNormal(std::move(normal)),
      mMaterialQi(std::move(qi)),
      mMaterialTrans(std::move(trans)) {}

void ZangfuState::Attach(engine::SceneObject& obj) {
    attacher = obj.AddComponent<Attcher>();
    // shared_from_this needs an owning shared_ptr to exist already, so this cannot be done in the
    // constructor.
    attacher->SetState(shared_from_this());
    render = obj.GetComponent<engine::Renderer>();
    InitHilight(obj);
}

void ZangfuState::InitHilight(engine::SceneObject& obj) {
    m_highlighter = obj.AddComponent<engine::Highlighter>();
    m_highlighter->SetEnabled(false);
}

void ZangfuState::Normal() {
    if (IsNormal()) return;
    Wear(mMaterialNormal);
    ChangeState(0, kLookBits);
}

void ZangfuState::Transparent() {
    if (IsTransparent()) return;
    Wear(mMaterialTrans);
    // Leaves the outline bit alone: an outlined qi organ goes from 3 to (3 | 8) & ~2 = 9.
    ChangeState(State_Transparent, state & State_Qihua);
}

void ZangfuState::QiHua() {
    if (IsQihua()) return;
    render->SetEnabled(true);
    if (!mMaterialQi[0]) return;
    Wear(mMaterialQi);
    ChangeState(State_Qihua, state & State_Transparent);
}

void ZangfuState::SetQihua(bool bvalue) {
    if (bvalue != IsQihua()) bvalue ? QiHua() : Normal();
}

void ZangfuState::SetTransparent(bool bvalue) {
    if (bvalue != IsTransparent()) bvalue ? Transparent() : Normal();
}

void ZangfuState::SetHilight(bool bvalue, HilightType type) {
    if (bvalue && !IsHilight()) {
        switch (type) {
            case HilightType::Select: SelectSettings::SetupSelected(*m_highlighter); break;
            case HilightType::Hilight: SelectSettings::SetupHilight(*m_highlighter); break;
            case HilightType::Editing: SelectSettings::SetupEditing(*m_highlighter); break;
        }
    }
    m_highlighter->SetEnabled(bvalue);
    bvalue ? ChangeState(State_Hilight, 0) : ChangeState(0, State_Hilight);
}

void ZangfuState::AddListener(TStateChangeHandler handler) {
    StateChangeHandler.Add(std::move(handler));
}

void ZangfuState::RemoveListener(const TStateChangeHandler& handler) {
    StateChangeHandler.Remove(handler);
}

void ZangfuState::Wear(const Look& look) {
    render->SetEnabled(look[0] || look[1]);
    for (int slot = 0; slot < std::ssize(look); ++slot) {
        if (look[slot]) render->SetSharedMaterial(look[slot], slot);
    }
}

void ZangfuState::ChangeState(int add, int reduce) {
    // The new state is stored before the listeners run, so one that queries the organ sees the new
    // bits. A call that changes no bit is silent.
    const int old = std::exchange(state, (state | add) & ~reduce);
    if (state != old) StateChangeHandler.Fire(attacher->Object(), state, add, reduce);
}

}  // namespace atlas
