// The character encoding the console expects: the command line writes to
// its console in UTF-16 from the UTF-8 it makes (console.h), so any
// character shows; else the console's output code page, which it switches
// to UTF-8 when that relay cannot be had. Output that goes to a pipe or a
// file, with no console, counts as not UTF-8, so that every byte of outside
// text beyond ASCII is escaped there.
#include <windows.h>

#include "quorlex/console.h"
#include "quorlex/locale_charset.h"

namespace quorlex {

bool LocaleCharsetIsUtf8() { return ConsoleRelayed() || GetConsoleOutputCP() == CP_UTF8; }

}  // namespace quorlex
