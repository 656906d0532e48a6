// A program for the launcher's contract test (child_process_test.cpp), built
// on every system. Its first argument names what it does:
//   args ARG...    prints each further argument's UTF-8 bytes in hex, one
//                  argument a line, as the program received it
//   STEP...        runs the steps in order, then ends with 0:
//                    out TEXT / err TEXT   writes TEXT to standard output
//                                          or error, at once
//                    streams               "out" on standard output, then
//                                          "err" on standard error
//                    close-out             closes standard output
//                    forever TEXT          writes TEXT to standard output
//                                          for as long as it can
//                    sleep MS              waits MS milliseconds
//                    exit N                ends with status N
//                    kill-self             ends by SIGKILL (POSIX)
//                    give-up MS            listens for its parent's request
//                                          to give up (interrupts.h), gives
//                                          itself a Ctrl-C (POSIX: SIGINT,
//                                          which it must ignore), prints
//                                          "listening", and prints "given
//                                          up" once asked within MS
//                                          milliseconds, else ends with 3
//                    leave MS              starts "sleep MS" with this
//                                          program's standard handles,
//                                          prints its process id and leaves
//                                          it behind, as Wine's background
//                                          processes are left (Windows)
#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "quorlex/interrupts.h"

namespace {

int Run(const std::vector<std::string>& args) {
  if (args.empty()) return 2;
  if (args[0] == "args") {
    for (size_t i = 1; i < args.size(); ++i) {
      for (unsigned char c : args[i]) std::printf("%02x", unsigned(c));
      std::printf("\n");
    }
    return 0;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& step = args[i];
    const bool hasValue = i + 1 < args.size();
    if ((step == "out" || step == "err") && hasValue) {
      std::FILE* stream = step == "out" ? stdout : stderr;
      std::fputs(args[++i].c_str(), stream);
      std::fflush(stream);
    } else if (step == "streams") {
      // "out" on standard output, then "err" on standard error.
      std::fputs("out", stdout);
      std::fflush(stdout);
      std::fputs("err", stderr);
      std::fflush(stderr);
    } else if (step == "close-out") {
      std::fclose(stdout);
    } else if (step == "forever" && hasValue) {
      const std::string& text = args[++i];
      while (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) {
      }
      return 1;
    } else if (step == "sleep" && hasValue) {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::atol(args[++i].c_str())));
    } else if (step == "give-up" && hasValue) {
      static std::atomic<bool> giveUp{false};
      quorlex::ListenForGiveUp(&giveUp);
#ifndef _WIN32
      raise(SIGINT);
#endif
      std::puts("listening");
      std::fflush(stdout);
      const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atol(args[++i].c_str()));
      while (!giveUp && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (!giveUp) return 3;
      std::puts("given up");
      std::fflush(stdout);
    } else if (step == "exit" && hasValue) {
      return std::atoi(args[++i].c_str());
#ifndef _WIN32
    } else if (step == "kill-self") {
      kill(getpid(), SIGKILL);
#else
    } else if (step == "leave" && hasValue) {
      wchar_t self[MAX_PATH];
      if (GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) return 1;
      std::wstring commandLine = L"\"" + std::wstring(self) + L"\" sleep ";
      for (char c : args[++i]) commandLine += wchar_t(c);
      STARTUPINFOW startup{};
      startup.cb = sizeof startup;
      startup.dwFlags = STARTF_USESTDHANDLES;
      startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
      startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
      startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
      PROCESS_INFORMATION info{};
      if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info))
        return 1;
      std::printf("%lu\n", info.dwProcessId);
      CloseHandle(info.hThread);
      CloseHandle(info.hProcess);
#endif
    } else {
      return 2;
    }
  }
  return 0;
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  // Bytes as written: no carriage return before each line feed.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    // The argument as this program received it, as UTF-8.
    const int n = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size_t(n > 0 ? n - 1 : 0), '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, utf8.data(), n, nullptr, nullptr);
    args.push_back(utf8);
  }
  return Run(args);
}
#else
int main(int argc, char** argv) { return Run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
