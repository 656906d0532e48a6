// The user's roaming application-data folder, in UTF-8 (empty when the
// system cannot name it).
#pragma once

#include <string>

namespace quorlex {

std::string RoamingAppDataFolder();

}  // namespace quorlex
