#include "app/app.h"

#include "app/desktop_host.h"
#include "app/main_scene.h"
#include "app/screens/loading_scene.h"
#include "engine/scene/scenes.h"
#include "shell/services/config.h"
#include "shell/services/tavelin_names.h"

namespace atlas {

std::vector<std::string> LoadingPictures() {
    return {kEmblem};
}

void InstallApp(const AppOptions& options) {
    Config::Override(Config::kServer, options.server);
    Config::Override(Config::kSpeechCommand, options.speech_command);
    TavelinNames::DefineLayers();
    Singleton<IHostActivity>::SetInstance(std::make_shared<DesktopHost>());

    RegisterTemplates();
    engine::Scenes::Register({kLoadingScene, BuildLoadingScene});
    engine::Scenes::Register({kMainScene, BuildMainScene, MainScenePreloads()});
    engine::Scenes::Load(kLoadingScene);
}

}  // namespace atlas
