// The Windows side of the guest benchmark (bench/windows/guest-run.sh):
// raw round trips with the emulated writer's boot loader through Wine's
// HID bus, hidapi's calls alone (bench/common/raw_round_trips.h), each
// timed with its write and its read apart. Prints the spread of each.
// With --like-the-link the answer is awaited as the link awaits it.
//
//   bench_hid_round_trips [COUNT [--like-the-link]]      (default 1000)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "raw_round_trips.h"

int main(int argc, char** argv) {
  using namespace quorlex::bench;
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  if (hid_init() != 0) {
    std::fprintf(stderr, "hid_init failed\n");
    return 1;
  }
  const ReadStyle style = ReadStyleOf(argc > 2 ? argv[2] : nullptr);
  RoundTripTimes times;
  std::string error;
  const bool ok = RunRoundTrips(count, &times, &error, style);
  hid_exit();
  if (!ok) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  PrintRoundTrips(count, style, times);
  return 0;
}
