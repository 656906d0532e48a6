// Waiting and starting processes for watch on Windows. Everything that
// wakes the session comes to one place: Ctrl-C from the console's handler,
// the attempts' output from one reader thread per pipe through one queue,
// and the writer source's own event; the loop waits on the three with
// WaitForMultipleObjects.
//
// Under load Wine has been seen to leave a new process hung before its
// first instruction; an attempt whose process has not said it came up
// within kStartLimit is ended, and its writer started again (it was never
// touched).
//
// An attempt whose report has come has kEndLimit to end; a process that
// does not (seen once in a long loaded run, inside Wine's process exit,
// its pipes still open) is ended, and its row written from its report.
//
// An attempt's process is this program, started with CreateProcessW with
// no console at all (Ctrl-C reaches watch alone, which decides what the
// attempts do; and no console host is made for each). It inherits exactly its own ends: standard output and error pipes,
// a standard input pipe on which one byte gives the attempt up the safe
// way, and with simulated writers one end of a duplex pipe to the simulated
// bus served in this process.
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <mutex>
#include <random>

#include "watch_parent.h"
#include "watch_sim_bus.h"
#include "wide_text.h"

namespace quorlex::watcher {

namespace {

// What the reader threads hand to the loop.
struct Chunk {
  Attempt* attempt;  // valid until the loop has taken both its ends
  bool isOut;
  std::string bytes;
  bool closed;
};

struct Inbox {
  std::mutex lock;
  std::deque<Chunk> chunks;
  HANDLE ready = CreateEventW(nullptr, FALSE, FALSE, nullptr);
};

// Reader threads may outlive a session object; the inbox outlives them.
Inbox& TheInbox() {
  static Inbox* inbox = new Inbox;
  return *inbox;
}

constexpr std::chrono::seconds kStartLimit{15};
constexpr std::chrono::seconds kEndLimit{5};

std::atomic<int> g_interrupts{0};
HANDLE g_interruptEvent = nullptr;

BOOL WINAPI OnConsoleControl(DWORD type) {
  if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT) return FALSE;
  ++g_interrupts;
  SetEvent(g_interruptEvent);
  return TRUE;
}

void ReadPipe(HANDLE pipe, Attempt* attempt, bool isOut) {
  Inbox& inbox = TheInbox();
  char buffer[4096];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) || got == 0) break;
    std::lock_guard guard(inbox.lock);
    inbox.chunks.push_back({attempt, isOut, std::string(buffer, got), false});
    SetEvent(inbox.ready);
  }
  CloseHandle(pipe);
  std::lock_guard guard(inbox.lock);
  inbox.chunks.push_back({attempt, isOut, {}, true});
  SetEvent(inbox.ready);
}

// One argument as the C runtime's start-up code splits it back.
std::wstring QuoteArgument(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.push_back(c);
  }
  quoted.append(backslashes * 2, L'\\');
  quoted.push_back(L'"');
  return quoted;
}

int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EIO;
  }
}

// A duplex pipe for the simulated bus: the server end stays here, the
// client end goes to the child. Its name is unguessable and it takes one
// client, this process, so no other program can reach the bus.
bool BusPipe(HANDLE* server, HANDLE* client) {
  std::random_device random;
  wchar_t name[96];
  std::swprintf(name, 96, L"\\\\.\\pipe\\quorlex-watch-%lu-%08x%08x%08x%08x", GetCurrentProcessId(), random(),
                random(), random(), random());
  *server = CreateNamedPipeW(name, PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                             PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 65536,
                             65536, 0, nullptr);
  if (*server == INVALID_HANDLE_VALUE) return false;
  *client = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (*client == INVALID_HANDLE_VALUE) {
    CloseHandle(*server);
    return false;
  }
  if (!ConnectNamedPipe(*server, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) {
    CloseHandle(*server);
    CloseHandle(*client);
    return false;
  }
  return true;
}

}  // namespace

