// The command line's start on Windows: the arguments arrive as UTF-16
// (wmain) and are handed to the shared main in UTF-8, so that a path with
// letters outside the ANSI code page reaches the program whole. Every text
// is written as UTF-8: a pipe or file gets the bytes as they are, and a
// console gets the characters themselves as UTF-16 (console.h), so that
// Chinese and Japanese show right whatever the console's code page. Should
// that relay fail, the console is switched to the UTF-8 code page for the
// run and back to its own one at the end (the code page belongs to the
// console and outlives this program). VT sequences are turned on where the
// console takes them. The shared main is compiled under the name
// quorlex_cli_main.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "quorlex/console.h"
#include "quorlex/wide_text.h"

int quorlex_cli_main(int argc, char** argv);

namespace {

UINT g_consoleCodePage = 0;  // the console's output code page before ours

void RestoreCodePage() {
  if (g_consoleCodePage != 0) SetConsoleOutputCP(g_consoleCodePage);
}

void PrepareConsole(DWORD which) {
  HANDLE h = GetStdHandle(which);
  DWORD mode = 0;
  if (h == nullptr || h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return;  // not a console
  SetConsoleMode(h, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  PrepareConsole(STD_OUTPUT_HANDLE);
  PrepareConsole(STD_ERROR_HANDLE);
  // Else the bytes go to the console as they are, in its UTF-8 code page
  // for this run.
  if (!quorlex::WriteConsoleInUtf16()) {
    const UINT own = GetConsoleOutputCP();
    if (own != CP_UTF8 && SetConsoleOutputCP(CP_UTF8) && own != 0) {
      g_consoleCodePage = own;
      std::atexit(RestoreCodePage);
    }
  }
  std::vector<std::string> args;
  args.reserve(size_t(argc));
  for (int i = 0; i < argc; ++i) args.push_back(quorlex::NarrowText(argv[i]));
  std::vector<char*> pointers;
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  return quorlex_cli_main(argc, pointers.data());
}
