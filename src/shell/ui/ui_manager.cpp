#include "shell/ui/ui_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas/canvas.h"
#include "shell/ui/messages.h"

namespace atlas {

class IUIManager::ScenePoints::Attacher : public engine::Component {
public:
    explicit Attacher(std::shared_ptr<ScenePoints> registration) : This(std::move(registration)) {}
    /// The registration speaks for the original object only.
    Attacher(const Attacher& other) : engine::Component(other) {}

private:
    void OnDestroy() override {
        const auto manager = Singleton<IUIManager>::Instance();
        if (manager && This) manager->RemoveListener(*This);
    }

    std::shared_ptr<ScenePoints> This;
};

void IUIManager::ScenePoints::Register(std::set<std::string> enable_points,
                                       engine::SceneObject& obj, Op enable_func, Op disable_func,
                                       IsEnable query_func) {
    if (obj.GetComponent<Attacher>()) return;
    const auto registration = std::make_shared<ScenePoints>();
    Singleton<IUIManager>::Instance()->AddListener(*registration);
    obj.AddComponent<Attacher>(registration);
    registration->m_enable_points = std::move(enable_points);
    registration->op_enable = std::move(enable_func);
    registration->op_disable = std::move(disable_func);
    registration->op_query_enable = std::move(query_func);
}

void IUIManager::ScenePoints::Register(std::set<std::string> enable_points,
                                       engine::SceneObject& obj) {
    Register(std::move(enable_points), obj, {&obj, [&obj] { obj.SetActive(true); }},
             {&obj, [&obj] { obj.SetActive(false); }}, {&obj, [&obj] { return obj.ActiveSelf(); }});
}

void IUIManager::ScenePoints::OnEneterScenePoint(const std::string& point_name) {
    // An earlier listener of this very round may have destroyed the object.
    if (!op_query_enable) return;
    const bool wanted = m_enable_points.contains(point_name) || m_enable_points.contains(ALL);
    const Op& op = wanted ? op_enable : op_disable;
    if (op_query_enable() != wanted && op) op();
}

void UIManager::ShowMessageBox(const std::string& message, MessageFunc func_ok,
                               MessageFunc func_cancel) {
    CloseMessageBox();
    message_box = InstantiateOnCamera(kMessageBox, "UICamera_Top").GetComponent<MessageBox>();
    const auto closing = [this](const MessageFunc& func) {
        return MessageFunc(this, [this, func] {
            CloseMessageBox();
            func();
        });
    };
    message_box->Show(message, closing(func_ok), closing(func_cancel));
}

void UIManager::CloseMessageBox() {
    if (message_box) engine::Destroy(message_box->Object());
    message_box = nullptr;
}

void UIManager::ShowMessage(const std::string& message, float second) {
    if (message_tip) {
        engine::LogError("destroy message_tip");
        engine::Destroy(message_tip->Object());
    }
    message_tip = InstantiateOnCamera(kMessageTip, "UICamera").GetComponent<MessageTip>();
    message_tip->Show(message);
    const int token = ++message_tip_token;
    message_tip->After(second, {this, [this, token] { DestroyTip(token); }});
}

void UIManager::DestroyTip(int token) {
    if (!message_tip || token != message_tip_token) return;
    engine::Destroy(message_tip->Object());
    message_tip = nullptr;
    engine::LogError("destroy message_tip in DestroyTip");
}

void UIManager::AddListener(Listener& listener) {
    delegate_scene_point.Add(&listener, &Listener::OnEneterScenePoint);
}

void UIManager::RemoveListener(Listener& listener) {
    delegate_scene_point.Remove(&listener, &Listener::OnEneterScenePoint);
}

void UIManager::EnterScenePoint(const std::string& point_name) {
    m_scene_points.push_back(point_name);
    delegate_scene_point.Fire(point_name);
    std::string stack;
    for (const std::string& point : m_scene_points) stack.insert(0, " " + point);
    engine::LogError("EnterScenePoint {} stack: {}**************", point_name, stack);
}

void UIManager::SwitchScenePoint(const std::string& point_name) {
    if (!m_scene_points.empty()) m_scene_points.pop_back();
    EnterScenePoint(point_name);
}

void UIManager::ExitCurrentPoint() {
    if (!m_scene_points.empty()) m_scene_points.pop_back();
    if (const auto point = CurrentScenePoint()) delegate_scene_point.Fire(*point);
}

std::optional<std::string> UIManager::CurrentScenePoint() const {
    if (m_scene_points.empty()) return std::nullopt;
    return m_scene_points.back();
}

engine::SceneObject& InstantiateOnCamera(const std::string& path, std::string_view camera_name) {
    const engine::Ref<engine::Camera> camera =
        engine::SceneObject::Find(camera_name)->GetComponent<engine::Camera>();
    engine::SceneObject& root = engine::Templates::Instantiate(path);
    const engine::Ref<engine::Canvas> canvas = root.GetComponent<engine::Canvas>();
    canvas->SetMode(engine::CanvasMode::Camera);
    canvas->SetWorldCamera(camera);
    return root;
}

}  // namespace atlas
