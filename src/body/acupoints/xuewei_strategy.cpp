/*
 * Marks a selected acupoint in one of three ways: by switching a highlighter that is added up
 * front and kept disabled, by making a light on selection and destroying it on deselection, or by
 * adding the object to a drawer found on the camera. The factory hands out a function that
 * attaches the highlighter variant.
 */
#include "body/acupoints/xuewei_strategy.h"

#include "body/acupoints/acupoint_selectable.h"
#include "body/effects/draw_outline4.h"
#include "engine/scene/resources.h"

namespace atlas {

void XueWeiStrategyHilight::Awake() {
    m_highlighter = Object().AddComponent<engine::Highlighter>();
    SelectSettings::SetupSelected(*m_highlighter);
    m_highlighter->SetEnabled(false);
}

void XueWeiStrategyHilight::SetSelected() {
    LightUp(*m_highlighter, true);
}

void XueWeiStrategyHilight::SetUnSelected() {
    LightUp(*m_highlighter, false);
}

void XueWeiStrategyLight::SetSelected() {
    engine::LogInfo("{}", Object().Name());
    // A repeated selection keeps the one light and only places it again.
    if (!m_Light) m_Light = engine::Templates::Instantiate(kLightPath, Object());
    m_Light->SetLocalPosition(engine::kForward * kLightDistance);
    m_Light->LookAt(Object().Position());
}

void XueWeiStrategyLight::SetUnSelected() {
    engine::Destroy(std::exchange(m_Light, nullptr));
}

void XueWeiStrategyOutLine::Awake() {
    m_OutLineDrawer = engine::SceneObject::Find("Camera")->GetComponent<DrawOutline4>();
}

void XueWeiStrategyOutLine::SetSelected() {
    m_OutLineDrawer->Add(Object());
}

void XueWeiStrategyOutLine::SetUnSelected() {
    m_OutLineDrawer->Remove(Object());
}

Factory::StrategyType Factory::GetXueWeiStrategy() const {
    // The lambda captures nothing, which lets it convert to the plain function pointer
    // `StrategyType`.
    return [](engine::SceneObject& point) -> XueWeiStrategy& {
        return point.AddComponent<XueWeiStrategyHilight>();
    };
}

}  // namespace atlas