Watch::~Watch() = default;

bool Watch::PrepareWait(std::string* error) {
  g_interruptEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (g_interruptEvent == nullptr || TheInbox().ready == nullptr) {
    *error = "cannot make the session's events";
    return false;
  }
  // A parent that ignored Ctrl-C passes that on; watch takes it back, as a
  // signal handler does on Linux.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  return true;
}

void Watch::EndWait() { SetConsoleCtrlHandler(OnConsoleControl, FALSE); }

bool Watch::WaitOnce() {
  Inbox& inbox = TheInbox();
  HANDLE handles[3] = {g_interruptEvent, inbox.ready, reinterpret_cast<HANDLE>(m_source->WaitHandle())};
  const DWORD count = handles[2] != nullptr && handles[2] != INVALID_HANDLE_VALUE ? 3 : 2;
  if (WaitForMultipleObjects(count, handles, FALSE, 1000) == WAIT_FAILED) {
    std::fprintf(stderr, "quorlex-cli: cannot wait for the session's events (error %lu)\n", GetLastError());
    return false;
  }
  // Whichever woke the loop, everything that is ready is taken.
  if (const int times = g_interrupts.exchange(0); times > 0) Interrupted(times);
  if (count == 3 && WaitForSingleObject(handles[2], 0) == WAIT_OBJECT_0) OnEvents(m_source->Take());
  std::deque<Chunk> chunks;
  {
    std::lock_guard guard(inbox.lock);
    chunks.swap(inbox.chunks);
  }
  for (Chunk& c : chunks) {
    if (c.closed)
      (c.isOut ? c.attempt->outOpen : c.attempt->errOpen) = false;
    else
      ChildOutput(*c.attempt, c.isOut, c.bytes.data(), c.bytes.size());
  }
  for (Attempt& a : m_running) {
    if (!a.cameUp && !a.stillborn && a.process != nullptr && Clock::now() - a.start > kStartLimit) {
      a.stillborn = true;
      TerminateProcess(static_cast<HANDLE>(a.process), 1);
    }
    EndLingering(a);
  }
  return true;
}

bool Watch::ReportArrived(Attempt& a) {
  if (!a.reported && !a.outText.empty() && a.outText.back() == '\n' && nlohmann::json::accept(a.outText))
    a.reported = Clock::now();
  return a.reported.has_value();
}

void Watch::EndLingering(Attempt& a) {
  if (a.process == nullptr || a.endedAfterReport || !ReportArrived(a) || Clock::now() - *a.reported < kEndLimit)
    return;
  HANDLE process = static_cast<HANDLE>(a.process);
  if (WaitForSingleObject(process, 0) == WAIT_OBJECT_0) return;
  a.endedAfterReport = true;
  TerminateProcess(process, 1);
  if (m_live) std::printf("\r\x1b[K");
  std::fflush(stdout);
  std::fprintf(stderr, "quorlex-cli: the attempt on %s had not ended %lld s after its report; it was ended\n",
               a.path.c_str(), static_cast<long long>(kEndLimit.count()));
  DrawStatus();
}

bool Watch::StreamsOpen(const Attempt& a) const { return a.outOpen || a.errOpen; }

ChildEnd Watch::Reap(Attempt& a) {
  ChildEnd end;
  HANDLE process = static_cast<HANDLE>(a.process);
  DWORD code = 0;
  // Its pipes have closed, so it is ending: a process that reported and
  // still does not end within the limit is ended.
  const DWORD limit = DWORD(kEndLimit.count() * 1000);
  if (WaitForSingleObject(process, ReportArrived(a) ? limit : INFINITE) != WAIT_OBJECT_0) {
    a.reported = Clock::now() - kEndLimit;
    EndLingering(a);
    // Its report is what counts; a process that even its end does not end
    // within the limit is left to the system.
    WaitForSingleObject(process, limit);
  }
  if (!GetExitCodeProcess(process, &code) || code == STILL_ACTIVE) code = 1;
  if (code >= 0xC0000000u) {
    char text[80];
    std::snprintf(text, sizeof text, "the attempt's process ended by exception 0x%08lX", code);
    end.abnormal = text;
  } else {
    end.code = int(code);
  }
  CloseHandle(process);
  a.process = nullptr;
  if (a.giveUp) CloseHandle(static_cast<HANDLE>(a.giveUp));
  a.giveUp = nullptr;
  return end;
}

