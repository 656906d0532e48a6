// Quorlex's settings, read and written without Qt so the command line
// shares them, in the INI file that QSettings keeps for Quorlex
// ($XDG_CONFIG_HOME or ~/.config, then Quorlex/Quorlex.conf; the Windows
// build keeps the same file in its own settings folder). The update scan's
// UpdateSiteBaseUrl, the base address of the maker's web site, is read from
// the environment variable QUORLEX_UPDATE_SITE_BASE_URL when it is set,
// else from the file, else the default. The firmware settings follow below.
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
  // https address); `address` is then the default. In the current
  // language, and in English (for traces).
  std::string refusal;
  std::string refusalEnglish;
};

// Reads the setting: the environment variable, else the settings file,
// else the default. A value that is not an http or https address is
// refused, and the default is used instead.
BaseUrlSetting ReadUpdateSiteBaseUrl();

// The base address to scan (ReadUpdateSiteBaseUrl().address).
std::string UpdateSiteBaseUrl();

// Adds the "/" a base address must end in, when it lacks one.
std::string WithTrailingSlash(std::string address);

// The firmware settings, in the same file: the folder holding the maker's
// images, and the public key (minisign's format) their SHA256SUMS must be
// signed with.
constexpr const char* kFirmwareFolderKey = "FirmwareFolder";
constexpr const char* kFirmwareTrustedPublicKeyKey = "FirmwareTrustedPublicKey";

// The FirmwareFolder setting; empty when unset.
std::string ReadFirmwareFolderSetting();
// Makes `folder` the FirmwareFolder setting (empty removes it), rewriting
// the file in QSettings' INI format and keeping every other key as it was.
// False with *error set when the file cannot be written.
bool WriteFirmwareFolderSetting(const std::string& folder, std::string* error);

// The public key images must be signed with: the one the build was made
// with (QUORLEX_TRUSTED_PUBLIC_KEY; the setting is then ignored, so a
// distributor's build trusts only its own key), else the
// FirmwareTrustedPublicKey setting, else none (empty).
std::string TrustedPublicKey();

// The firmware folder a session uses: `commandLineDir` (--firmware-dir),
// else QUORLEX_FIRMWARE_DIR, else the FirmwareFolder setting, else empty
// (the built-in images).
std::string ResolveFirmwareFolder(const std::optional<std::string>& commandLineDir);

// The language the front ends show (a code such as "zh_CN", or a spelling
// the language lookup understands); unset means the system's language.
// --language overrides it for one run.
constexpr const char* kLanguageKey = "Language";

// The Language setting; empty when unset.
std::string ReadLanguageSetting();
// Makes `code` the Language setting (empty removes it, back to the
// system's language), keeping every other key as it was.
bool WriteLanguageSetting(const std::string& code, std::string* error);

}  // namespace quorlex
