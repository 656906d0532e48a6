// Ctrl-C on Windows: a console control handler counts Ctrl-C and
// Ctrl-Break and sets an auto-reset event; a child ignores Ctrl-C and reads
// its standard input, a pipe from its parent, for the one byte that gives
// it up.
#include "quorlex/interrupts.h"

#include <windows.h>

#include <thread>

namespace quorlex {
namespace {

std::atomic<int> g_interrupts{0};
HANDLE g_interruptEvent = nullptr;

BOOL WINAPI OnConsoleControl(DWORD type) {
  if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) return FALSE;
  ++g_interrupts;
  SetEvent(g_interruptEvent);
  return TRUE;
}

}  // namespace

bool CatchInterrupts(std::string* error) {
  g_interruptEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (g_interruptEvent == nullptr) {
    *error = "cannot make the session's events";
    return false;
  }
  // A parent that ignored Ctrl-C passes that on; it is taken back, as a
  // signal handler does on POSIX systems.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  return true;
}

std::intptr_t InterruptWaitHandle() { return reinterpret_cast<std::intptr_t>(g_interruptEvent); }

int TakeInterrupts() { return g_interrupts.exchange(0); }

void ReleaseInterrupts() { SetConsoleCtrlHandler(OnConsoleControl, FALSE); }

void ListenForGiveUp(std::atomic<bool>* giveUp) {
  SetConsoleCtrlHandler(nullptr, TRUE);
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (input == nullptr || input == INVALID_HANDLE_VALUE || GetFileType(input) != FILE_TYPE_PIPE) return;
  std::thread([input, giveUp] {
    char byte;
    DWORD got = 0;
    if (ReadFile(input, &byte, 1, &got, nullptr) && got == 1) *giveUp = true;
  }).detach();
}

}  // namespace quorlex
