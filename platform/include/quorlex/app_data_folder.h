// The per-user application-data folder, where the image store keeps its
// working file.
#pragma once

#include <string>

namespace quorlex {

// The folder's path, created (private to the user) when missing; empty when
// it cannot be determined or created. On Linux $XDG_DATA_HOME when it is an
// absolute path, else ~/.local/share.
std::string UserAppDataFolder();

}  // namespace quorlex
