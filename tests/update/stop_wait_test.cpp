// The waits a stop token ends (the scan loop's pauses, a page fetch's wait
// for WinINet): a stop raised from another thread ends each of them, also
// when it comes just as the wait begins or ends, round after round; and
// each wait still ends by itself at its deadline or its condition.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

#include "quorlex/stop_wait.h"

namespace quorlex {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// One kind of wait with a long limit (minutes), which only a stop can end
// in time. The tests look at the token every millisecond, so that a round
// costs little; the slice only sets how soon a stop is seen.
constexpr auto kTestSlice = 1ms;

struct StoppedWaitCase {
  const char* name;
  std::function<void(std::stop_token)> wait;
};

std::ostream& operator<<(std::ostream& os, const StoppedWaitCase& c) { return os << c.name; }

// A condition that nobody makes true unless a test does.
struct Condition {
  std::mutex mutex;
  std::condition_variable wake;
};

const StoppedWaitCase kStoppedWaits[] = {
    {"pause", [](std::stop_token stop) { EXPECT_FALSE(SleepUnlessStopped(stop, 5min, kTestSlice)); }},
    {"sleep_until_stopped", [](std::stop_token stop) { SleepUntilStopped(stop, kTestSlice); }},
    {"condition_with_deadline",
     [](std::stop_token stop) {
       Condition never;
       std::unique_lock lock(never.mutex);
       EXPECT_EQ(WaitUnlessStopped(never.wake, lock, stop, Clock::now() + 5min, [] { return false; }, kTestSlice),
                 WaitEnd::kStopped);
     }},
    {"condition_without_deadline",
     [](std::stop_token stop) {
       Condition never;
       std::unique_lock lock(never.mutex);
       EXPECT_EQ(
           WaitUnlessStopped(never.wake, lock, stop, Clock::time_point::max(), [] { return false; }, kTestSlice),
           WaitEnd::kStopped);
     }},
};

// A thread that makes one wait per round, each with a token of its own,
// and tells when it has begun and ended.
class Waiter {
 public:
  explicit Waiter(std::function<void(std::stop_token)> wait)
      : wait_(std::move(wait)), thread_([this] { Run(); }) {}
  ~Waiter() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  // Starts round `round` (0, 1, ...) with `stop`, once the thread has taken it.
  void Begin(int round, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    token_ = std::move(stop);
    asked_ = round;
    changed_.notify_all();
    changed_.wait(lock, [&] { return begun_ == round; });
  }
  // True once round `round` has ended, within `limit`.
  bool Ended(int round, std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return ended_ == round; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return quit_ || asked_ > ended_; });
      if (quit_) return;
      const int round = asked_;
      const std::stop_token stop = token_;
      begun_ = round;
      changed_.notify_all();
      lock.unlock();
      wait_(stop);
      lock.lock();
      ended_ = round;
      changed_.notify_all();
    }
  }

  std::function<void(std::stop_token)> wait_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::stop_token token_;
  int asked_ = -1, begun_ = -1, ended_ = -1;
  bool quit_ = false;
  std::thread thread_;
};

class StoppedWait : public ::testing::TestWithParam<StoppedWaitCase> {};

// Round after round the stop comes as the wait begins (even rounds) or a
// moment into it (odd rounds), so that it meets the wait at every point of
// its start, and as it wakes. A stop that ended a wait just as the stopping
// thread ran its wake-up once left the waiting thread asleep for good
// under the Windows build. A wait still running 10 s after its stop cannot
// be joined: the program reports it and ends at once.
TEST_P(StoppedWait, EveryStopEndsItsWait) {
  const StoppedWaitCase& c = GetParam();
  constexpr int kRounds = 300;
  Waiter waiter(c.wait);
  for (int round = 0; round < kRounds; ++round) {
    std::stop_source stop;
    waiter.Begin(round, stop.get_token());
    if (round % 2 == 1) std::this_thread::sleep_for(1ms);
    stop.request_stop();
    if (!waiter.Ended(round, 10s)) {
      ADD_FAILURE() << c.name << ": round " << round << " of " << kRounds << " went on for 10 s after its stop";
      std::fflush(nullptr);
      std::_Exit(1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Waits, StoppedWait, ::testing::ValuesIn(kStoppedWaits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StopWaitUnstopped, PauseSleepsItsWholeLength) {
  std::stop_source stop;
  const auto start = Clock::now();
  EXPECT_TRUE(SleepUnlessStopped(stop.get_token(), 60ms));
  EXPECT_GE(Clock::now() - start, 60ms);
}

TEST(StopWaitUnstopped, ConditionEndsTheWaitAndWinsOverAStop) {
  Condition site;  // made true below
  bool done = false;
  std::stop_source stop;
  std::thread setter([&] {
    std::this_thread::sleep_for(30ms);
    std::lock_guard lock(site.mutex);
    done = true;
    site.wake.notify_all();
  });
  {
    std::unique_lock lock(site.mutex);
    EXPECT_EQ(WaitUnlessStopped(site.wake, lock, stop.get_token(), Clock::time_point::max(), [&] { return done; }),
              WaitEnd::kDone);
  }
  setter.join();
  // Already true: the wait ends as done even with its stop raised.
  stop.request_stop();
  std::unique_lock lock(site.mutex);
  EXPECT_EQ(WaitUnlessStopped(site.wake, lock, stop.get_token(), Clock::time_point::max(), [&] { return done; }),
            WaitEnd::kDone);
}

TEST(StopWaitUnstopped, DeadlineEndsTheWait) {
  Condition never;
  std::stop_source stop;
  std::unique_lock lock(never.mutex);
  const auto deadline = Clock::now() + 50ms;
  EXPECT_EQ(WaitUnlessStopped(never.wake, lock, stop.get_token(), deadline, [] { return false; }),
            WaitEnd::kTimedOut);
  EXPECT_GE(Clock::now(), deadline);
}

}  // namespace
}  // namespace quorlex
