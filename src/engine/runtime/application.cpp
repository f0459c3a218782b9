/*
 * Holds the run settings, the quit flag and two events in one shared state, where quitting merely
 * raises the flag.
 */
#include "engine/runtime/application.h"

#include "engine/core/lifetime/statics.h"

namespace atlas::engine {
namespace {

struct State {
    RunSettings settings;
    bool quit = false;
    Event<> quitting;
    Event<bool&> closing;
};
Static<State> g_application;

}  // namespace

RunSettings& Application::Settings() {
    return g_application->settings;
}

void Application::Quit() {
    g_application->quit = true;
}

// Handlers share one flag; with none attached it stays false and the app quits at once.
void Application::Close() {
    bool held = false;
    g_application->closing.Fire(held);
    if (!held) Quit();
}

Event<bool&>& Application::Closing() {
    return g_application->closing;
}

bool Application::QuitRequested() {
    return g_application->quit;
}

Event<>& Application::Quitting() {
    return g_application->quitting;
}

}  // namespace atlas::engine
