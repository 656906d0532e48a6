// Figures for the update scan.
//  - ScanPageText over pages up to 1 MiB: the scan must stay linear and take
//    well under 5 ms for 1 MiB.
//  - The scan loop against a site that refuses connections, for one minute
//    (QUORLEX_BENCH_SCAN_SECONDS changes that): requests made in all and
//    after the first five seconds (goal over the minute: under 30), and the
//    CPU time of the scanning thread.
// Run: build-upd/bench/update/quorlex_update_bench
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "quorlex/page_scan.h"
#include "quorlex/product_scan.h"

namespace {

// A page of `size` bytes full of near misses: encoded blanks, quotes and
// links under the same folder, with the wanted link at the very end.
std::string MakePage(size_t size) {
  const std::string filler =
      "\r\n<tr><td><a href=\"attachments/MSP/ZK31A%20Manual/ZK31A%20Manual%20V1.0.pdf\">Manual</a></td>"
      "<td>attachments/MSP/ZK31A_Note</td><td>%20%20\"quoted\"</td></tr>";
  const std::string link = "\r\n<a href=\"attachments/MSP/ZK31A%20IDE/ZK31A%20IDE%20V2.0.zip\">IDE</a>";
  std::string page;
  page.reserve(size);
  while (page.size() + filler.size() + link.size() < size) page += filler;
  page.append(size - page.size() - link.size(), ' ');
  page += link;
  return page;
}

void BM_ScanPageText(benchmark::State& state) {
  const std::string page = MakePage(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    auto result = quorlex::ScanPageText(page, "http://www.quorlex.example/", "attachments/MSP/ZK31A IDE");
    benchmark::DoNotOptimize(result);
    if (result.failure != quorlex::ScanFailure::kNone) state.SkipWithError("link not found");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScanPageText)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// A 127.0.0.1 port with nothing listening on it.
int RefusedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void BM_ScanLoopRefused(benchmark::State& state) {
  const char* env = std::getenv("QUORLEX_BENCH_SCAN_SECONDS");
  const double seconds = env != nullptr && std::atof(env) > 0 ? std::atof(env) : 60.0;
  const double warmUp = std::min(5.0, seconds / 2);
  for (auto _ : state) {
    quorlex::ScanContext context;
    context.baseUrl = "http://127.0.0.1:" + std::to_string(RefusedPort()) + "/";
    std::atomic<unsigned> requests{0};
    context.fetch.requestCounter = &requests;
    std::stop_source stop;
    context.stop = stop.get_token();
    std::atomic<double> cpuMs{0};
    const auto start = std::chrono::steady_clock::now();
    std::thread scanner([&] {
      quorlex::RunScanLoop(context, {});
      cpuMs = ThreadCpuMs();
    });
    std::this_thread::sleep_for(std::chrono::duration<double>(warmUp));
    const unsigned afterWarmUp = requests.load();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds - warmUp));
    const unsigned total = requests.load();
    stop.request_stop();
    scanner.join();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.counters["seconds"] = seconds;
    state.counters["requests"] = total;
    state.counters["requests_after_warm_up"] = total - afterWarmUp;
    state.counters["cpu_ms"] = cpuMs.load();
  }
}
BENCHMARK(BM_ScanLoopRefused)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
