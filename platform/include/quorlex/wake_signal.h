// A wake-up that an event loop waits on with everything else it waits on:
// raised by any thread, cleared by the loop when it takes what was
// waiting. Its WaitHandle() is what the system's wait takes: the read end
// of a pipe that is readable while raised (POSIX), or a manual-reset event
// that is set while raised (Windows).
#pragma once

#include <cstdint>

namespace quorlex {

class WakeSignal {
 public:
  WakeSignal();
  ~WakeSignal();
  WakeSignal(const WakeSignal&) = delete;
  WakeSignal& operator=(const WakeSignal&) = delete;

  // False when the system could not make one; it then never wakes a wait.
  bool Ok() const;
  void Raise();
  void Clear();
  std::intptr_t WaitHandle() const;

 private:
  std::intptr_t m_read = -1, m_write = -1;
};

}  // namespace quorlex
