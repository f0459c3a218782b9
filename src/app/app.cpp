/*
 * Readies a fresh runtime for its first frame. The command line's settings and the host come
 * first, then the leftovers of the last run are dealt with, and at the end the templates and
 * scenes are registered.
 */
#include "app/app.h"

#include "app/desktop_host.h"
#include "app/main_scene.h"
#include "app/screens/loading_scene.h"
#include "engine/media/clip_encoder.h"
#include "engine/scene/scenes.h"
#include "recording/formats/clip_strategy.h"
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
    // What the last run was making or moving when it was stopped.
    engine::ClipEncoder::ClearUnfinished(engine::Folders::Current().cache / ClipStrategy::kFolder);
    // Has to run before a scene can start a new move, because it takes whatever lies in the
    // hand-over folder for a leftover.
    DesktopHost::FinishAlbumMoves();

    RegisterTemplates();
    engine::Scenes::Register({kLoadingScene, BuildLoadingScene});
    engine::Scenes::Register({kMainScene, BuildMainScene, MainScenePreloads()});
    // Loads by name, so the scene must be registered by now.
    engine::Scenes::Load(kLoadingScene);
}

}  // namespace atlas
