// The command line's console on Windows. A stream reaches a console when
// its handle is a character device that takes console modes (the null
// device is a character device too, but no console). Writing to a pipe whose
// reader has gone fails with an error on Windows; no signal ends the
// program, so there is nothing to ignore.
#include <windows.h>
#include <io.h>

#include "quorlex/console.h"

namespace quorlex {

bool IsTerminal(std::FILE* stream) {
  if (stream == nullptr) return false;
  const int fd = _fileno(stream);
  if (fd < 0) return false;
  const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (h == INVALID_HANDLE_VALUE || GetFileType(h) != FILE_TYPE_CHAR) return false;
  DWORD mode = 0;
  return GetConsoleMode(h, &mode) != 0;
}

void IgnoreBrokenPipes() {}

}  // namespace quorlex
