// The character encoding the reader of the command line's output gets: the
// command line writes to its console in UTF-16 from the UTF-8 it makes
// (console.h), so any character shows; else the console's output code
// page, which it switches to UTF-8 when that relay cannot be had. Output
// that goes to a pipe or a file, with no console, is the UTF-8 the command
// line makes, byte for byte, so it counts as UTF-8: controls are escaped
// there as everywhere, and the translated texts and names beyond ASCII
// stay readable instead of turning into \xNN escapes.
#include <windows.h>

#include "quorlex/console.h"
#include "quorlex/locale_charset.h"

namespace quorlex {
namespace {

bool StdoutIsConsole() {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  return out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) == FILE_TYPE_CHAR &&
         GetConsoleMode(out, &mode) != 0;
}

}  // namespace

bool LocaleCharsetIsUtf8() { return ConsoleRelayed() || !StdoutIsConsole() || GetConsoleOutputCP() == CP_UTF8; }

}  // namespace quorlex
