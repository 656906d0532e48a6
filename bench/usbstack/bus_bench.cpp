// The bus benchmark, run inside the test guest against the emulated USB
// writer (bench/usbstack/run.sh starts it there): raw hidapi round trips
// (one 65-byte write, one 64-byte read) beside a whole ZK37E transform
// through the writer core and its hidapi backend, time per exchange for
// both and their ratio. Each is measured ROUNDS times; the medians count.
//
//   quorlex_bus_bench [ROUNDS]     (default 3; bench/usbstack/run.sh asks for 7)
#include <hidapi/hidapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "quorlex/hidapi_backend.h"
#include "quorlex/messages.h"
#include "quorlex/writer_core.h"
#include "quiet_port.h"

namespace {

using namespace quorlex;
using Clock = std::chrono::steady_clock;

constexpr int kRawRoundTrips = 1000;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One round trip: the packet goes out, its answer comes back. A sync
// carries its own number as its parameter, as the boot loader demands.
bool RoundTrip(hid_device* device, int command, uint32_t number) {
  uint8_t out[REPORT_SIZE] = {};
  WriteLe32(out + 1, uint32_t(command));
  WriteLe32(out + 5, number);
  if (command == CMD_SYNC_PACKNO) WriteLe32(out + 9, number);
  if (hid_write(device, out, sizeof out) != int(sizeof out)) return false;
  uint8_t in[PACKET_SIZE];
  return hid_read_timeout(device, in, sizeof in, 1000) == int(PACKET_SIZE) && ReadLe32(in + 4) == number + 1;
}

// Microseconds per raw round trip, or a negative number on failure.
double RawMicros() {
  hid_device* device = hid_open(WRITER_VID, WRITER_PID, nullptr);
  if (device == nullptr) {
    std::fprintf(stderr, "cannot open the writer through hidapi\n");
    return -1;
  }
  // A sync first, then version queries numbered on from it, as the tool
  // numbers its packets.
  uint32_t number = 1;
  bool ok = RoundTrip(device, CMD_SYNC_PACKNO, number);
  for (int i = 0; ok && i < 20; ++i) ok = RoundTrip(device, CMD_GET_FWVER, number += 2);  // warm-up
  const Clock::time_point start = Clock::now();
  for (int i = 0; ok && i < kRawRoundTrips; ++i) ok = RoundTrip(device, CMD_GET_FWVER, number += 2);
  const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kRawRoundTrips;
  hid_close(device);
  if (!ok) {
    std::fprintf(stderr, "a raw round trip failed\n");
    return -1;
  }
  return micros;
}

// Microseconds per exchange of a ZK37E download through the writer core.
double TransformMicros(int* exchangesOut) {
  auto port = std::make_shared<QuietPort>();
  CWriterCore::Options options;
  options.backend = std::make_shared<HidapiBackend>();
  options.window = port;
  // The writer is the guest's emulated one, a test bench: the built-in
  // stand-in may go down to it.
  options.allowStandInImages = true;
  auto core = std::make_shared<CWriterCore>(options);
  if (!core->FindWriterDevice() || !core->ConnectHandshake()) {
    std::fprintf(stderr, "no handshake with the writer: %s\n", port->last.c_str());
    return -1;
  }
  core->OnCbnSelchangeSeries();
  const uint32_t length = g_nImageLength.load();
  const int exchanges = 2 + int((length - 48 + 55) / 56);  // header, continuations, checksum
  g_nPacketNo.store(1);
  core->m_nCurrentCommand.store(CMD_UPDATE_APROM);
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

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  setenv("XDG_DATA_HOME", "/tmp/quorlex-bench-data", 0);
  if (hid_init() != 0) return 1;
  std::vector<double> raw, transform;
  int exchanges = 0;
  for (int r = 0; r < rounds; ++r) {
    const double rawMicros = RawMicros();
    const double transformMicros = TransformMicros(&exchanges);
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
