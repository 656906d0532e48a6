// The wake-up of an event loop on POSIX systems: a non-blocking pipe, one
// byte written per raise; a full pipe already wakes the loop.
#include "quorlex/wake_signal.h"

#include <fcntl.h>
#include <unistd.h>

namespace quorlex {

WakeSignal::WakeSignal() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  m_read = fds[0];
  m_write = fds[1];
}

WakeSignal::~WakeSignal() {
  if (m_read >= 0) close(int(m_read));
  if (m_write >= 0) close(int(m_write));
}

bool WakeSignal::Ok() const { return m_read >= 0; }

void WakeSignal::Raise() {
  if (m_write < 0) return;
  const char byte = 1;
  if (write(int(m_write), &byte, 1) < 0) {
    // The pipe is full: the loop has wake-ups waiting anyway.
  }
}

void WakeSignal::Clear() {
  if (m_read < 0) return;
  char buffer[256];
  while (read(int(m_read), buffer, sizeof buffer) > 0) {
  }
}

std::intptr_t WakeSignal::WaitHandle() const { return m_read; }

}  // namespace quorlex
