#include "engine/core/lifetime/statics.h"

#include <vector>

namespace atlas::engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void OnResetStatics(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetStatics() {
    // One at a time: a value that is ending may wake another static.
    while (!Resets().empty()) {
        const auto reset = std::move(Resets().back());
        Resets().pop_back();
        reset();
    }
}

}  // namespace atlas::engine
