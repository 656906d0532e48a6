// Raw round trips with the writer's boot loader through hidapi alone, the
// calls the link makes and nothing else: hid_write of one 65-byte report
// (report id 0 and the packet), then hid_read_timeout of the answer. The
// Linux bus benchmark and the Windows program of the guest benchmark
// (bench/windows/hid_round_trips.cpp) both run them from here, so the two
// systems time the same sequence of calls.
//
// Each round trip is timed on its own, and so are its two halves (the
// write call, and the read that waits for the answer), so the spread
// (median, 90th percentile, largest, and the mean) shows where the time
// goes. The read is one call that waits (kOneRead), or the link's way of
// waiting done with the same calls (kLikeTheLink: a look that does not
// wait, then reads of one 10 ms slice each, with the clock read where the
// link reads it), so that what the link's reads add can be told apart.
#pragma once

#include <hidapi/hidapi.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "quorlex/isp.h"

namespace quorlex::bench {

// Median, 90th percentile, largest value and mean of a set of figures.
struct Spread {
  double median = 0, p90 = 0, max = 0, mean = 0;
};

inline Spread SpreadOf(std::vector<double> values) {
  Spread s;
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  s.median = values[values.size() / 2];
  s.p90 = values[std::min(values.size() - 1, values.size() * 9 / 10)];
  s.max = values.back();
  double sum = 0;
  for (double v : values) sum += v;
  s.mean = sum / double(values.size());
  return s;
}

// Microseconds of every timed round trip, and of its write and read calls.
struct RoundTripTimes {
  std::vector<double> total, write, read;
  // Read like the link: how long the first look took (with the clock read
  // after it when it found nothing), and how often it found the answer.
  std::vector<double> look;
  size_t lookFound = 0;
};

enum class ReadStyle { kOneRead, kLikeTheLink };

// Reads the answer the way STYLE says; what hid_read_timeout gave last.
// The look's time goes into `times` when given.
inline int ReadAnswer(hid_device* device, uint8_t* in, size_t size, ReadStyle style, RoundTripTimes* times) {
  // Within the link's own limit for an answer: a round trip fails only
  // where the link too would have given up.
  if (style == ReadStyle::kOneRead) return hid_read_timeout(device, in, size, REPLY_TIMEOUT_MS);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point before = Clock::now();
  int got = hid_read_timeout(device, in, size, 0);
  // The link's start time, read when the look finds nothing.
  const Clock::time_point after = got == 0 ? Clock::now() : Clock::time_point();
  if (times) {
    times->look.push_back(std::chrono::duration<double, std::micro>((got == 0 ? after : Clock::now()) - before).count());
    if (got != 0) ++times->lookFound;
  }
  volatile int64_t now = 0;
  for (int slice = 0; got == 0 && slice < REPLY_TIMEOUT_MS / 10; ++slice) {
    now = Clock::now().time_since_epoch().count();  // the link's slice start
    got = hid_read_timeout(device, in, size, 10);
  }
  (void)now;
  return got;
}

// One round trip: the packet goes out, its answer comes back. A sync
// carries its own number as its parameter, as the boot loader demands.
// The answer must carry the number after the packet's. On failure `why`
// says which call failed, with what, and after how long.
inline bool RoundTrip(hid_device* device, uint32_t command, uint32_t number, RoundTripTimes* times,
                      ReadStyle style = ReadStyle::kOneRead, std::string* why = nullptr) {
  using Clock = std::chrono::steady_clock;
  auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  auto failed = [&](const std::string& what, Clock::time_point since) {
    if (why) {
      char text[64];
      std::snprintf(text, sizeof text, " after %.0f us", micros(Clock::now() - since));
      const wchar_t* error = hid_error(device);
      std::string said;
      for (const wchar_t* c = error; c && *c; ++c) said += *c < 128 ? char(*c) : '?';
      *why = what + text + (said.empty() ? "" : " (" + said + ")");
    }
    return false;
  };
  uint8_t out[REPORT_SIZE] = {};
  WriteLe32(out + 1, command);
  WriteLe32(out + 5, number);
  if (command == CMD_SYNC_PACKNO) WriteLe32(out + 9, number);
  const Clock::time_point start = Clock::now();
  const int wrote = hid_write(device, out, sizeof out);
  if (wrote != int(sizeof out)) return failed("hid_write gave " + std::to_string(wrote), start);
  const Clock::time_point written = Clock::now();
  uint8_t in[PACKET_SIZE];
  const int got = ReadAnswer(device, in, sizeof in, style, times);
  const Clock::time_point answered = Clock::now();
  if (got != int(PACKET_SIZE)) return failed("the read gave " + std::to_string(got), written);
  if (ReadLe32(in + 4) != number + 1)
    return failed("the answer carries number " + std::to_string(ReadLe32(in + 4)), written);
  if (times) {
    times->write.push_back(micros(written - start));
    times->read.push_back(micros(answered - written));
    times->total.push_back(micros(answered - start));
  }
  return true;
}

// COUNT timed round trips on the writer (opened here), after a sync and
// twenty untimed ones. The timed ones follow a sync of their own, so that
// whoever watches the answers can tell them from the warm-up: their
// numbers run 2, 4, 6, ... from that sync on. False with a reason in
// `error` when the writer cannot be opened or a round trip fails.
inline bool RunRoundTrips(int count, RoundTripTimes* times, std::string* error,
                          ReadStyle style = ReadStyle::kOneRead) {
  hid_device* device = hid_open(WRITER_VID, WRITER_PID, nullptr);
  if (device == nullptr) {
    *error = "cannot open the writer through hidapi";
    return false;
  }
  uint32_t number = 1;
  std::string why;
  bool ok = RoundTrip(device, CMD_SYNC_PACKNO, number, nullptr, style, &why);
  for (int i = 0; ok && i < 20; ++i) ok = RoundTrip(device, CMD_GET_FWVER, number += 2, nullptr, style, &why);
  number = 1;
  ok = ok && RoundTrip(device, CMD_SYNC_PACKNO, number, nullptr, style, &why);
  for (int i = 0; ok && i < count; ++i) ok = RoundTrip(device, CMD_GET_FWVER, number += 2, times, style, &why);
  hid_close(device);
  if (!ok) *error = "a raw round trip failed (packet " + std::to_string(number) + "): " + why;
  return ok;
}

// "NAME: median M us, p90 P us, max X us, mean A us" on one line.
inline void PrintSpread(const char* name, const Spread& s) {
  std::printf("%s: median %.1f us, p90 %.1f us, max %.1f us, mean %.1f us\n", name, s.median, s.p90, s.max,
              s.mean);
}

// The raw programs' figures: the round trip, its write and its read.
inline void PrintRoundTrips(int count, ReadStyle style, const RoundTripTimes& times) {
  std::printf("%d raw round trips, %s\n", count,
              style == ReadStyle::kOneRead ? "one read that waits" : "read like the link (look, 10 ms slices)");
  PrintSpread("round trip", SpreadOf(times.total));
  PrintSpread("  hid_write", SpreadOf(times.write));
  PrintSpread("  hid_read_timeout", SpreadOf(times.read));
  if (!times.look.empty()) {
    PrintSpread("  the look (and a clock read)", SpreadOf(times.look));
    std::printf("  the look found the answer: %zu of %zu\n", times.lookFound, times.look.size());
  }
}

// The read style a raw program's last argument asks for: "--like-the-link"
// or nothing.
inline ReadStyle ReadStyleOf(const char* argument) {
  return argument && std::string(argument) == "--like-the-link" ? ReadStyle::kLikeTheLink : ReadStyle::kOneRead;
}

}  // namespace quorlex::bench