void Watch::GiveUp(Attempt& a) {
  if (a.giveUp == nullptr) return;
  const char byte = 'x';
  DWORD written = 0;
  WriteFile(static_cast<HANDLE>(a.giveUp), &byte, 1, &written, nullptr);
}

bool Watch::Spawn(Attempt& a) {
  // [0] the child's end, [1] this process's end.
  HANDLE in[2] = {nullptr, nullptr}, out[2] = {nullptr, nullptr}, err[2] = {nullptr, nullptr};
  HANDLE bus[2] = {nullptr, nullptr};
  DWORD failure = 0;
  auto closeAll = [&] {
    for (HANDLE h : {in[0], in[1], out[0], out[1], err[0], err[1], bus[0], bus[1]})
      if (h != nullptr) CloseHandle(h);
  };
  if (!CreatePipe(&in[0], &in[1], nullptr, 0) || !CreatePipe(&out[1], &out[0], nullptr, 0) ||
      !CreatePipe(&err[1], &err[0], nullptr, 0) || (m_sim && !BusPipe(&bus[1], &bus[0]))) {
    failure = GetLastError();
    closeAll();
    errno = ErrnoOf(failure);
    return false;
  }

  std::vector<std::string> args = {m_self, "watch", "--attempt", "--device", a.path, "--series",
                                   std::to_string(m_options.series)};
  if (m_sim) args.insert(args.end(), {"--sim-fd", std::to_string(reinterpret_cast<std::intptr_t>(bus[0]))});
  for (const std::string& arg : AttemptImageArgs()) args.push_back(arg);
  std::wstring commandLine;
  for (const std::string& arg : args) {
    if (!commandLine.empty()) commandLine.push_back(L' ');
    commandLine += QuoteArgument(WideText(arg));
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in[0];
  startup.hStdOutput = out[0];
  startup.hStdError = err[0];
  PROCESS_INFORMATION info{};
  // The child's ends are inheritable for this call only; watch starts its
  // processes one at a time, so no other child can take them.
  HANDLE inherited[4] = {in[0], out[0], err[0], bus[0]};
  for (HANDLE h : inherited)
    if (h) SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  const std::wstring program = WidePath(m_self);
  // Started from a thread of its own while this one waits. Wine delivers a
  // console's Ctrl-C as a signal to the process's first thread, whose
  // handler makes a thread; caught inside CreateProcessW, which forks, that
  // handler waits for good on a lock the fork holds, and watch hangs.
  BOOL ok = FALSE;
  std::thread([&] {
    ok = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                        DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr,
                        &startup, &info);
    failure = ok ? 0 : GetLastError();
  }).join();
  for (HANDLE h : inherited)
    if (h) SetHandleInformation(h, HANDLE_FLAG_INHERIT, 0);
  if (!ok) {
    closeAll();
    errno = ErrnoOf(failure);
    return false;
  }
  CloseHandle(info.hThread);
  for (HANDLE h : inherited)
    if (h) CloseHandle(h);
  a.process = info.hProcess;
  a.giveUp = in[1];
  a.outOpen = a.errOpen = true;
  std::thread(ReadPipe, out[1], &a, true).detach();
  std::thread(ReadPipe, err[1], &a, false).detach();
  if (bus[1] != nullptr) a.server = std::thread(ServeSimBus, reinterpret_cast<std::intptr_t>(bus[1]), m_sim);
  return true;
}

}  // namespace quorlex::watcher
