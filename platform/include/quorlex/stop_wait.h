// Waits that a stop token ends: a pause, a sleep until the stop, and a wait
// on a condition variable for a condition, with an optional deadline.
//
// They look at the token themselves, in slices of kStopSlice, and register
// no std::stop_callback (which condition_variable_any's waits with a token
// do). The C++ runtime of the MinGW build can lose the wake-up that a
// stop_callback's destructor waits for when another thread is running the
// callback at that moment, that is, when the stop comes just as the wait
// ends; the waiting thread then sleeps for good, and a stop meant to end the
// wait never lets its thread go. A raised stop ends these waits within one
// slice (kStopSlice unless the caller gives another).
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>

namespace quorlex {

// The longest a raised stop goes unseen by a wait.
inline constexpr std::chrono::milliseconds kStopSlice{20};

enum class WaitEnd {
  kDone,      // the condition holds
  kStopped,   // the token was raised first
  kTimedOut,  // the deadline passed first
};

// Waits on `wake` (with `lock` held) until `done()` holds, the token is
// raised or `deadline` passes (time_point::max(): no deadline). `done` is
// looked at first and after every wake-up, under the lock; a condition that
// holds wins over a stop raised at the same time.
template <typename Predicate>
WaitEnd WaitUnlessStopped(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, std::stop_token stop,
                          std::chrono::steady_clock::time_point deadline, Predicate done,
                          std::chrono::steady_clock::duration slice = kStopSlice) {
  for (;;) {
    if (done()) return WaitEnd::kDone;
    if (stop.stop_requested()) return WaitEnd::kStopped;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return WaitEnd::kTimedOut;
    // deadline - now cannot overflow: both lie after the clock's epoch.
    wake.wait_until(lock, deadline - now > slice ? now + slice : deadline);
  }
}

// Sleeps for `pause`, or until the token is raised. True when the whole
// pause was slept, false when the stop ended it.
inline bool SleepUnlessStopped(std::stop_token stop, std::chrono::steady_clock::duration pause,
                               std::chrono::steady_clock::duration slice = kStopSlice) {
  const auto end = std::chrono::steady_clock::now() + pause;
  for (;;) {
    if (stop.stop_requested()) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now >= end) return true;
    std::this_thread::sleep_for(std::min(end - now, slice));
  }
}

// Sleeps until the token is raised.
inline void SleepUntilStopped(std::stop_token stop, std::chrono::steady_clock::duration slice = kStopSlice) {
  while (!stop.stop_requested()) std::this_thread::sleep_for(slice);
}

}  // namespace quorlex
