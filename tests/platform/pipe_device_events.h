// A device event source of the tests' own, for the tests of what follows
// device events (the window's monitor) on a POSIX system: a pipe wakes the
// event loop, and the notifications raised are then handed over. It keeps
// the contract of device_events.h as the system's sources do (the contract
// test, device_events_test.cpp, runs against it on Linux), except that it
// hands on whatever it is given.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <deque>
#include <mutex>
#include <vector>

#include "quorlex/device_events.h"

namespace quorlex_test {

class PipeEvents final : public quorlex::IDeviceEvents {
 public:
  PipeEvents() {
    if (pipe2(m_fds, O_CLOEXEC | O_NONBLOCK) != 0) m_fds[0] = m_fds[1] = -1;
  }
  ~PipeEvents() override {
    for (int fd : m_fds)
      if (fd >= 0) close(fd);
  }
  bool IsWatching() const override { return m_fds[0] >= 0; }
  std::intptr_t WaitHandle() const override { return m_fds[0]; }
  std::vector<quorlex::DeviceNotification> TakePending() override {
    std::lock_guard lock(m_lock);
    char drain[64];
    while (read(m_fds[0], drain, sizeof drain) > 0) {
    }
    std::vector<quorlex::DeviceNotification> pending(m_queue.begin(), m_queue.end());
    m_queue.clear();
    return pending;
  }
  std::vector<quorlex::DeviceNotification> Wait(std::chrono::milliseconds limit) override {
    pollfd p{m_fds[0], POLLIN, 0};
    const long long ms = std::clamp<long long>(limit.count(), 0, INT_MAX);
    if (poll(&p, 1, int(ms)) <= 0) return {};
    return TakePending();
  }

  // Queues the notifications and wakes the reader once. False when the
  // wake-up could not be written.
  bool Raise(const std::vector<quorlex::DeviceNotification>& notifications) {
    std::lock_guard lock(m_lock);
    m_queue.insert(m_queue.end(), notifications.begin(), notifications.end());
    return write(m_fds[1], "!", 1) == 1;
  }

 private:
  int m_fds[2] = {-1, -1};
  std::mutex m_lock;
  std::deque<quorlex::DeviceNotification> m_queue;
};

}  // namespace quorlex_test
