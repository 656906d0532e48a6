// The update scan's one setting, UpdateSiteBaseUrl: the base address of the
// maker's web site. Read from the environment variable
// QUORLEX_UPDATE_SITE_BASE_URL when it is set, else from the key
// UpdateSiteBaseUrl of the INI file that QSettings keeps for Quorlex
// ($XDG_CONFIG_HOME or ~/.config, then Quorlex/Quorlex.conf), else the
// default. Read without Qt so the command line shares it.
#pragma once

#include <optional>
#include <string>

namespace quorlex {

// The address used until the maker's real address is configured.
constexpr const char* kDefaultUpdateSiteBaseUrl = "http://www.quorlex.example/";
constexpr const char* kUpdateSiteBaseUrlKey = "UpdateSiteBaseUrl";
constexpr const char* kUpdateSiteBaseUrlEnv = "QUORLEX_UPDATE_SITE_BASE_URL";

// Path of the settings file (it need not exist).
std::string UpdateSettingsPath();

// The value of `key` in the file's general section, as QSettings would read
// it back as a string; nothing when the file or the key is missing.
std::optional<std::string> ReadIniString(const std::string& path, const std::string& key);

struct BaseUrlSetting {
  // The base address to scan, always ending in "/".
  std::string address;
  // Empty, or why the configured value was refused (it is not an http or
  // https address); `address` is then the default.
  std::string refusal;
};

// Reads the setting: the environment variable, else the settings file,
// else the default. A value that is not an http or https address is
// refused, and the default is used instead.
BaseUrlSetting ReadUpdateSiteBaseUrl();

// The base address to scan (ReadUpdateSiteBaseUrl().address).
std::string UpdateSiteBaseUrl();

// Adds the "/" a base address must end in, when it lacks one.
std::string WithTrailingSlash(std::string address);

}  // namespace quorlex
