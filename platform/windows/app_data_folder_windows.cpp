// The application-data folder on Windows: the user's roaming folder
// (FOLDERID_RoamingAppData), asked for in wide characters and handed on in
// UTF-8, so that a user name with letters outside the ANSI code page works.
// The folder is created when missing.
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "known_folder.h"
#include "quorlex/app_data_folder.h"
#include "quorlex/wide_text.h"

namespace quorlex {

std::string RoamingAppDataFolder() {
  PWSTR path = nullptr;
  const HRESULT hr = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &path);
  std::string folder;
  if (SUCCEEDED(hr) && path != nullptr) folder = NarrowText(path);
  CoTaskMemFree(path);
  while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

std::string UserAppDataFolder() { return RoamingAppDataFolder(); }

// The settings file lies in the roaming folder too, in Quorlex\Quorlex.conf.
std::string UserSettingsFolder() {
  const std::string folder = RoamingAppDataFolder();
  return folder.empty() ? std::string(".") : folder;
}

}  // namespace quorlex
