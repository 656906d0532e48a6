// The user's display languages, most preferred first, as Windows names
// them ("zh-CN", "de-DE"): GetUserPreferredUILanguages with language
// names; where that has none (or fails), the single user default display
// language, its LANGID turned into a name by LCIDToLocaleName.
#include <windows.h>

#include <string>
#include <vector>

#include "quorlex/ui_languages.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

std::vector<std::string> PreferredLanguages() {
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
  std::wstring buffer(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size)) return {};
  // A list of names, each ended by a NUL, the list by a second NUL.
  std::vector<std::string> out;
  for (size_t at = 0; at < buffer.size() && buffer[at] != L'\0';) {
    const size_t end = buffer.find(L'\0', at);
    const size_t stop = end == std::wstring::npos ? buffer.size() : end;
    out.push_back(NarrowText(std::wstring_view(buffer).substr(at, stop - at)));
    at = stop + 1;
  }
  return out;
}

std::vector<std::string> DefaultLanguage() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID lcid = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  if (LCIDToLocaleName(lcid, name, LOCALE_NAME_MAX_LENGTH, 0) <= 1) return {};
  return {NarrowText(name)};
}

}  // namespace

std::vector<std::string> SystemUiLanguages() {
  std::vector<std::string> out = PreferredLanguages();
  return out.empty() ? DefaultLanguage() : out;
}

}  // namespace quorlex
