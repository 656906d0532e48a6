// The character encoding the console expects: the console's output code
// page. The command line switches its console to UTF-8 at start; output
// that goes to a pipe or a file, with no console, counts as not UTF-8, so
// that every byte outside ASCII is escaped there.
#include <windows.h>

#include "quorlex/locale_charset.h"

namespace quorlex {

bool LocaleCharsetIsUtf8() { return GetConsoleOutputCP() == CP_UTF8; }

}  // namespace quorlex
