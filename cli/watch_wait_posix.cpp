// Waiting and starting processes for watch on Linux: Ctrl-C and SIGTERM
// through a pipe, one poll over that pipe, the writer source and the
// attempts' pipes; an attempt's process started with posix_spawn in a
// process group of its own, given up with SIGTERM.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "watch_parent.h"
#include "watch_sim_bus.h"

// Spawn leaves the parent's read ends in the Attempt, WaitOnce polls them and passes what arrives
// to ChildOutput, and a stream that ends is closed and set to -1. StreamsOpen reads those same
// fields, and Reap then collects the exit status. PrepareWait has to run before WaitOnce, because
// until then the signal pipe is -1, which poll ignores.
extern char** environ;

namespace quorlex::watcher {

namespace {

// Ctrl-C (and SIGTERM) reach the loop through a pipe.
int g_signalPipe[2] = {-1, -1};
// Each signal adds one byte, so the loop can count them. write is safe inside a signal handler,
// and errno is restored because the interrupted code may be about to read it.
void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (write(g_signalPipe[1], &byte, 1) < 0) {
  }
  errno = saved;
}

}  // namespace

Watch::~Watch() = default;

bool Watch::PrepareWait(std::string* error) {
  // Non-blocking at both ends: the handler cannot stall on a full pipe, and the draining loop in
  // WaitOnce stops once the pipe is empty.
  if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    *error = std::strerror(errno);
    return false;
  }
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  return true;
}

void Watch::EndWait() {}

bool Watch::WaitOnce() {
  // The first two entries are fixed, so owners[k] belongs to fds[k + 2]. With one attempt and both
  // streams open, its stderr is owners[1] and fds[3].
  std::vector<pollfd> fds = {{g_signalPipe[0], POLLIN, 0}, {int(m_source->WaitHandle()), POLLIN, 0}};
  std::vector<std::pair<Attempt*, bool>> owners;  // attempt, is stdout
  for (Attempt& a : m_running) {
    if (a.out >= 0) {
      fds.push_back({a.out, POLLIN, 0});
      owners.push_back({&a, true});
    }
    if (a.err >= 0) {
      fds.push_back({a.err, POLLIN, 0});
      owners.push_back({&a, false});
    }
  }
  if (poll(fds.data(), fds.size(), 1000) < 0) {
    // The signal's byte is already in the pipe, so the next call finds it.
    if (errno == EINTR) return true;
    std::fprintf(stderr, "quorlex-cli: %s\n", std::strerror(errno));
    return false;
  }
  if (fds[0].revents) {
    char buffer[16];
    ssize_t n;
    int times = 0;
    while ((n = read(g_signalPipe[0], buffer, sizeof buffer)) > 0) times += int(n);
    Interrupted(times);
  }
  if (fds[1].revents) OnEvents(m_source->Take());
  // The pointers into m_running must still be valid here, although Interrupted and OnEvents may
  // have run since they were taken.
  for (size_t k = 0; k < owners.size(); ++k) {
    const pollfd& p = fds[k + 2];
    // A hang-up without POLLIN counts too, since only a read returning 0 closes the stream. Each
    // wake reads at most 4096 bytes per stream; the rest makes the next poll return at once.
    if (p.revents == 0) continue;
    Attempt& a = *owners[k].first;
    char buffer[4096];
    ssize_t n = read(p.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      close(p.fd);
      (owners[k].second ? a.out : a.err) = -1;
      continue;
    }
    ChildOutput(a, owners[k].second, buffer, size_t(n));
  }
  return true;
}

bool Watch::StreamsOpen(const Attempt& a) const { return a.out >= 0 || a.err >= 0; }

// Blocks until the process exits, so calling it while the attempt still runs would stall the whole
// loop.
ChildEnd Watch::Reap(Attempt& a) {
  int status = 0;
  while (waitpid(a.pid, &status, 0) < 0 && errno == EINTR) {
  }
  ChildEnd end;
  if (WIFSIGNALED(status)) {
    end.abnormal = "the attempt's process ended by signal " + std::to_string(WTERMSIG(status));
  } else {
    end.code = WEXITSTATUS(status);
  }
  return end;
}

void Watch::GiveUp(Attempt& a) {
  // kill with 0 or -1 would signal a whole group or every process it may reach; a failed Spawn
  // leaves -1.
  if (a.pid > 0) kill(a.pid, SIGTERM);
}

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
  for (const std::string& arg : AttemptImageArgs()) args.push_back(arg);

  // The copies made by dup2 lose close-on-exec, while the originals close at exec.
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
  // These pointers reach into args, which must stay unchanged until posix_spawn returns.
  std::vector<char*> raw;
  for (std::string& arg : args) raw.push_back(arg.data());
  raw.push_back(nullptr);
  const int rc = posix_spawn(&a.pid, m_self.c_str(), &actions, &attributes, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // While the parent held a write end, its reads would never see end of file and StreamsOpen would
  // stay true.
  close(out[1]);
  close(err[1]);
  if (bus[1] >= 0) close(bus[1]);
  if (rc != 0) {
    close(out[0]);
    close(err[0]);
    if (bus[0] >= 0) close(bus[0]);
    a.pid = -1;
    // posix_spawn returns its error instead of setting errno.
    errno = rc;
    return false;
  }
  a.out = out[0];
  a.err = err[0];
  if (bus[0] >= 0) a.server = std::thread(ServeSimBus, bus[0], m_sim);
  return true;
}

}  // namespace quorlex::watcher
