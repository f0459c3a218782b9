#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/lifetime/statics.h"
#include "engine/render/frame.h"

namespace atlas::engine::passes {

/// The live components of one kind, in order of addition. They enter and leave by themselves.
template <class T>
class LiveSet {
public:
    static void Add(T& component) { g_all->emplace(component.Serial(), &component); }
    static void Remove(const T& component) { g_all->erase(component.Serial()); }
    static const std::map<std::uint64_t, T*>& All() { return *g_all; }

private:
    static inline Static<std::map<std::uint64_t, T*>> g_all;
};

using DrawQueue = std::vector<std::shared_ptr<const QueuedDraw>>;

/// The draws that wait for this frame's cameras.
DrawQueue& QueuedDraws();

/// The texture that stands for the screen, as it is: unlike `ScreenTexture`, this never draws.
std::shared_ptr<RenderTexture> ScreenTarget();

}  // namespace atlas::engine::passes
