#include "engine/runtime/application.h"

#include "engine/core/statics.h"

namespace atlas::engine {
namespace {

struct State {
    RunSettings settings;
    bool quit = false;
    Event<> quitting;
};
Static<State> g_application;

}  // namespace

RunSettings& Application::Settings() {
    return g_application->settings;
}

void Application::Quit() {
    g_application->quit = true;
}

bool Application::QuitRequested() {
    return g_application->quit;
}

Event<>& Application::Quitting() {
    return g_application->quitting;
}

}  // namespace atlas::engine
