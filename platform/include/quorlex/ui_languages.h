// The languages the user asked the system for, most preferred first, as
// the system names them: on Linux and other POSIX systems the gettext
// order (LANGUAGE's list, unless the locale is C or POSIX; then LC_ALL,
// LC_MESSAGES, LANG); on Windows the user's display languages
// ("zh-CN", "de-DE"). Empty when the system names none.
#pragma once

#include <string>
#include <vector>

namespace quorlex {

std::vector<std::string> SystemUiLanguages();

}  // namespace quorlex
