#pragma once

namespace atlas {

struct MainLayout;

/// The small avatar button, the login form, the own panel and the picker.
void RegisterAccountTemplates();

/// "UserCanvas", on the top camera so that the login form stays out of recordings. Its small button
/// goes into the avatar slot.
void BuildUserCanvas(const MainLayout& layout);

}  // namespace atlas
