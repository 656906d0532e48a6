// The languages the user asked for, in the order gettext reads them: the
// locale of messages is the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty; LANGUAGE's colon-separated list comes before it,
// unless that locale is C or POSIX (or none is set), where gettext ignores
// LANGUAGE so that a program run with LC_ALL=C speaks English whatever
// LANGUAGE says. Names are returned as the environment spells them
// ("zh_CN.UTF-8", "de_AT@euro"); NormalizeLanguage maps them onto a
// shipped catalog.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "quorlex/ui_languages.h"

namespace quorlex {
namespace {

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

// "C", "POSIX", "C.UTF-8", "C.utf8": the locale that means "no language".
bool IsPlainLocale(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  return name.empty() || name == "C" || name == "POSIX";
}

}  // namespace

std::vector<std::string> SystemUiLanguages() {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Variable(name);
    if (!locale.empty()) break;
  }
  std::vector<std::string> out;
  if (!IsPlainLocale(locale)) {
    std::string_view list = Variable("LANGUAGE");
    while (!list.empty()) {
      const size_t colon = list.find(':');
      const std::string_view entry = list.substr(0, colon);
      if (!entry.empty()) out.emplace_back(entry);
      list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
  }
  if (!locale.empty()) out.emplace_back(locale);
  return out;
}

}  // namespace quorlex
