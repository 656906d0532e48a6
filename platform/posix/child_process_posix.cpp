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

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <thread>

#include "quorlex/tr.h"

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

// Where a child finds the channel it was handed.
constexpr int kChildChannelFd = 3;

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
  // The channel's end goes to descriptor 3; dup2 onto itself would keep
  // close-on-exec set, so an end that is 3 already is moved first.
  int channel = int(command.channel);
  int moved = -1;
  if (channel == kChildChannelFd) {
    moved = fcntl(channel, F_DUPFD_CLOEXEC, 10);
    if (moved < 0) {
      const int error = errno;
      closeAll();
      return error;
    }
    channel = moved;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (channel >= 0) posix_spawn_file_actions_adddup2(&actions, channel, kChildChannelFd);
  for (int i = 0; i < 2; ++i) {
    const int target = i == 0 ? STDOUT_FILENO : STDERR_FILENO;
    if (capture[i]) {
      posix_spawn_file_actions_adddup2(&actions, pipes[i][1], target);
    } else {
      posix_spawn_file_actions_addopen(&actions, target, "/dev/null", O_WRONLY, 0);
    }
  }
  // The child starts with default signal handling and nothing blocked but
  // what it is told below, whatever this process set up for itself (a
  // SIGPIPE ignored, say).
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (command.detached) {
    // A group of its own, so that Ctrl-C on the terminal reaches this
    // process alone, which decides what the child does.
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setpgroup(&attr, 0);
    flags |= POSIX_SPAWN_SETPGROUP;
  }
  if (command.canGiveUp) {
    // SIGTERM held until the child listens for it (ListenForGiveUp): a
    // give-up sent as it starts waits for it instead of ending it.
    sigaddset(&none, SIGTERM);
  }
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, flags);

  std::vector<char*> argv;
  for (const std::string& a : command.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int error = command.searchPath ? posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ)
                                    : posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (moved >= 0) close(moved);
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

void ChildProcess::GiveUp() {
  if (m_impl->pid > 0 && !m_impl->ended) kill(m_impl->pid, SIGTERM);
}

std::intptr_t ChildChannelNumber(ByteChannel) { return kChildChannelFd; }

std::string AbnormalEnd(const ChildExit& exit) {
  if (exit.signal == 0) return {};
  return i18n::Fill(i18n::Tr("ChildProcess", "ended by signal %1"), {std::to_string(exit.signal)});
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

ChildWaitResult WaitAny(std::span<ChildProcess* const> children, std::span<const std::intptr_t> handles,
                        std::chrono::milliseconds limit) {
  std::vector<pollfd> fds;
  for (std::intptr_t handle : handles) fds.push_back({handle > 0 ? int(handle) : -1, POLLIN, 0});
  std::vector<std::pair<ChildProcess*, ChildStream>> owners;
  for (ChildProcess* child : children) {
    for (ChildStream stream : {ChildStream::kOut, ChildStream::kErr}) {
      if (!child->IsOpen(stream)) continue;
      fds.push_back({child->m_impl->fds[int(stream)], POLLIN, 0});
      owners.push_back({child, stream});
    }
  }
  ChildWaitResult result;
  result.ready.assign(handles.size(), false);
  if (owners.empty() && std::none_of(fds.begin(), fds.end(), [](const pollfd& p) { return p.fd >= 0; }))
    return result;
  const auto deadline = Clock::now() + limit;
  for (;;) {
    const int rc = poll(fds.data(), fds.size(), Remaining(deadline));
    if (rc > 0) break;
    if (rc == 0) return result;
    if (errno != EINTR) {
      result.error = std::strerror(errno);
      return result;
    }
  }
  for (size_t k = 0; k < handles.size(); ++k) result.ready[k] = fds[k].revents != 0;
  for (size_t k = 0; k < owners.size(); ++k) {
    const pollfd& p = fds[handles.size() + k];
    if (p.revents == 0) continue;
    auto [child, stream] = owners[k];
    char buffer[4096];
    ssize_t n;
    while ((n = read(p.fd, buffer, sizeof buffer)) < 0 && errno == EINTR) {
    }
    if (n > 0) {
      result.chunks.push_back({child, stream, std::string(buffer, size_t(n)), false});
    } else {
      child->m_impl->Close(stream);
      result.chunks.push_back({child, stream, {}, true});
    }
  }
  return result;
}

std::vector<ChildChunk> ReadAny(std::span<ChildProcess* const> children, std::chrono::milliseconds limit) {
  return WaitAny(children, {}, limit).chunks;
}

}  // namespace quorlex
