// Benchmarks of the writer core against the simulated writer:
//  1. one exchange (fill, SendPacket, ReceiveReply) beside a raw loop that
//     writes and reads the same simulated device without the link's logic;
//  2. a whole transform of the 59,004-byte image, per exchange and against
//     the raw loop;
//  3. the CPU the worker uses while a reply is awaited and while it idles.
//
//   bench_writer [--quick]
//   bench_writer --exchanges N   only the exchange through the link, N times
//                                in one run (for a profiler)
#ifdef _WIN32
// The process's CPU time in seconds (bench/windows/process_cpu.cpp).
double ProcessCpuSeconds();
#else
#include <sys/resource.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "quorlex/messages.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/writer_core.h"
#include "quiet_port.h"

namespace {

using namespace quorlex;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double CpuSeconds() {
#ifdef _WIN32
  return ProcessCpuSeconds();
#else
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
#endif
}

// Microseconds per write+read pair on a raw simulated device.
double RawExchangeMicros(int count) {
  SimulatedWriter sim;
  auto device = sim.Open(SimulatedWriter::WriterPath(0), nullptr);
  uint8_t out[REPORT_SIZE] = {}, in[REPORT_SIZE + 1];
  std::vector<double> rounds;
  for (int r = 0; r < 7; ++r) {
    // The boot loader takes packets only in the numbering a sync sets.
    WriteLe32(out + 1, CMD_SYNC_PACKNO);
    WriteLe32(out + 5, 1);
    WriteLe32(out + 9, 1);
    device->Write(out, REPORT_SIZE, 1000);
    device->Read(in, sizeof in, 1000);
    WriteLe32(out + 9, 0);
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
      WriteLe32(out + 1, CMD_GET_FWVER);
      WriteLe32(out + 5, uint32_t(2 * i + 3));
      device->Write(out, REPORT_SIZE, 1000);
      device->Read(in, sizeof in, 10);
    }
    rounds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count);
  }
  return Median(rounds);
}

std::shared_ptr<CWriterCore> MakeCore(std::shared_ptr<IHidBackend> backend, std::shared_ptr<QuietPort> port) {
  CWriterCore::Options options;
  options.backend = std::move(backend);
  options.window = std::move(port);
  return std::make_shared<CWriterCore>(options);
}

// Microseconds per exchange through the link.
double LinkExchangeMicros(int count) {
  auto sim = std::make_shared<SimulatedWriter>();
  auto core = MakeCore(sim, std::make_shared<QuietPort>());
  core->FindWriterDevice();
  core->SetCurrentCommand(CMD_GET_FWVER);
  std::vector<double> rounds;
  for (int r = 0; r < 7; ++r) {
    g_nPacketNo.store(1);
    core->FillPacket(CMD_SYNC_PACKNO, 1);
    if (!core->SendPacket() || !core->ReceiveReply()) {
      std::fprintf(stderr, "sync failed\n");
      return -1;
    }
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
      core->FillPacket(CMD_GET_FWVER);
      if (!core->SendPacket() || !core->ReceiveReply()) {
        std::fprintf(stderr, "exchange failed\n");
        return -1;
      }
    }
    rounds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count);
  }
  return Median(rounds);
}

void Transform(double rawMicros) {
  auto sim = std::make_shared<SimulatedWriter>();
  auto port = std::make_shared<QuietPort>();
  auto core = MakeCore(sim, port);
  core->FindWriterDevice();
  if (!core->ConnectHandshake()) {
    std::fprintf(stderr, "handshake failed\n");
    return;
  }
  core->OnCbnSelchangeSeries();  // ZK37E, 59,004 bytes
  const uint32_t length = g_nImageLength.load();
  const int exchanges = 2 + int((length - 48 + 55) / 56);
  std::vector<double> rounds;
  for (int r = 0; r < 7; ++r) {
    g_nPacketNo.store(1);
    core->SetCurrentCommand(CMD_UPDATE_APROM);
    auto start = Clock::now();
    int ok = core->DownloadImage();
    rounds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (!ok) std::fprintf(stderr, "download failed: %s\n", port->last.c_str());
  }
  const double ms = Median(rounds);
  const double perExchange = ms * 1000 / exchanges;
  std::printf("transform of %u bytes: %d exchanges, %.2f ms total, %.2f us per exchange, %.2fx the raw loop (goal: within 1.5x)\n",
              length, exchanges, ms, perExchange, perExchange / rawMicros);
}

void WorkerCpu(int seconds) {
  // Awaiting a reply: the writer never answers the header of a download
  // (packet 3). The handshake's first sync goes unanswered too, so that its
  // packets carry even numbers and leave packet 3 to the download.
  SimOptions options;
  options.silent = {1, 3};
  auto sim = std::make_shared<SimulatedWriter>(options);
  auto port = std::make_shared<QuietPort>();
  auto core = MakeCore(sim, port);
  core->StartWorker();
  core->OnBnClickedConnect();
  core->WaitForCommandsEnded(1, 15000);
  core->OnCbnSelchangeSeries();

  const double idleStart = CpuSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double idle = CpuSeconds() - idleStart;

  core->OnBnClickedTransform();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const double waitStart = CpuSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const double waiting = CpuSeconds() - waitStart;
  core->OnDestroy();

  std::printf("worker CPU while idle for %d s: %.3f s (%.2f%% of one core)\n", seconds, idle, 100 * idle / seconds);
  std::printf("worker CPU while a reply is awaited for %d s: %.3f s (%.2f%% of one core) (goal: under 2%% each)\n",
              seconds, waiting, 100 * waiting / seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  if (argc > 2 && std::strcmp(argv[1], "--exchanges") == 0) {
    const int n = std::atoi(argv[2]);
    if (n < 1) {
      std::fprintf(stderr, "--exchanges wants a count of 1 or more\n");
      return 2;
    }
    std::printf("one exchange through the link: %.2f us\n", LinkExchangeMicros(n));
    return 0;
  }
#ifndef _WIN32
  setenv("XDG_DATA_HOME", "/tmp/quorlex-bench-data", 0);
#endif
  const int count = quick ? 2000 : 20000;
  const double raw = RawExchangeMicros(count);
  const double link = LinkExchangeMicros(count);
  std::printf("one exchange through the link: %.2f us; raw write+read loop: %.2f us; ratio %.2f (goal: under 20 us)\n",
              link, raw, link / raw);
  Transform(raw);
  WorkerCpu(quick ? 1 : 5);
  return 0;
}
