// Ctrl-C at `quorlex-cli watch` on a POSIX system: SIGINT, sent to watch
// alone as a terminal's would reach it (its attempts are started apart
// from the terminal and see none), through the session runner of the
// production-line tests (watch_session.h). A Ctrl-C is taken by watch
// before the next is given: two signals still pending at once are one to
// the system, and two presses at a terminal are two.
#include <signal.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "interruptible_watch.h"
#include "watch_session.h"

namespace quorlex_test {

struct InterruptibleWatch::Process {
  WatchRun run;
};

bool InterruptibleWatch::PrepareThisProcess(std::string*) { return true; }
void InterruptibleWatch::RestoreThisProcess() {}

InterruptibleWatch::InterruptibleWatch(const std::filesystem::path& dir, const std::vector<std::string>& args)
    : m_process(new Process{WatchRun(QUORLEX_CLI, args, dir)}) {}
InterruptibleWatch::~InterruptibleWatch() = default;

bool InterruptibleWatch::Started() const { return m_process->run.Pid() > 0; }
std::string InterruptibleWatch::Out() const { return m_process->run.Out(); }
std::string InterruptibleWatch::Err() const { return m_process->run.Err(); }

bool InterruptibleWatch::WaitForOutput(const std::function<bool(const std::string&)>& ready, double seconds) const {
  return m_process->run.WaitForOutput(ready, seconds);
}

bool InterruptibleWatch::WaitForAttempts(size_t attempts, double seconds) const {
  return WaitForOutput(
      [attempts](const std::string& out) {
        size_t n = 0;
        for (size_t at = out.find("\"event\":\"start\""); at != std::string::npos;
             at = out.find("\"event\":\"start\"", at + 1))
          ++n;
        return n >= attempts;
      },
      seconds);
}

namespace {

// Whether SIGINT is pending for the process `pid`, from /proc (the
// process-wide set a kill() adds to); false once it has been taken or the
// process is gone.
bool InterruptPending(long pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("ShdPnd:", 0) != 0) continue;
    const unsigned long long pending = std::stoull(line.substr(7), nullptr, 16);
    return (pending >> (SIGINT - 1)) & 1u;
  }
  return false;
}

}  // namespace

bool InterruptibleWatch::Interrupt() const {
  m_process->run.Signal(SIGINT);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (InterruptPending(m_process->run.Pid())) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::yield();
  }
  return true;
}

std::optional<int> InterruptibleWatch::Wait(double seconds) { return m_process->run.Wait(seconds); }

}  // namespace quorlex_test
