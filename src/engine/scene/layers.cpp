/*
 * Keeps a table of layer numbers and their names for lookup both ways, starting with three names
 * and extended or renamed through `Define`.
 */
#include "engine/scene/layers.h"

#include <map>

#include "engine/core/lifetime/statics.h"

namespace atlas::engine {
namespace {

struct Table {
    std::map<int, std::string> names = {{Layers::kDefault, "Default"},
                                        {Layers::kIgnoreRaycast, "Untouchable"},
                                        {Layers::kUI, "UI"}};
};
Static<Table> g_layers;

}  // namespace

void Layers::Define(int layer, std::string name) {
    g_layers->names[layer] = std::move(name);
}

int Layers::Named(std::string_view name) {
    // Runs in order of number, so the lowest layer wins when two share a name.
    for (const auto& [layer, known] : g_layers->names) {
        if (known == name) return layer;
    }
    return -1;
}

std::string Layers::NameOf(int layer) {
    const auto at = g_layers->names.find(layer);
    return at == g_layers->names.end() ? "" : at->second;
}

}  // namespace atlas::engine
