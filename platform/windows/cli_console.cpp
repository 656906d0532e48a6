// The command line's start on Windows: the arguments arrive as UTF-16
// (wmain) and are handed to the shared main in UTF-8, so that a path with
// letters outside the ANSI code page reaches the program whole; the
// console is switched to UTF-8 output, and to VT sequences where it takes
// them. The shared main is compiled under the name quorlex_cli_main.
#include <windows.h>

#include <string>
#include <vector>

#include "quorlex/wide_text.h"

int quorlex_cli_main(int argc, char** argv);

namespace {

void PrepareConsole(DWORD which) {
  HANDLE h = GetStdHandle(which);
  DWORD mode = 0;
  if (h == nullptr || h == INVALID_HANDLE_VALUE || !GetConsoleMode(h, &mode)) return;  // not a console
  SetConsoleMode(h, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  SetConsoleOutputCP(CP_UTF8);
  PrepareConsole(STD_OUTPUT_HANDLE);
  PrepareConsole(STD_ERROR_HANDLE);
  std::vector<std::string> args;
  args.reserve(size_t(argc));
  for (int i = 0; i < argc; ++i) args.push_back(quorlex::NarrowText(argv[i]));
  std::vector<char*> pointers;
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  return quorlex_cli_main(argc, pointers.data());
}
