#pragma once

namespace atlas {

/// The message box, the message tip and the two speech bubbles.
void RegisterShellTemplates();

}  // namespace atlas
