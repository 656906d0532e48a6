// Runs `quorlex-cli watch` as a child for the production-line tests that
// signal it while it runs: started as every test starts a program
// (StartedProgram, portable_test.h), its output in files in a test folder,
// every wait with a limit, and every process it leaves behind (the
// attempts' children too, which this process adopts as a subreaper) ended
// and reaped before the session object goes.
// The reader of the CSV record is in watch_csv.h.
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../portable_test.h"
#include "watch_csv.h"

namespace quorlex_test {

class WatchRun {
 public:
  // Starts `program watch args...` with XDG_DATA_HOME in `dir`. With
  // `fileLimit` > 0 the child may write no file beyond that many bytes.
  // Neither the user's settings nor their firmware folder; temporary files
  // in the test's own folder.
  WatchRun(const std::string& program, std::vector<std::string> args, const std::filesystem::path& dir,
           long fileLimit = 0)
      : m_out(dir / "watch-out.txt"), m_err(dir / "watch-err.txt"), m_program(Start(program, std::move(args), dir,
                                                                                     fileLimit)) {}

  ~WatchRun() {
    m_program.Kill();
    ReapOrphans();
  }

  pid_t Pid() const { return pid_t(m_program.Pid()); }
  std::string Out() const { return Slurp(m_out); }
  std::string Err() const { return Slurp(m_err); }
  void Signal(int sig) const { m_program.Signal(sig); }

  // The exit status, or nullopt when watch is still running after `seconds`
  // (it is then killed).
  std::optional<int> Wait(double seconds) {
    const std::optional<int> status =
        m_program.Wait(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
    if (!status) m_program.Kill();
    return status;
  }

  // Waits until `ready` holds for standard output; false after `seconds`.
  bool WaitForOutput(const std::function<bool(const std::string&)>& ready, double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (ready(Out())) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // Ends and reaps every process adopted from this session (the attempts'
  // children of a killed watch): they get a moment to end by themselves.
  static void ReapOrphans() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
      pid_t pid = waitpid(-1, nullptr, WNOHANG);
      if (pid < 0) return;  // no child left
      if (pid > 0) continue;
      if (std::chrono::steady_clock::now() >= end) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Whatever is still there is killed, one by one, by its own pid.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      const std::string name = entry.path().filename();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::ifstream stat(entry.path() / "stat");
      std::string line;
      std::getline(stat, line);
      const size_t close = line.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream rest(line.substr(close + 2));
      char state;
      pid_t parent = 0;
      rest >> state >> parent;
      if (parent == getpid()) {
        kill(pid_t(std::stol(name)), SIGKILL);
        waitpid(pid_t(std::stol(name)), nullptr, 0);
      }
    }
  }

 private:
  StartedProgram Start(const std::string& program, std::vector<std::string> args, const std::filesystem::path& dir,
                       long fileLimit) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    args.insert(args.begin(), {program, "watch"});
    std::filesystem::create_directories(dir / "tmp");
    return StartedProgram({args,
                           {{"XDG_DATA_HOME", (dir / "data").string()},
                            {"XDG_CONFIG_HOME", (dir / "config").string()},
                            {"QUORLEX_FIRMWARE_DIR", ""},
                            {"TMPDIR", (dir / "tmp").string()}},
                           std::nullopt,
                           m_out,
                           m_err,
                           fileLimit});
  }

  std::filesystem::path m_out, m_err;
  StartedProgram m_program;
};

}  // namespace quorlex_test
