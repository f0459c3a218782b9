/*
 * Outlines acupoint markers and meridian groups when they are selected or highlighted, and lets a
 * double press select a group. Both states write their settings to one highlighter, so the later
 * one shows. The press components subscribe on enabling, unsubscribe on disabling, and select
 * through the XueWeiStrategyJingluo on their own object.
 */
#include "body/acupoints/acupoint_selectable.h"

#include "engine/render/meshes/lod_group.h"

namespace atlas {

void LightUp(engine::Highlighter& highlighter, bool on) {
    highlighter.SetEnabled(on);
    const auto levels = highlighter.GetComponent<engine::LodGroup>();
    // An object without a LOD group gets the outline alone.
    if (levels) on ? levels->ForceLevel(0) : levels->ReleaseLevel();
}

engine::Highlighter& XueWeiStrategyJingluo::Outline() {
    // Made on demand, because a point can be selected while the body is hidden.
    if (!m_OriginHighlighter) {
        m_OriginHighlighter = Object().AddComponent<engine::Highlighter>();
        m_OriginHighlighter->SetEnabled(false);
    }
    return *m_OriginHighlighter;
}

void XueWeiStrategyJingluo::DoSelect(const engine::Ref<engine::SceneObject>& from) {
    if (m_selectHandler) m_selectHandler(Object(), from);
    SelectSettings::SetupSelected(Outline());
    LightUp(Outline(), true);
}

void XueWeiStrategyJingluo::Hilight() {
    SelectSettings::SetupHilight(Outline());
    LightUp(Outline(), true);
}

void XueWeiStrategyJingluo::SetEditing() {
    engine::LogError("jingluo can't be editted");
}

void OnJinLueCollide::OnEnable() {
    DBPressGesture::OnEnable();
    DBPressed.Add(this, &OnJinLueCollide::OnDoublePress);
}

void OnJinLueCollide::OnDisable() {
    DBPressGesture::OnDisable();
    DBPressed.Remove(this, &OnJinLueCollide::OnDoublePress);
}

void OnJinLueCollide::OnDoublePress() {
    GetComponent<XueWeiStrategyJingluo>()->Selected(false);
}

void SelectJingLuo::OnDoublePress() {
    // The base selects the group first, so the handler runs after that.
    OnJinLueCollide::OnDoublePress();
    if (m_selectHandler) m_selectHandler(Object());
}

}  // namespace atlas
