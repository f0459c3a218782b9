#pragma once

#include "engine/scene/scene_object.h"

namespace atlas {

void RegisterPrivacyPage();
/// Over everything but messages, until the user closes it.
void ShowPrivacyPage();
/// The settings panel, which opens the page and shows again when it closes.
void SetPrivacyPageOpener(const engine::Ref<engine::SceneObject>& settings);

}  // namespace atlas
