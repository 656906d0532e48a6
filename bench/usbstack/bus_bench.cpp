// The bus benchmark, run inside the test guest against the emulated USB
// writer (bench/usbstack/run.sh starts it there): raw hidapi round trips
// (one 65-byte write, one 64-byte read) beside a whole ZK37E transform
// through the writer core and its hidapi backend, time per exchange for
// both and their ratio. Each is measured ROUNDS times; the medians count.
// The transform sends the image of FIRMWARE_DIR/zk37e.bin (the benchmark's
// own, bench/usbstack/bench_image.py), as quorlex-cli --firmware-dir does.
//
//   quorlex_bus_bench FIRMWARE_DIR [ROUNDS]   (default 3; run.sh asks for 7)
//
// Two more modes serve the guest benchmark of the Windows build
// (bench/windows/guest-run.sh), which sets the same figures of Linux and
// of Wine side by side in one guest:
//   quorlex_bus_bench --raw COUNT [--like-the-link]
//                                    COUNT raw round trips, each timed:
//                                    median, p90, max and mean, also of
//                                    the write and the read apart; the
//                                    answer awaited in one read, or as
//                                    the link awaits it
//   quorlex_bus_bench --watch NODE   reads every answer the writer sends
//                                    from its hidraw node (hidraw gives
//                                    each reader its own copy) until
//                                    SIGTERM or SIGINT, then prints the
//                                    spread of the time between answers
//                                    over the longest run of answers
//                                    numbered 2, 4, 6, ...: the pace of
//                                    whatever program talks to the writer,
//                                    seen from one place for all of them,
//                                    and how many exchanges took about
//                                    1, 2, 3, ... ms
#include <fcntl.h>
#include <hidapi/hidapi.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quorlex/firmware_dir.h"
#include "quorlex/hidapi_backend.h"
#include "quorlex/messages.h"
#include "quorlex/writer_core.h"
#include "answer_pace.h"
#include "quiet_port.h"
#include "raw_round_trips.h"

namespace {

using namespace quorlex;
using Clock = std::chrono::steady_clock;

constexpr int kRawRoundTrips = 1000;

double Median(std::vector<double> v) { return bench::SpreadOf(std::move(v)).median; }

// Microseconds per raw round trip, or a negative number on failure.
double RawMicros() {
  bench::RoundTripTimes times;
  std::string error;
  if (!bench::RunRoundTrips(kRawRoundTrips, &times, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return -1;
  }
  double sum = 0;
  for (double t : times.total) sum += t;
  return sum / double(times.total.size());
}

// Microseconds per exchange of a ZK37E download through the writer core.
double TransformMicros(const IResourceTable& images, int* exchangesOut) {
  auto port = std::make_shared<QuietPort>();
  CWriterCore::Options options;
  options.backend = std::make_shared<HidapiBackend>();
  options.window = port;
  options.resources = &images;
  auto core = std::make_shared<CWriterCore>(options);
  if (!core->FindWriterDevice() || !core->ConnectHandshake()) {
    std::fprintf(stderr, "no handshake with the writer: %s\n", port->last.c_str());
    return -1;
  }
  core->OnCbnSelchangeSeries();
  const uint32_t length = g_nImageLength.load();
  if (length == 0) {
    std::fprintf(stderr, "no ZK37E image was loaded\n");
    return -1;
  }
  const int exchanges = 2 + int((length - 48 + 55) / 56);  // header, continuations, checksum
  g_nPacketNo.store(1);
  core->SetCurrentCommand(CMD_UPDATE_APROM);
  const Clock::time_point start = Clock::now();
  const int ok = core->DownloadImage();
  const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / exchanges;
  core->Disconnect();
  if (!ok) {
    std::fprintf(stderr, "download failed: %s\n", port->last.c_str());
    return -1;
  }
  *exchangesOut = exchanges;
  return micros;
}

int RawMode(int count, bench::ReadStyle style) {
  if (hid_init() != 0) return 1;
  bench::RoundTripTimes times;
  std::string error;
  const bool ok = bench::RunRoundTrips(count, &times, &error, style);
  hid_exit();
  if (!ok) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  bench::PrintRoundTrips(count, style, times);
  return 0;
}

volatile sig_atomic_t g_stop = 0;
void OnStop(int) { g_stop = 1; }

int WatchMode(const char* node) {
  // No SA_RESTART: the signal ends the blocking read.
  struct sigaction action {};
  action.sa_handler = OnStop;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  const int fd = open(node, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(stderr, "cannot open %s: %s\n", node, std::strerror(errno));
    return 1;
  }
  std::vector<bench::Answer> answers;
  answers.reserve(1 << 16);
  // Ready for the program to be watched only once the node is open.
  std::printf("watching %s\n", node);
  std::fflush(stdout);
  uint8_t report[PACKET_SIZE + 1];
  while (!g_stop) {
    const ssize_t n = read(fd, report, sizeof report);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::fprintf(stderr, "reading %s: %s\n", node, std::strerror(errno));
      break;
    }
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (n >= 8) answers.push_back({double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3, ReadLe32(report + 4)});
  }
  close(fd);
  const bench::Pace pace = bench::PaceOf(answers);
  std::printf("answers seen: %zu; exchanges timed: %zu\n", answers.size(), pace.gaps.size());
  if (pace.gaps.empty()) return 1;
  bench::PrintSpread("between answers", bench::SpreadOf(pace.gaps));
  // The bus carries one report each way per 1 ms frame (the endpoints'
  // interval), so exchanges gather at whole milliseconds: how many took
  // about 1, 2, 3, ... ms.
  std::map<long, size_t> frames;
  for (double gap : pace.gaps) ++frames[std::lround(gap / 1000)];
  std::printf("exchanges by milliseconds (rounded):");
  for (const auto& [ms, n] : frames) std::printf(" %ld:%zu", ms, n);
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--raw") == 0)
    return RawMode(std::max(1, std::atoi(argv[2])), bench::ReadStyleOf(argc > 3 ? argv[3] : nullptr));
  if (argc > 2 && std::strcmp(argv[1], "--watch") == 0) return WatchMode(argv[2]);
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: quorlex_bus_bench FIRMWARE_DIR [ROUNDS] | --raw COUNT [--like-the-link] | --watch NODE\n");
    return 2;
  }
  FirmwareDirectory images(argv[1]);
  std::string error;
  if (!images.Load(136, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  setenv("XDG_DATA_HOME", "/tmp/quorlex-bench-data", 0);
  if (hid_init() != 0) return 1;
  std::vector<double> raw, transform;
  int exchanges = 0;
  for (int r = 0; r < rounds; ++r) {
    const double rawMicros = RawMicros();
    const double transformMicros = TransformMicros(images, &exchanges);
    if (rawMicros < 0 || transformMicros < 0) return 1;
    std::printf("round %d: raw round trip %.1f us, transform %.1f us per exchange (%d exchanges)\n", r + 1,
                rawMicros, transformMicros, exchanges);
    raw.push_back(rawMicros);
    transform.push_back(transformMicros);
  }
  const double rawMedian = Median(raw), transformMedian = Median(transform);
  std::printf("raw hidapi round trip (%d a round): %.1f us\n", kRawRoundTrips, rawMedian);
  std::printf("ZK37E transform (%d exchanges): %.1f us per exchange, %.1f ms in all\n", exchanges, transformMedian,
              transformMedian * exchanges / 1000);
  std::printf("ratio transform / raw: %.3f (goal: within 1.05)\n", transformMedian / rawMedian);
  hid_exit();
  return 0;
}
