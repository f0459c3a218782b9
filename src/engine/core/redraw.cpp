#include "engine/core/redraw.h"

#include <atomic>

namespace atlas::engine {
namespace {

// Plain atomics rather than statics: meshes and textures are also made and filled on workers. A
// run begins with a picture to draw, since the runtime asks for one.
std::atomic<bool> g_requested = true;
std::atomic<void (*)()> g_waker = nullptr;

}  // namespace

void Redraw::Request() {
    g_requested.store(true, std::memory_order_relaxed);
}

bool Redraw::Requested() {
    return g_requested.load(std::memory_order_relaxed);
}

bool Redraw::Take() {
    return g_requested.exchange(false, std::memory_order_relaxed);
}

void Redraw::Wake() {
    if (void (*const wake)() = g_waker.load()) wake();
}

void Redraw::SetWaker(void (*wake)()) {
    g_waker = wake;
}

}  // namespace atlas::engine
