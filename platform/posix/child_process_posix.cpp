// The launcher on POSIX systems: posix_spawn with an argument vector, pipes
// opened close-on-exec (so one child never holds another's pipe), poll for
// the waits and waitpid with WNOHANG in short slices for the exit. The
// running program's own file is the system's to tell (program_path_*.cpp).
#include "quorlex/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <thread>

extern char** environ;

namespace quorlex {

using Clock = std::chrono::steady_clock;

struct ChildProcess::Impl {
  pid_t pid = -1;
  int fds[2] = {-1, -1};  // read ends of standard output and error
  bool ended = false;
  ChildExit exit;

  void Close(ChildStream stream) {
    int& fd = fds[int(stream)];
    if (fd >= 0) close(fd);
    fd = -1;
  }

  // Collects the child when it has ended; true once it has.
  bool Reap(int flags) {
    if (ended) return true;
    if (pid < 0) return false;
    int status = 0;
    pid_t got;
    while ((got = waitpid(pid, &status, flags)) < 0 && errno == EINTR) {
    }
    if (got == 0) return false;
    ended = true;
    if (got == pid) {
      exit.exited = WIFEXITED(status);
      exit.code = exit.exited ? WEXITSTATUS(status) : -1;
      exit.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    return true;
  }
};

namespace {

int Remaining(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : left > INT_MAX ? INT_MAX : int(left);
}

}  // namespace

ChildProcess::ChildProcess() : m_impl(std::make_unique<Impl>()) {}

ChildProcess::~ChildProcess() {
  m_impl->Close(ChildStream::kOut);
  m_impl->Close(ChildStream::kErr);
  if (m_impl->pid > 0 && !m_impl->ended) {
    kill(m_impl->pid, SIGKILL);
    m_impl->Reap(0);
  }
}

int ChildProcess::Start(const ChildCommand& command) {
  if (m_impl->pid > 0 || command.argv.empty()) return EINVAL;
  int pipes[2][2] = {{-1, -1}, {-1, -1}};
  const bool capture[2] = {command.captureOut, command.captureErr};
  auto closeAll = [&] {
    for (auto& p : pipes)
      for (int& fd : p)
        if (fd >= 0) close(fd), fd = -1;
  };
  for (int i = 0; i < 2; ++i) {
    if (capture[i] && pipe2(pipes[i], O_CLOEXEC) != 0) {
      const int error = errno;
      closeAll();
      return error;
    }
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  for (int i = 0; i < 2; ++i) {
    const int target = i == 0 ? STDOUT_FILENO : STDERR_FILENO;
    if (capture[i]) {
      posix_spawn_file_actions_adddup2(&actions, pipes[i][1], target);
    } else {
      posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_WRONLY, 0);
    }
  }
  // The child starts with default signal handling and nothing blocked,
  // whatever this process set up for itself (a SIGPIPE ignored, say).
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  for (const std::string& a : command.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int error = command.searchPath ? posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ)
                                    : posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  for (auto& p : pipes)
    if (p[1] >= 0) close(p[1]), p[1] = -1;
  if (error != 0) {
    closeAll();
    return error;
  }
  m_impl->pid = pid;
  m_impl->fds[0] = pipes[0][0];
  m_impl->fds[1] = pipes[1][0];
  return 0;
}

bool ChildProcess::Started() const { return m_impl->pid > 0; }

bool ChildProcess::IsOpen(ChildStream stream) const { return m_impl->fds[int(stream)] >= 0; }

void ChildProcess::Kill() {
  if (m_impl->pid > 0 && !m_impl->ended) kill(m_impl->pid, SIGKILL);
}

bool ChildProcess::WaitExit(std::chrono::milliseconds limit) {
  if (m_impl->pid < 0) return false;
  // waitpid has no time limit of its own: look in short slices.
  const auto deadline = Clock::now() + limit;
  for (;;) {
    if (m_impl->Reap(WNOHANG)) return true;
    const int left = Remaining(deadline);
    if (left == 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(left, 5)));
  }
}

const ChildExit& ChildProcess::Exit() const { return m_impl->exit; }

std::vector<ChildChunk> ReadAny(std::span<ChildProcess* const> children, std::chrono::milliseconds limit) {
  std::vector<pollfd> fds;
  std::vector<std::pair<ChildProcess*, ChildStream>> owners;
  for (ChildProcess* child : children) {
    for (ChildStream stream : {ChildStream::kOut, ChildStream::kErr}) {
      if (!child->IsOpen(stream)) continue;
      fds.push_back({child->m_impl->fds[int(stream)], POLLIN, 0});
      owners.push_back({child, stream});
    }
  }
  std::vector<ChildChunk> chunks;
  if (fds.empty()) return chunks;
  const auto deadline = Clock::now() + limit;
  for (;;) {
    const int rc = poll(fds.data(), fds.size(), Remaining(deadline));
    if (rc > 0) break;
    if (rc == 0 || errno != EINTR) return chunks;
  }
  for (size_t k = 0; k < fds.size(); ++k) {
    if (fds[k].revents == 0) continue;
    auto [child, stream] = owners[k];
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[k].fd, buffer, sizeof buffer)) < 0 && errno == EINTR) {
    }
    if (n > 0) {
      chunks.push_back({child, stream, std::string(buffer, size_t(n)), false});
    } else {
      child->m_impl->Close(stream);
      chunks.push_back({child, stream, {}, true});
    }
  }
  return chunks;
}

CapturedRun RunCaptured(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                        std::size_t maxBytes) {
  CapturedRun run;
  ChildProcess child;
  ChildCommand command;
  command.argv = argv;
  command.searchPath = true;
  command.captureErr = false;
  run.startError = child.Start(command);
  if (run.startError != 0) return run;
  const auto deadline = Clock::now() + limit;
  ChildProcess* const one[] = {&child};
  while (child.IsOpen(ChildStream::kOut) && Clock::now() < deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    for (ChildChunk& chunk : ReadAny(one, left)) {
      if (run.out.size() < maxBytes) run.out.append(chunk.bytes, 0, maxBytes - run.out.size());
    }
  }
  // The output may close long before the end: the same limit holds for it.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  if (!child.WaitExit(std::max(left, std::chrono::milliseconds(0)))) {
    run.timedOut = true;
    child.Kill();
    child.WaitExit(std::chrono::seconds(5));
    return run;
  }
  run.exit = child.Exit();
  return run;
}

}  // namespace quorlex
