// Starting other programs on Windows: CreateProcessW with a command line
// built from the argument vector by the quoting rules every program's
// start-up code undoes (no shell, so no character of an argument can change
// the command). Standard input reads the null device; captured streams come
// through pipes, each drained by a reader thread of its own into a queue
// that ReadAny waits on with a limit.
//
// Only the child's own pipe ends may be inherited: they are made
// inheritable just for the CreateProcessW call, under one lock, so that a
// child started meanwhile by another thread cannot hold them open (its
// sibling's output would then never end).
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>

#include "quorlex/child_process.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

// One lock and one condition for every captured stream: ReadAny may wait on
// several children at once.
std::mutex g_streamLock;
std::condition_variable g_streamChanged;
std::mutex g_startLock;

// Set with every change, for WaitAny, which waits on it beside handles of
// the caller's.
HANDLE StreamEvent() {
  static HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  return event;
}

void StreamsChanged() {
  g_streamChanged.notify_all();
  SetEvent(StreamEvent());
}

// What a reader thread hands over, under g_streamLock.
struct StreamQueue {
  bool open = false;    // captured and its end not yet taken by ReadAny
  bool ended = false;   // the reader saw the end
  std::string pending;  // bytes not yet taken
};

// Builds one command-line argument that CommandLineToArgvW and the C
// runtime give back unchanged.
std::wstring QuoteArgument(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  for (auto it = arg.begin();; ++it) {
    size_t backslashes = 0;
    while (it != arg.end() && *it == L'\\') {
      ++it;
      ++backslashes;
    }
    if (it == arg.end()) {
      quoted.append(backslashes * 2, L'\\');
      break;
    }
    if (*it == L'"') {
      quoted.append(backslashes * 2 + 1, L'\\');
    } else {
      quoted.append(backslashes, L'\\');
    }
    quoted.push_back(*it);
  }
  quoted.push_back(L'"');
  return quoted;
}

int ErrnoFromWin32(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
      return ENOEXEC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    default:
      return EIO;
  }
}

// Drains one pipe into its queue until the pipe ends. Owns the handle; the
// queue is shared with the child, which may be gone first.
void ReadPipe(HANDLE pipe, std::shared_ptr<StreamQueue> queue) {
  char buffer[4096];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) || got == 0) break;
    std::lock_guard lock(g_streamLock);
    queue->pending.append(buffer, got);
    StreamsChanged();
  }
  CloseHandle(pipe);
  std::lock_guard lock(g_streamLock);
  queue->ended = true;
  StreamsChanged();
}

}  // namespace

struct ChildProcess::Impl {
  HANDLE process = nullptr;
  HANDLE giveUp = nullptr;  // the write end of its standard input, with canGiveUp
  bool started = false;
  bool ended = false;
  bool killed = false;
  ChildExit exit;
  std::shared_ptr<StreamQueue> streams[2] = {std::make_shared<StreamQueue>(), std::make_shared<StreamQueue>()};

  StreamQueue& Queue(ChildStream s) { return *streams[s == ChildStream::kOut ? 0 : 1]; }
};

ChildProcess::ChildProcess() : m_impl(std::make_unique<Impl>()) {}

ChildProcess::~ChildProcess() {
  if (m_impl->started) {
    if (!m_impl->ended) {
      Kill();
      WaitExit(std::chrono::seconds(5));
    }
    // The readers end when the child's pipe ends close; a grandchild that
    // kept them would hold a reader, so none is waited for here (they
    // share their queues).
    CloseHandle(m_impl->process);
  }
  if (m_impl->giveUp != nullptr) CloseHandle(m_impl->giveUp);
}

