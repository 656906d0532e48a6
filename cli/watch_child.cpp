// An attempt's process: started as this program in a process group of its
// own, its output and error read through pipes, its progress taken from
// the JSON lines on its error output.
#include "watch_parent.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "watch_sim_bus.h"

extern char** environ;

namespace quorlex::watcher {

bool Watch::Spawn(Attempt& a) {
  int out[2], err[2];
  int bus[2] = {-1, -1};
  if (pipe2(out, O_CLOEXEC) != 0) return false;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return false;
  }
  if (m_sim && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, bus) != 0) {
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    return false;
  }
  if (bus[1] == kChildSimFd) {
    // dup2 onto itself would keep close-on-exec set.
    const int moved = fcntl(bus[1], F_DUPFD_CLOEXEC, 10);
    close(bus[1]);
    bus[1] = moved;
  }
  std::vector<std::string> args = {"quorlex-cli", "watch", "--attempt", "--device", a.path, "--series",
                                   std::to_string(m_options.series)};
  if (m_sim) args.insert(args.end(), {"--sim-fd", std::to_string(kChildSimFd)});
  if (!m_options.firmwareDir.empty()) args.insert(args.end(), {"--firmware-dir", m_options.firmwareDir});

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  if (bus[1] >= 0) posix_spawn_file_actions_adddup2(&actions, bus[1], kChildSimFd);
  // A group of its own, so that Ctrl-C on the terminal reaches watch
  // alone, which decides what the attempts do; signals back to default.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGPIPE);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::vector<char*> raw;
  for (std::string& arg : args) raw.push_back(arg.data());
  raw.push_back(nullptr);
  const int rc = posix_spawn(&a.pid, m_self.c_str(), &actions, &attributes, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(out[1]);
  close(err[1]);
  if (bus[1] >= 0) close(bus[1]);
  if (rc != 0) {
    close(out[0]);
    close(err[0]);
    if (bus[0] >= 0) close(bus[0]);
    a.pid = -1;
    errno = rc;
    return false;
  }
  a.out = out[0];
  a.err = err[0];
  if (bus[0] >= 0) a.server = std::thread(ServeSimBus, bus[0], m_sim);
  return true;
}

void Watch::TakeErrLines(Attempt& a) {
  size_t newline;
  while ((newline = a.errPending.find('\n')) != std::string::npos) {
    std::string line = a.errPending.substr(0, newline);
    a.errPending.erase(0, newline + 1);
    nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
    if (value.is_object() && value.value("event", "") == "progress" && value.contains("percent") &&
        value["percent"].is_number_integer()) {
      a.percent = value["percent"].get<int>();
      // One event per tenth passed, also when a step passes several.
      while (a.lastDecile < std::min(a.percent, 100) / 10) {
        ++a.lastDecile;
        if (m_options.json) Emit({{"event", "progress"}, {"path", a.path}, {"percent", a.lastDecile * 10}});
      }
    } else if (!line.empty()) {
      const std::string prefix = "quorlex-cli: ";
      a.lastErrLine = line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line;
    }
  }
}

}  // namespace quorlex::watcher
