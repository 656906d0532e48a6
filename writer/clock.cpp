// The real clock: steady_clock for time, sleep_for for pauses.
#include "quorlex/clock.h"

#include <chrono>
#include <thread>

namespace quorlex {
namespace {

class SteadyClock final : public IClock {
 public:
  uint64_t NowMs() override {
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count());
  }
  void SleepMs(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

}  // namespace

IClock& SystemClock() {
  static SteadyClock clock;
  return clock;
}

}  // namespace quorlex
