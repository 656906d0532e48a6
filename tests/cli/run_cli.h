// Runs quorlex-cli as a child process, without a shell, for the command
// line's end-to-end tests: its standard output and error go to files in a
// test folder and come back with the exit status.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quorlex_test {

struct CliResult {
  int status = -1;
  std::string out, err;
};

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `program` with `args`. XDG_DATA_HOME is `dir`/data; `env` pairs are
// added to the environment in order (an empty value removes the variable);
// with `chdirToDir` the child starts in `dir`. A child still running after
// `limit` is killed.
inline CliResult RunCli(const std::string& program, std::vector<std::string> args, const std::filesystem::path& dir,
                        const std::vector<std::pair<std::string, std::string>>& env, bool chdirToDir,
                        std::chrono::seconds limit = std::chrono::seconds(120)) {
  args.insert(args.begin(), program);
  const std::filesystem::path out = dir / "out.txt", err = dir / "err.txt";
  pid_t pid = fork();
  if (pid == 0) {
    if (chdirToDir && chdir(dir.c_str()) != 0) _exit(126);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    for (const auto& [key, value] : env) {
      if (value.empty())
        unsetenv(key.c_str());
      else
        setenv(key.c_str(), value.c_str(), 1);
    }
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(126);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // A run that outlives the limit is killed and fails with status -1.
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  bool ended = false;
  while (!ended) {
    const pid_t got = waitpid(pid, &status, WNOHANG);
    ended = got == pid || (got < 0 && errno != EINTR);
    if (!ended && std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      status = -1;
      break;
    }
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  CliResult r;
  r.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = Slurp(out);
  r.err = Slurp(err);
  return r;
}

}  // namespace quorlex_test
