#pragma once

#include <string>

#include "shell/ui/main_layout.h"

namespace atlas {

inline constexpr char kOrganMenu[] = "body/prefab/ZangfuFlyMenu";

/// The factory with the organs' models and looks, the picker's list and cell, and the menu.
void RegisterOrganResources();
/// Reads the organs' files ahead of their use; a worker may call it.
void PreloadOrgans();
/// "OrgansButton" with "OrganPicker", and what gives organs their menus.
void BuildOrganScene(const MainLayout& layout);

/// The Chinese name of the organ whose object is named so; any other name comes back as it is.
std::string OrganCaption(const std::string& name);

}  // namespace atlas
