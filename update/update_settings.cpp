// Reads UpdateSiteBaseUrl from the environment or from Quorlex's QSettings
// INI file, and reads and writes the firmware settings in the same file.
// The reader understands what QSettings writes for a string: an optional
// [General] section, blanks around "=", double quotes around values with
// ";", "," or "=" in them, backslash escapes, and the "@@" and
// "@String(...)" forms of values that begin with "@". The writer changes
// one key's line and keeps every other line of the file as it was.
#include "quorlex/update_settings.h"

#include "quorlex/app_data_folder.h"
#include "quorlex/web_address.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "quorlex/firmware_dir.h"
#include "quorlex/said_text.h"
#include "quorlex/utf8_path.h"

#ifndef QUORLEX_TRUSTED_PUBLIC_KEY
#define QUORLEX_TRUSTED_PUBLIC_KEY ""
#endif

namespace quorlex {
namespace {

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes QSettings' escaping of one value. Returns the list of items the
// value holds (unquoted commas separate items).
std::vector<std::string> UnescapeIniValue(const std::string& raw) {
  std::vector<std::string> items(1);
  bool quoted = false;
  bool pendingBlanks = false;  // blanks seen outside quotes, kept only inside an item
  std::string blanks;
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    std::string& item = items.back();
    if (!quoted && (c == ' ' || c == '\t')) {
      blanks.push_back(c);
      pendingBlanks = true;
      continue;
    }
    if (pendingBlanks) {
      if (!item.empty() && c != ',') item += blanks;
      blanks.clear();
      pendingBlanks = false;
    }
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      items.emplace_back();
    } else if (c == '\\' && i + 1 < raw.size()) {
      const char e = raw[++i];
      switch (e) {
        case 'a': item += '\a'; break;
        case 'b': item += '\b'; break;
        case 'f': item += '\f'; break;
        case 'n': item += '\n'; break;
        case 'r': item += '\r'; break;
        case 't': item += '\t'; break;
        case 'v': item += '\v'; break;
        case 'x': {
          unsigned value = 0;
          while (i + 1 < raw.size() && HexDigit(raw[i + 1]) >= 0) value = value * 16 + HexDigit(raw[++i]);
          item += static_cast<char>(value);
          break;
        }
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
          unsigned value = e - '0';
          while (i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '7') value = value * 8 + (raw[++i] - '0');
          item += static_cast<char>(value);
          break;
        }
        default: item += e; break;  // \" \' \? \\ and anything else
      }
    } else {
      item += c;
    }
  }
  return items;
}

// QSettings' typed forms of a string that begins with "@".
std::string UnwrapTyped(const std::string& value) {
  if (value.rfind("@@", 0) == 0) return value.substr(1);
  for (const char* wrapper : {"@String(", "@ByteArray("}) {
    const std::string w(wrapper);
    if (value.rfind(w, 0) == 0 && value.size() > w.size() && value.back() == ')') {
      return value.substr(w.size(), value.size() - w.size() - 1);
    }
  }
  return value;
}

// A string value as QSettings writes it: backslashes and double quotes
// escaped, the whole value quoted when it holds ";", "," or "=" or begins
// or ends with a blank, and "@" at its start doubled. Control characters
// other than tab, line feed and carriage return have no form here.
bool IniEscapedString(const std::string& value, std::string* out) {
  std::string escaped;
  bool quote = !value.empty() && (value.front() == ' ' || value.back() == ' ' || value.front() == '\t' ||
                                  value.back() == '\t');
  if (!value.empty() && value.front() == '@') escaped += '@';
  for (unsigned char c : value) {
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '"': escaped += "\\\""; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      case '\t': escaped += "\\t"; break;
      case ';': case ',': case '=': quote = true; escaped += char(c); break;
      default:
        if (c < 0x20 || c == 0x7F) return false;
        escaped += char(c);
    }
  }
  *out = quote ? "\"" + escaped + "\"" : escaped;
  return true;
}

bool IsKeyLine(const std::string& trimmed, const std::string& key) {
  const size_t eq = trimmed.find('=');
  return eq != std::string::npos && Trim(trimmed.substr(0, eq)) == key;
}

// Makes `value` the value of `key` in the general section of the INI file
// at `path` (nothing: removes it), keeping every other line. The file is
// written beside itself and renamed over, so a reader never sees half of it.
bool WriteIniString(const std::string& path, const std::string& key, const std::optional<std::string>& value,
                    std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::string escaped;
  if (value && !IniEscapedString(*value, &escaped))
    return fail(i18n::Fill(i18n::Tr("Settings", "the value of %1 holds a control character"), {key}));
  const std::filesystem::path file = PathFromUtf8(path);
  std::vector<std::string> lines;
  {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) lines.push_back(line);
  }
  // Lines end as the file's own do (their "\r" stays on them); a new file's
  // as QSettings ends them on this system.
#ifdef _WIN32
  const bool crlf = lines.empty() || (!lines.front().empty() && lines.front().back() == '\r');
#else
  const bool crlf = !lines.empty() && !lines.front().empty() && lines.front().back() == '\r';
