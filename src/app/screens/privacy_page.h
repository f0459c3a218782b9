#pragma once

namespace atlas {

void RegisterPrivacyPage();
/// Over everything but messages, until the user closes it.
void ShowPrivacyPage();

}  // namespace atlas
