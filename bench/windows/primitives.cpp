// The pieces one simulated exchange is made of, each timed alone, so that
// the Windows build under Wine can be set beside the Linux build primitive
// by primitive (bench/windows/run.sh prints both):
//   the clock read (steady_clock, the writer's millisecond clock),
//   a mutex taken and let go, a small vector made and freed, a condition
//   variable notified with nobody waiting, a thread woken through a condition variable and back,
//   and how long a 1 ms sleep and a 1 ms timed wait really last.
//
//   bench_primitives [--quick]
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "quorlex/clock.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <time.h>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Nanoseconds per call of body, the median of 7 rounds of count calls.
template <typename F>
double NanosPerCall(int count, F body) {
  std::vector<double> rounds;
  for (int r = 0; r < 7; ++r) {
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) body(i);
    rounds.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count() / count);
  }
  return Median(rounds);
}

// Sinks, so that the compiler keeps the timed calls.
volatile uint64_t g_sink;

void Print(const char* what, double value, const char* unit) { std::printf("%-44s %10.1f %s\n", what, value, unit); }

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  const int count = quick ? 20000 : 200000;
  const int sleeps = quick ? 20 : 100;

  Print("steady_clock::now()", NanosPerCall(count, [](int) { g_sink = uint64_t(Clock::now().time_since_epoch().count()); }),
        "ns");
  quorlex::IClock& clock = quorlex::SystemClock();
  Print("writer clock NowMs()", NanosPerCall(count, [&](int) { g_sink = clock.NowMs(); }), "ns");

  Print("clock_gettime(CLOCK_MONOTONIC)", NanosPerCall(count, [](int) {
          timespec t;
          clock_gettime(CLOCK_MONOTONIC, &t);
          g_sink = uint64_t(t.tv_nsec);
        }),
        "ns");
#ifdef _WIN32
  Print("QueryPerformanceCounter", NanosPerCall(count, [](int) {
          LARGE_INTEGER t;
          QueryPerformanceCounter(&t);
          g_sink = uint64_t(t.QuadPart);
        }),
        "ns");
  Print("QueryPerformanceFrequency", NanosPerCall(count, [](int) {
          LARGE_INTEGER t;
          QueryPerformanceFrequency(&t);
          g_sink = uint64_t(t.QuadPart);
        }),
        "ns");
  Print("GetTickCount64", NanosPerCall(count, [](int) { g_sink = GetTickCount64(); }), "ns");
#endif

  std::mutex mutex;
  Print("mutex lock + unlock", NanosPerCall(count, [&](int) {
          std::lock_guard<std::mutex> lock(mutex);
          g_sink = 1;
        }),
        "ns");

  // A simulated answer is a small vector made and freed once an exchange.
  Print("65-byte vector made and freed", NanosPerCall(count, [](int i) {
          std::vector<uint8_t> bytes(65, uint8_t(i));
          g_sink = bytes[64];
        }),
        "ns");

  std::condition_variable idle;
  Print("notify_all with nobody waiting", NanosPerCall(count, [&](int) { idle.notify_all(); }), "ns");

  // One round trip: this thread hands a number to another and waits for it
  // to hand it back, both through one condition variable.
  {
    std::condition_variable turn;
    int value = 0;
    bool stop = false;
    std::thread other([&] {
      std::unique_lock<std::mutex> lock(mutex);
      for (;;) {
        turn.wait(lock, [&] { return stop || value % 2 == 1; });
        if (stop) return;
        ++value;
        turn.notify_all();
      }
    });
    // Few trips: under Wine each one takes about a millisecond.
    const int trips = quick ? 100 : 500;
    const double ns = NanosPerCall(trips, [&](int) {
      std::unique_lock<std::mutex> lock(mutex);
      ++value;
      turn.notify_all();
      turn.wait(lock, [&] { return value % 2 == 0; });
    });
    {
      std::lock_guard<std::mutex> lock(mutex);
      stop = true;
    }
    turn.notify_all();
    other.join();
    Print("thread woken and back (condition variable)", ns / 1000, "us");
  }

  std::vector<double> slept, waited, slept10, waited10;
  for (int i = 0; i < sleeps; ++i) {
    auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    slept.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    start = Clock::now();
    {
      std::unique_lock<std::mutex> lock(mutex);
      idle.wait_until(lock, start + std::chrono::milliseconds(1));
    }
    waited.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  for (int i = 0; i < sleeps / 4; ++i) {
    const auto start = Clock::now();
    clock.SleepMs(10);
    slept10.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    // The simulated writer's read slice waits like this.
    const auto waitStart = Clock::now();
    {
      std::unique_lock<std::mutex> lock(mutex);
      idle.wait_until(lock, waitStart + std::chrono::milliseconds(10));
    }
    waited10.push_back(std::chrono::duration<double, std::milli>(Clock::now() - waitStart).count());
  }
  Print("sleep_for(1 ms) lasts", Median(slept), "ms");
  Print("wait_until(now + 1 ms) lasts", Median(waited), "ms");
  Print("writer clock SleepMs(10) lasts", Median(slept10), "ms");
  Print("wait_until(now + 10 ms) lasts", Median(waited10), "ms");
  return 0;
}