#endif
  const std::string cr = crlf ? "\r" : "";
  const std::string newLine = key + "=" + escaped + cr;
  std::vector<std::string> out;
  bool inGeneral = true;
  bool sawGeneralHeader = false;
  bool written = !value;  // a removal has nothing to add
  size_t generalEnd = std::string::npos;  // where a missing key goes: after the general section's last line
  for (const std::string& line : lines) {
    const std::string t = Trim(line);
    if (!t.empty() && t.front() == '[' && t.back() == ']') {
      if (inGeneral && sawGeneralHeader) generalEnd = out.size();
      inGeneral = t == "[General]";
      if (inGeneral) sawGeneralHeader = true;
      out.push_back(line);
      continue;
    }
    if (inGeneral && !t.empty() && t[0] != ';' && t[0] != '#' && IsKeyLine(t, key)) {
      if (!written) {
        out.push_back(newLine);
        written = true;
      }
      continue;  // the key's other lines go
    }
    out.push_back(line);
  }
  if (inGeneral && sawGeneralHeader && generalEnd == std::string::npos) generalEnd = out.size();
  if (!written) {
    if (sawGeneralHeader) {
      // Before the blank lines that end the section.
      size_t at = generalEnd;
      while (at > 0 && Trim(out[at - 1]).empty()) --at;
      out.insert(out.begin() + std::ptrdiff_t(at), newLine);
    } else {
      std::vector<std::string> head = {"[General]" + cr, newLine};
      if (!out.empty()) head.push_back(cr);
      out.insert(out.begin(), head.begin(), head.end());
    }
  }
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return fail(i18n::Fill(i18n::Tr("Settings", "the folder of %1 cannot be made: %2"), {path, ec.message()}));
  std::filesystem::path temporary = file;
  temporary += ".new";
  {
    std::ofstream o(temporary, std::ios::binary | std::ios::trunc);
    for (const std::string& line : out) o << line << '\n';
    o.flush();
    if (!o) {
      std::filesystem::remove(temporary, ec);
      return fail(i18n::Fill(i18n::Tr("Settings", "%1 cannot be written"), {path}));
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return fail(i18n::Fill(i18n::Tr("Settings", "%1 cannot be replaced: %2"), {path, ec.message()}));
  }
  return true;
}

}  // namespace

std::string UpdateSettingsPath() { return UserSettingsFolder() + "/Quorlex/Quorlex.conf"; }

std::optional<std::string> ReadIniString(const std::string& path, const std::string& key) {
  // The path is UTF-8; opened through a path object it reaches Windows as
  // wide characters, so that a user name outside the ANSI code page works.
  std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
  if (!in) return std::nullopt;
  std::optional<std::string> found;
  bool inGeneral = true;  // keys before any section belong to the general one
  std::string line;
  while (std::getline(in, line)) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    if (t.front() == '[' && t.back() == ']') {
      inGeneral = t == "[General]";  // a group really named General is "[%General]"
      continue;
    }
    const size_t eq = t.find('=');
    if (!inGeneral || eq == std::string::npos || Trim(t.substr(0, eq)) != key) continue;
    const std::vector<std::string> items = UnescapeIniValue(Trim(t.substr(eq + 1)));
    // More than one item is a list, which does not read back as a string.
    found = items.size() == 1 ? std::optional<std::string>(UnwrapTyped(items.front())) : std::nullopt;
  }
  return found;
}

std::string WithTrailingSlash(std::string address) {
  if (address.empty() || address.back() != '/') address.push_back('/');
  return address;
}

BaseUrlSetting ReadUpdateSiteBaseUrl() {
  BaseUrlSetting setting;
  SaidText source;
  if (const char* env = std::getenv(kUpdateSiteBaseUrlEnv); env != nullptr && *env != '\0') {
    setting.address = env;
    source = Say(QLX_TEXT("Settings", "the environment variable %1"), {kUpdateSiteBaseUrlEnv});
  } else if (auto value = ReadIniString(UpdateSettingsPath(), kUpdateSiteBaseUrlKey); value && !value->empty()) {
    setting.address = *value;
    source = Say(QLX_TEXT("Settings", "%1 in %2"), {kUpdateSiteBaseUrlKey, UpdateSettingsPath()});
  } else {
    setting.address = kDefaultUpdateSiteBaseUrl;
    return setting;
  }
  if (!IsWebAddress(setting.address)) {
    const SaidText refusal =
        Say(QLX_TEXT("Settings", "%1 is not an http or https address: %2"), {source, setting.address});
    setting.refusal = refusal.shown;
    setting.refusalEnglish = refusal.english;
    setting.address = kDefaultUpdateSiteBaseUrl;
    return setting;
  }
  setting.address = WithTrailingSlash(setting.address);
  return setting;
}

std::string UpdateSiteBaseUrl() { return ReadUpdateSiteBaseUrl().address; }

std::string ReadFirmwareFolderSetting() {
  return ReadIniString(UpdateSettingsPath(), kFirmwareFolderKey).value_or(std::string());
}

bool WriteFirmwareFolderSetting(const std::string& folder, std::string* error) {
  return WriteIniString(UpdateSettingsPath(), kFirmwareFolderKey,
                        folder.empty() ? std::nullopt : std::optional<std::string>(folder), error);
}

std::string ReadLanguageSetting() {
  return ReadIniString(UpdateSettingsPath(), kLanguageKey).value_or(std::string());
}

bool WriteLanguageSetting(const std::string& code, std::string* error) {
  return WriteIniString(UpdateSettingsPath(), kLanguageKey,
                        code.empty() ? std::nullopt : std::optional<std::string>(code), error);
}

std::string TrustedPublicKey() {
  const std::string built = QUORLEX_TRUSTED_PUBLIC_KEY;
  if (!built.empty()) return built;
  return ReadIniString(UpdateSettingsPath(), kFirmwareTrustedPublicKeyKey).value_or(std::string());
}

std::string ResolveFirmwareFolder(const std::optional<std::string>& commandLineDir) {
  if (commandLineDir) return *commandLineDir;
  if (const char* fromEnvironment = std::getenv(kFirmwareDirVariable); fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  return ReadFirmwareFolderSetting();
}

}  // namespace quorlex
