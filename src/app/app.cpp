#include "app/app.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace atlas {

void InstallApp(const AppOptions&) {
    const auto build = [](SceneObject& holder) {
        holder.AddChild("Camera").AddComponent<Camera>();
    };
    Scenes::Register({kMainScene, build});
    Scenes::Load(0);
}

}  // namespace atlas
