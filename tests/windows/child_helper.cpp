// A program for the child-process tests: what it does is named by its
// first argument.
//   args ARG...    prints each further argument in hex, one a line
//   streams        "out" on standard output, "err" on standard error
//   exit N         ends with status N
//   sleep MS       waits MS milliseconds, then ends with 0
//   leave MS       starts "sleep MS" with this program's standard handles,
//                  prints its process id and ends at once, leaving it
//                  behind (as Wine's background processes are left)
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
  if (wcscmp(argv[1], L"leave") == 0 && argc > 2) {
    wchar_t self[MAX_PATH];
    if (GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) return 1;
    wchar_t commandLine[MAX_PATH + 64];
    std::swprintf(commandLine, MAX_PATH + 64, L"\"%ls\" sleep %ls", self, argv[2]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(self, commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info)) return 1;
    std::printf("%lu\n", info.dwProcessId);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return 0;
  }
  if (wcscmp(argv[1], L"sleep") == 0 && argc > 2) {
    Sleep(DWORD(_wtoi(argv[2])));
    return 0;
  }
  return 2;
}
