#include "shell/host/secene_stack.h"

#include "engine/scene/scenes.h"

namespace atlas {

SeceneStack& SeceneStack::Singleton() {
    static engine::Static<SeceneStack> instance;
    return *instance;
}

void SeceneStack::LoadScene(const std::string& Str,
                            const std::optional<std::string>& currentProxy) {
    engine::Scenes::Load(Str);
    LastScene.push_back(currentProxy.value_or(engine::Scenes::ActiveName()));
}

void SeceneStack::LoadLastScene() {
    if (LastScene.empty()) return engine::LogInfo("已是最初场景，无法后退");
    engine::Scenes::Load(LastScene.back());
    LastScene.pop_back();
}

}  // namespace atlas
