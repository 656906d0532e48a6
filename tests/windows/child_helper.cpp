// A program for the child-process tests: what it does is named by its
// first argument.
//   args ARG...    prints each further argument in hex, one a line
//   streams        "out" on standard output, "err" on standard error
//   exit N         ends with status N
//   sleep MS       waits MS milliseconds, then ends with 0
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  // Bytes as written: no carriage return before each line feed.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  if (wcscmp(argv[1], L"args") == 0) {
    // Each argument as the UTF-16 the program received, in hex, so the
    // test sees exactly what arrived.
    for (int i = 2; i < argc; ++i) {
      for (const wchar_t* c = argv[i]; *c; ++c) std::printf("%04x", unsigned(*c));
      std::printf("\n");
    }
    return 0;
  }
  if (wcscmp(argv[1], L"streams") == 0) {
    std::fputs("out", stdout);
    std::fflush(stdout);
    std::fputs("err", stderr);
    return 0;
  }
  if (wcscmp(argv[1], L"exit") == 0 && argc > 2) return _wtoi(argv[2]);
  if (wcscmp(argv[1], L"sleep") == 0 && argc > 2) {
    Sleep(DWORD(_wtoi(argv[2])));
    return 0;
  }
  return 2;
}
