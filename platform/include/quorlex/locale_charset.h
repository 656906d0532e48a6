// The character encoding the user's terminal expects, as the locale of the
// environment names it.
#pragma once

namespace quorlex {

// True when the environment's locale (LC_ALL, LC_CTYPE, LANG) names UTF-8
// as its character set; false for any other set, and for a locale that is
// not installed. Reads the environment without changing this process's
// own locale.
bool LocaleCharsetIsUtf8();

}  // namespace quorlex
