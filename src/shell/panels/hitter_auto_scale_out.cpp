#include "shell/panels/hitter_auto_scale_out.h"

#include "engine/ui/canvas/canvas.h"

namespace atlas {

class HitterAutoScaleOut::HitterInnerStub : public engine::Component {
public:
    engine::Event<> OnClear;

private:
    void Start() override {
        if (!m_AnyPressGesture) OnEnable();
        const engine::Ref<engine::Canvas> canvas =
            Object().Root().GetComponentInChildren<engine::Canvas>();
        m_Hitter = UIHiTester(canvas->WorldCamera(), canvas, true).Init(Object());
    }
    void OnEnable() override {
        Setup();
        if (m_AnyPressGesture) m_AnyPressGesture->pressed.Add(this, &HitterInnerStub::MonitorPress);
    }
    void OnDisable() override {
        if (!m_AnyPressGesture) return;
        m_AnyPressGesture->pressed.Remove(this, &HitterInnerStub::MonitorPress);
    }
    void Setup() {
        const engine::Ref<engine::SceneObject> scene = engine::SceneObject::Find("Scene");
        if (scene && !m_AnyPressGesture)
            m_AnyPressGesture = scene->GetComponent<engine::PressGesture>();
    }
    void MonitorPress() {
        const bool hit = m_Hitter.IsHitted(m_AnyPressGesture->ScreenPosition());
        engine::LogInfo("MonitorPress  {}", hit ? "True" : "False");
        if (hit) return;
        Object().SetLocalScale({});
        OnClear.Fire();
    }

    engine::Ref<engine::PressGesture> m_AnyPressGesture;
    UIHiTester m_Hitter;
};

void HitterAutoScaleOut::Awake() {
    if (const engine::Ref<engine::SceneObject> scene = engine::SceneObject::Find("Scene")) {
        for (const auto& gesture : scene->GetComponents<engine::TransformGesture>()) {
            gesture->transformed.Add(this, [this] { m_timer.Extend(clear_interval); });
        }
    }
    if (!m_stub) {
        m_local_scale = Object().LocalScale();
        m_stub = Object().AddComponent<HitterInnerStub>();
    }
    m_stub->OnClear.Add(this, &HitterAutoScaleOut::OnCleared);
}

void HitterAutoScaleOut::SetShow(bool show) {
    should_show = show;
    // Until it wakes, the panel's own scale is the one to remember.
    if (m_stub) Object().SetLocalScale(show ? m_local_scale : engine::Vec3());
}

void HitterAutoScaleOut::OnCleared() {
    m_timer.Start(clear_interval, {this, [this] { SetShow(should_show); }});
}

}  // namespace atlas
