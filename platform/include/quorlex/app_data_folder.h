// The per-user folders: the application-data folder, where the image store
// keeps its working file, and the folder the settings file lies under.
#pragma once

#include <string>

namespace quorlex {

// The folder's path, created (private to the user) when missing; empty when
// it cannot be determined or created. On Linux $XDG_DATA_HOME when it is an
// absolute path, else ~/.local/share.
std::string UserAppDataFolder();

// The folder under which the program's settings file lies (in
// "Quorlex/Quorlex.conf"), whether or not it exists; never empty. On Linux
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string UserSettingsFolder();

}  // namespace quorlex
