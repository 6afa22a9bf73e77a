#pragma once

namespace game {

// Installs the shell's services where the framework, the lobby and the profile
// look for them: the notch answer, the ad and rate start-up calls, the reminder
// bookkeeping, the remote game order and the cloud-save mirror.
void RegisterShellServices();

}  // namespace game