int ChildProcess::Start(const ChildCommand& command) {
  if (m_impl->started || command.argv.empty()) return EINVAL;
  std::wstring commandLine;
  for (const std::string& arg : command.argv) {
    if (!commandLine.empty()) commandLine.push_back(L' ');
    commandLine += QuoteArgument(WideText(arg));
  }
  std::wstring program;
  if (!command.searchPath) program = WidePath(command.argv[0]);

  SECURITY_ATTRIBUTES plain{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
  HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &plain,
                           OPEN_EXISTING, 0, nullptr);
  if (nul == INVALID_HANDLE_VALUE) return ErrnoFromWin32(GetLastError());
  HANDLE readEnds[2] = {nullptr, nullptr};
  HANDLE writeEnds[2] = {nullptr, nullptr};
  HANDLE input[2] = {nullptr, nullptr};  // the child's end, this process's
  const bool capture[2] = {command.captureOut, command.captureErr};
  auto closeAll = [&] {
    CloseHandle(nul);
    for (HANDLE h : input)
      if (h) CloseHandle(h);
    for (int i = 0; i < 2; ++i) {
      if (readEnds[i]) CloseHandle(readEnds[i]);
      if (writeEnds[i]) CloseHandle(writeEnds[i]);
    }
  };
  for (int i = 0; i < 2; ++i) {
    if (capture[i] && !CreatePipe(&readEnds[i], &writeEnds[i], &plain, 0)) {
      const DWORD error = GetLastError();
      closeAll();
      return ErrnoFromWin32(error);
    }
  }

  if (command.canGiveUp && !CreatePipe(&input[0], &input[1], &plain, 0)) {
    const DWORD error = GetLastError();
    closeAll();
    return ErrnoFromWin32(error);
  }

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input[0] ? input[0] : nul;
  startup.hStdOutput = capture[0] ? writeEnds[0] : nul;
  startup.hStdError = capture[1] ? writeEnds[1] : nul;
  PROCESS_INFORMATION info{};
  BOOL ok = FALSE;
  DWORD error = 0;
  {
    std::lock_guard lock(g_startLock);
    HANDLE channel = command.channel != kNoChannel ? reinterpret_cast<HANDLE>(command.channel) : nullptr;
    HANDLE inherited[5] = {nul, writeEnds[0], writeEnds[1], input[0], channel};
    for (HANDLE h : inherited) {
      if (h) SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    // Detached: no console at all (Ctrl-C reaches this process alone, and
    // no console host is made for each child).
    const DWORD how = command.detached ? DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP : CREATE_NO_WINDOW;
    // Started from a thread of its own while this one waits. Wine delivers a
    // console's Ctrl-C as a signal to the process's first thread, whose
    // handler makes a thread; caught inside CreateProcessW, which forks,
    // that handler waits for good on a lock the fork holds, and the caller
    // (watch, with its attempts) hangs.
    std::thread([&] {
      ok = CreateProcessW(program.empty() ? nullptr : program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                          how | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr, &startup, &info);
      error = ok ? 0 : GetLastError();
    }).join();
    for (HANDLE h : inherited) {
      if (h) SetHandleInformation(h, HANDLE_FLAG_INHERIT, 0);
    }
  }
  if (!ok) {
    closeAll();
    return ErrnoFromWin32(error);
  }
  CloseHandle(info.hThread);
  CloseHandle(nul);
  if (input[0]) CloseHandle(input[0]);
  m_impl->giveUp = input[1];
  m_impl->process = info.hProcess;
  m_impl->started = true;
  for (int i = 0; i < 2; ++i) {
    if (!capture[i]) continue;
    CloseHandle(writeEnds[i]);
    {
      std::lock_guard lock(g_streamLock);
      m_impl->streams[i]->open = true;
    }
    std::thread(ReadPipe, readEnds[i], m_impl->streams[i]).detach();
  }
  return 0;
}

bool ChildProcess::Started() const { return m_impl->started; }

bool ChildProcess::IsOpen(ChildStream stream) const {
  std::lock_guard lock(g_streamLock);
  return m_impl->Queue(stream).open;
}

void ChildProcess::Kill() {
  if (!m_impl->started || m_impl->ended) return;
  if (TerminateProcess(m_impl->process, 1)) m_impl->killed = true;
}

void ChildProcess::GiveUp() {
  if (m_impl->giveUp == nullptr) return;
  const char byte = 'x';
  DWORD written = 0;
  WriteFile(m_impl->giveUp, &byte, 1, &written, nullptr);
}

std::intptr_t ChildChannelNumber(ByteChannel channel) { return channel; }

std::string AbnormalEnd(const ChildExit& exit) {
  if (!exit.exited) return exit.signal != 0 ? "was ended" : std::string();
  const unsigned long code = static_cast<unsigned long>(static_cast<unsigned>(exit.code));
  if (code < 0xC0000000ul) return {};
  char text[48];
  std::snprintf(text, sizeof text, "ended by exception 0x%08lX", code);
  return text;
}

bool ChildProcess::WaitExit(std::chrono::milliseconds limit) {
  if (!m_impl->started) return false;
  if (m_impl->ended) return true;
  const long long ms = limit.count() < 0 ? 0 : limit.count();
  const DWORD wait = ms >= INFINITE ? INFINITE - 1 : DWORD(ms);
  if (WaitForSingleObject(m_impl->process, wait) != WAIT_OBJECT_0) return false;
  DWORD code = 0;
  GetExitCodeProcess(m_impl->process, &code);
  m_impl->ended = true;
  if (m_impl->killed) {
    // Ended from outside, as a kill signal ends a program elsewhere.
    m_impl->exit = ChildExit{false, -1, SIGTERM};
  } else {
    m_impl->exit = ChildExit{true, int(code), 0};
  }
  return true;
}

const ChildExit& ChildProcess::Exit() const { return m_impl->exit; }

namespace {

// What the children's queues hold now, under g_streamLock; `anyOpen` tells
// whether any stream is still open.
template <typename QueueOf>
std::vector<ChildChunk> TakeChunks(std::span<ChildProcess* const> children, QueueOf queueOf, bool* anyOpen) {
  std::vector<ChildChunk> chunks;
  *anyOpen = false;
  for (ChildProcess* child : children) {
    for (ChildStream s : {ChildStream::kOut, ChildStream::kErr}) {
      StreamQueue& queue = queueOf(child, s);
      if (!queue.open) continue;
      *anyOpen = true;
      if (!queue.pending.empty()) {
        chunks.push_back({child, s, std::move(queue.pending), false});
        queue.pending.clear();
      } else if (queue.ended) {
        queue.open = false;
        chunks.push_back({child, s, {}, true});
      }
    }
  }
  return chunks;
}

}  // namespace

std::vector<ChildChunk> ReadAny(std::span<ChildProcess* const> children, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::unique_lock lock(g_streamLock);
  for (;;) {
    bool anyOpen = false;
    std::vector<ChildChunk> chunks =
        TakeChunks(children, [](ChildProcess* c, ChildStream s) -> StreamQueue& { return c->m_impl->Queue(s); },
                   &anyOpen);
    if (!chunks.empty() || !anyOpen) return chunks;
    if (g_streamChanged.wait_until(lock, deadline) == std::cv_status::timeout &&
        std::chrono::steady_clock::now() >= deadline) {
      return {};
    }
  }
}

ChildWaitResult WaitAny(std::span<ChildProcess* const> children, std::span<const std::intptr_t> handles,
                        std::chrono::milliseconds limit) {
  ChildWaitResult result;
  result.ready.assign(handles.size(), false);
  std::vector<HANDLE> waits;
  std::vector<size_t> places;  // of each wait in `handles`
  for (size_t k = 0; k < handles.size(); ++k) {
    if (handles[k] == 0 || handles[k] == -1) continue;
    waits.push_back(reinterpret_cast<HANDLE>(handles[k]));
    places.push_back(k);
  }
  waits.push_back(StreamEvent());
  // A second look at each handle, without waiting (which takes an
  // auto-reset event's signal: it is then reported ready here).
  auto take = [&] {
    bool anyOpen = false;
    std::lock_guard lock(g_streamLock);
    result.chunks =
        TakeChunks(children, [](ChildProcess* c, ChildStream s) -> StreamQueue& { return c->m_impl->Queue(s); },
                   &anyOpen);
    for (size_t w = 0; w + 1 < waits.size(); ++w)
      result.ready[places[w]] = WaitForSingleObject(waits[w], 0) == WAIT_OBJECT_0;
  };
  take();
  if (!result.chunks.empty() || std::find(result.ready.begin(), result.ready.end(), true) != result.ready.end())
    return result;
  const long long ms = limit.count() < 0 ? 0 : limit.count();
  const DWORD woke =
      WaitForMultipleObjects(DWORD(waits.size()), waits.data(), FALSE, ms >= INFINITE ? INFINITE - 1 : DWORD(ms));
  if (woke == WAIT_FAILED) {
    result.error = "error " + std::to_string(GetLastError());
    return result;
  }
  take();
  // The wait itself took an auto-reset event's signal: the one that woke
  // it is ready, whatever a second look says.
  if (woke >= WAIT_OBJECT_0 && woke - WAIT_OBJECT_0 + 1 < waits.size())
    result.ready[places[woke - WAIT_OBJECT_0]] = true;
  return result;
}

std::string CurrentProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      return NarrowText(path);
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

}  // namespace quorlex
