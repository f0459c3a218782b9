/*
 * Gathers the scenes of nine topics into one list and opens one of them by name. The list is built
 * anew by each call.
 */
#include "workbench/catalogue.h"

#include "engine/scene/scenes.h"

namespace atlas::workbench {

// Each of these is defined in its topic's subfolder.
SceneList WidgetScenes();
SceneList AccountScenes();
SceneList ScriptScenes();
SceneList BookScenes();
SceneList ShellScenes();
SceneList InputScenes();
SceneList FlowScenes();
SceneList BodyScenes();
SceneList AnnotationScenes();

SceneList AllScenes() {
    constexpr std::array kTopics{
        WidgetScenes, AccountScenes, ScriptScenes, BookScenes,       ShellScenes,
        InputScenes,  FlowScenes,    BodyScenes,   AnnotationScenes,
    };
    SceneList all;
    // The order of kTopics is the order of the list, and so decides which of two scenes with the
    // same name is found.
    for (const auto topic : kTopics) std::ranges::move(topic(), std::back_inserter(all));
    return all;
}

void OpenScene(std::string_view name, const AppOptions& options) {
    const SceneList all = AllScenes();
    const auto found = std::ranges::find(all, name, &Scene::name);
    // An unknown name throws before the app is installed or a scene registered.
    if (found == all.end()) {
        throw std::runtime_error(fmt::format("there is no scene \"{}\": try --list", name));
    }
    InstallApp(options);
    // The scene is copied into the closure, because found points into all, which is gone once this
    // function returns.
    engine::Scenes::Register({found->name, [scene = *found](engine::SceneObject& holder) {
                                  BuildScene(scene, holder);
                              }});
    engine::Scenes::Load(name);
}

}  // namespace atlas::workbench
