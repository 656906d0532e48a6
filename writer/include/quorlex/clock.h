// Millisecond clock and pause, injectable so that 5 s and 20 s waits can be
// tested without waiting for them.
#pragma once

#include <cstdint>

namespace quorlex {

class IClock {
 public:
  virtual ~IClock() = default;
  virtual uint64_t NowMs() = 0;
  virtual void SleepMs(int ms) = 0;
};

// steady_clock and sleep_for.
IClock& SystemClock();

}  // namespace quorlex
