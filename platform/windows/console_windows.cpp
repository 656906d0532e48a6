// The command line's console on Windows. A stream reaches a console when
// its handle is a character device that takes console modes (the null
// device is a character device too, but no console). Writing to a pipe whose
// reader has gone fails with an error on Windows; no signal ends the
// program, so there is nothing to ignore.
//
// The program writes UTF-8. A pipe or a file gets those bytes as they are;
// a console would read them in its own code page (and the C runtime's text
// mode converts console output through the locale's), so Chinese or
// Japanese would show as garbage. Standard output and error that reach a
// console are therefore relayed: their descriptors write into a pipe, and
// one thread turns what comes out of it into UTF-16 for WriteConsoleW,
// whole characters only, in the order it was written (both streams share
// the one pipe when both reach the console). They still count as a
// terminal.
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "quorlex/console.h"

namespace quorlex {
namespace {

struct ConsoleRelay {
  HANDLE console = INVALID_HANDLE_VALUE;  // where the text goes
  HANDLE read = nullptr;                  // the pipe's end the thread reads
  HANDLE thread = nullptr;
  bool relayed[3] = {false, false, false};  // by descriptor: 1 and 2
};
ConsoleRelay g_relay;

bool IsConsole(HANDLE h) {
  DWORD mode = 0;
  return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) == FILE_TYPE_CHAR && GetConsoleMode(h, &mode) != 0;
}

// How many bytes of `data` end with a whole UTF-8 character: a sequence cut
// off at the end waits for the next read.
size_t WholeCharacters(const char* data, size_t size) {
  size_t start = size;
  int continuation = 0;
  while (start > 0 && continuation < 3 && (static_cast<uint8_t>(data[start - 1]) & 0xC0) == 0x80) {
    --start;
    ++continuation;
  }
  if (start == 0) return size;
  const uint8_t lead = static_cast<uint8_t>(data[start - 1]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return length > 1 && size - (start - 1) < length ? start - 1 : size;
}

void WriteWide(const char* data, size_t size) {
  if (size == 0) return;
  // A line feed alone starts a new line on the console too.
  std::string text;
  text.reserve(size + 16);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n' && (i == 0 || data[i - 1] != '\r')) text += '\r';
    text += data[i];
  }
  const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
  if (wide <= 0) return;
  std::wstring out(size_t(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), wide);
  for (size_t done = 0; done < out.size();) {
    DWORD written = 0;
    if (!WriteConsoleW(g_relay.console, out.data() + done, DWORD(out.size() - done), &written, nullptr) ||
        written == 0)
      return;
    done += written;
  }
}

DWORD WINAPI Relay(void*) {
  char buffer[8192];
  size_t kept = 0;
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(g_relay.read, buffer + kept, DWORD(sizeof buffer - kept), &got, nullptr) || got == 0) break;
    const size_t size = kept + got;
    const size_t whole = WholeCharacters(buffer, size);
    WriteWide(buffer, whole);
    kept = size - whole;
    std::memmove(buffer, buffer + whole, kept);
  }
  WriteWide(buffer, kept);
  return 0;
}

// At the end: what the C runtime still holds goes out, the pipe is closed
// and the thread has written everything before the process ends.
void EndRelay() {
  std::fflush(stdout);
  std::fflush(stderr);
  for (int fd : {1, 2})
    if (g_relay.relayed[fd]) _close(fd);
  WaitForSingleObject(g_relay.thread, 5000);
}

}  // namespace

bool IsTerminal(std::FILE* stream) {
  if (stream == nullptr) return false;
  const int fd = _fileno(stream);
  if (fd < 0) return false;
  if ((fd == 1 || fd == 2) && g_relay.relayed[fd]) return true;
  return IsConsole(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}

void IgnoreBrokenPipes() {}

bool ConsoleRelayed() { return g_relay.relayed[1] || g_relay.relayed[2]; }

bool WriteConsoleInUtf16() {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE), err = GetStdHandle(STD_ERROR_HANDLE);
  const bool toConsole[3] = {false, IsConsole(out), IsConsole(err)};
  if (!toConsole[1] && !toConsole[2]) return true;
  HANDLE read = nullptr, write = nullptr;
  // Not inherited: a child process never holds the pipe open.
  if (!CreatePipe(&read, &write, nullptr, 0)) return false;
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(write), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(read);
    CloseHandle(write);
    return false;
  }
  // A handle of its own: the descriptors' old handles are closed when the
  // pipe takes their place.
  if (!DuplicateHandle(GetCurrentProcess(), toConsole[1] ? out : err, GetCurrentProcess(), &g_relay.console, 0,
                       FALSE, DUPLICATE_SAME_ACCESS)) {
    _close(fd);
    CloseHandle(read);
    return false;
  }
  g_relay.read = read;
  g_relay.thread = CreateThread(nullptr, 0, Relay, nullptr, 0, nullptr);
  if (g_relay.thread == nullptr) {
    _close(fd);
    CloseHandle(read);
    return false;
  }
  for (int stream : {1, 2}) {
    if (!toConsole[stream]) continue;
    std::fflush(stream == 1 ? stdout : stderr);
    if (_dup2(fd, stream) == 0) {
      g_relay.relayed[stream] = true;
      _setmode(stream, _O_BINARY);
    }
  }
  _close(fd);
  std::atexit(EndRelay);
  return true;
}

}  // namespace quorlex
