// `quorlex-cli watch` started so that this test can press Ctrl-C at it as
// a user at its terminal would, for the contract test of Ctrl-C
// (watch_interrupt_test.cpp) that every system runs against its own
// implementation of interrupts.h. Each system has its form of it: POSIX
// systems send SIGINT to watch (interruptible_watch_posix.cpp); Windows
// starts watch in a console this test shares with it, in a job object that
// ends it and its attempts on every way out, and generates the console's
// Ctrl-C there (tests/windows/watch_windows_test.cpp).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorlex_test {

class InterruptibleWatch {
 public:
  // What this process needs before it can give a Ctrl-C (on Windows a
  // console of its own, whose Ctrl-C this process lets pass). False, with
  // the reason, when the system cannot give one here.
  static bool PrepareThisProcess(std::string* why);
  static void RestoreThisProcess();

  // Starts `quorlex-cli watch args...` with its output in files in `dir`,
  // and neither the user's settings nor their firmware folder.
  InterruptibleWatch(const std::filesystem::path& dir, const std::vector<std::string>& args);
  ~InterruptibleWatch();
  InterruptibleWatch(const InterruptibleWatch&) = delete;
  InterruptibleWatch& operator=(const InterruptibleWatch&) = delete;

  bool Started() const;
  std::string Out() const;
  std::string Err() const;
  // Waits until `ready` holds for standard output; false after `seconds`.
  bool WaitForOutput(const std::function<bool(const std::string&)>& ready, double seconds) const;
  // Waits until watch has started `attempts` attempts, at the earliest
  // moment the system shows: on Windows as soon as the attempt's process is
  // made (watch is then still starting it), elsewhere at its start event.
  // False after `seconds`.
  bool WaitForAttempts(size_t attempts, double seconds) const;
  // One Ctrl-C. False when it could not be given.
  bool Interrupt() const;
  // The exit status, or nullopt when watch still runs after `seconds` (it
  // is then ended).
  std::optional<int> Wait(double seconds);

 private:
  struct Process;
  std::unique_ptr<Process> m_process;
};

}  // namespace quorlex_test
