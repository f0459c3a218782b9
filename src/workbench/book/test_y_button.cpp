#include "workbench/book/test_y_button.h"

#include <chrono>
#include <thread>

#include "engine/core/workers.h"

namespace atlas::workbench {
namespace {

/// Three seconds on a worker, which gives up early when the app is ending.
Future<> Sleep3s() {
    return Workers::Run([] {
        using namespace std::chrono;
        const auto until = steady_clock::now() + milliseconds(3000);
        while (steady_clock::now() < until && !Workers::Stopping()) {
            std::this_thread::sleep_for(milliseconds(20));
        }
    });
}

Ref<SceneObject> Required(const Ref<SceneObject>& object, const char* what) {
    if (!object) throw std::runtime_error(fmt::format("TestYButton has no {}", what));
    return object;
}

}  // namespace

void TestYButton::Start() {
    StartRoutine(Run());
}

Routine TestYButton::Run() {
    docker.emplace(Object(), Required(button_template, "button template"), ControlDocker::DOWN_UP);
    for (const char* name : {"足三里", "丝竹空", "行间", "太冲"}) docker->NewButton("", name);
    co_await ChangePanel(PanelLeftTop);
    co_await ChangePanel(PanelRightTop);
    co_await ChangePanel(PanelLeftBottom);
}

Task<bool> TestYButton::ChangePanel(Ref<SceneObject> panel) {
    co_await Sleep3s();
    docker->MoveToPanel(Required(panel, "panel"));
    for (const int orient : {ControlDocker::UP_DOWN, ControlDocker::LEFT_RIGHT,
                             ControlDocker::RIGHT_LEFT, ControlDocker::UP_DOWN}) {
        co_await ChangeOrient(orient);
    }
    co_return true;
}

Task<bool> TestYButton::ChangeOrient(int orient) {
    co_await Sleep3s();
    docker->SetOrient(orient);
    co_return true;
}

}  // namespace atlas::workbench
