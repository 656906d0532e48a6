// Ctrl-C on POSIX systems: SIGINT and SIGTERM write a byte to a
// non-blocking pipe (the one thing a handler may safely do), which the
// event loop polls; a child ignores SIGINT and takes SIGTERM as its
// parent's request to give up, from the moment it listens for it (until
// then its launcher holds SIGTERM back for it).
#include "quorlex/interrupts.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quorlex {
namespace {

int g_signalPipe[2] = {-1, -1};
std::atomic<bool>* g_giveUp = nullptr;

void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (write(g_signalPipe[1], &byte, 1) < 0) {
  }
  errno = saved;
}

void OnTerm(int) {
  if (g_giveUp != nullptr) *g_giveUp = true;
}

}  // namespace

bool CatchInterrupts(std::string* error) {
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

std::intptr_t InterruptWaitHandle() { return g_signalPipe[0]; }

int TakeInterrupts() {
  char buffer[16];
  ssize_t n;
  int times = 0;
  while ((n = read(g_signalPipe[0], buffer, sizeof buffer)) > 0) times += int(n);
  return times;
}

void ReleaseInterrupts() {}

void ListenForGiveUp(std::atomic<bool>* giveUp) {
  g_giveUp = giveUp;
  signal(SIGINT, SIG_IGN);
  struct sigaction term = {};
  term.sa_handler = OnTerm;
  sigaction(SIGTERM, &term, nullptr);
  // A child that can be given up starts with SIGTERM held (its launcher
  // does that), so that one sent before this point is taken now.
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGTERM);
  pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}

}  // namespace quorlex
