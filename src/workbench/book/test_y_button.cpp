/*
 * Takes a button docker through a fixed timetable: Start launches one routine, which makes the
 * docker and its buttons and then visits three panels. Each step is awaited before the next
 * begins, so moves and turns never overlap.
 */
#include "workbench/book/test_y_button.h"

#include "workbench/worker_sleep.h"

namespace atlas::workbench {
namespace {

engine::Ref<engine::SceneObject> Required(const engine::Ref<engine::SceneObject>& object,
                                          const char* what) {
    if (!object) throw std::runtime_error(fmt::format("TestYButton has no {}", what));
    return object;
}

}  // namespace

void TestYButton::Start() {
    StartRoutine(Run());
}

engine::Routine TestYButton::Run() {
    docker.emplace(Object(), Required(button_template, "button template"), ControlDocker::DOWN_UP);
    for (const char* name : {"足三里", "丝竹空", "行间", "太冲"}) docker->NewButton("", name);
    // A panel takes 3 s before the move and 3 s before each of four turns, 15 s in all; three
    // panels make the 45 s.
    co_await ChangePanel(PanelLeftTop);
    co_await ChangePanel(PanelRightTop);
    co_await ChangePanel(PanelLeftBottom);
}

engine::Task<bool> TestYButton::ChangePanel(engine::Ref<engine::SceneObject> panel) {
    co_await SleepOnWorker(std::chrono::milliseconds(3000));
    // The check comes after the wait, so a missing panel throws only when its turn comes.
    docker->MoveToPanel(Required(panel, "panel"));
    for (const int orient : {ControlDocker::UP_DOWN, ControlDocker::LEFT_RIGHT,
                             ControlDocker::RIGHT_LEFT, ControlDocker::UP_DOWN}) {
        co_await ChangeOrient(orient);
    }
    co_return true;
}

engine::Task<bool> TestYButton::ChangeOrient(int orient) {
    co_await SleepOnWorker(std::chrono::milliseconds(3000));
    docker->SetOrient(orient);
    co_return true;
}

}  // namespace atlas::workbench
