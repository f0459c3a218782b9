/*
 * Keeps the drawing area's size and density in one shared state. A requested size only waits there
 * until TakeRequestedSize collects it; the size in force changes through SetSize alone, which then
 * tells the listeners.
 */
#include "engine/core/screen.h"

#include <utility>

#include "engine/core/lifetime/statics.h"
#include "engine/core/redraw.h"

namespace atlas::engine {
namespace {

struct State {
    IVec2 size{810, 1080};
    // 96 dots per inch at 2.54 cm to the inch, about 37.8.
    float dots_per_cm = 96 / 2.54f;
    std::optional<IVec2> requested;
    Event<> resized;
};
Static<State> g_screen;

}  // namespace

IVec2 Screen::Size() {
    return g_screen->size;
}

float Screen::DotsPerCm() {
    return g_screen->dots_per_cm;
}

Event<>& Screen::Resized() {
    return g_screen->resized;
}

void Screen::RequestSize(IVec2 size) {
    g_screen->requested = size;
    // The window takes it at the start of the next frame, which must come.
    Redraw::Request();
}

void Screen::SetSize(IVec2 size) {
    if (size.x < 1 || size.y < 1 || size == g_screen->size) return;
    g_screen->size = size;
    Redraw::Request();
    Guarded([] { g_screen->resized.Fire(); });
}

void Screen::SetDotsPerCm(float dots) {
    if (std::exchange(g_screen->dots_per_cm, dots) != dots) Redraw::Request();
}

std::optional<IVec2> Screen::TakeRequestedSize() {
    // Emptied as it is read, so a request is handed out once.
    return std::exchange(g_screen->requested, std::nullopt);
}

}  // namespace atlas::engine
