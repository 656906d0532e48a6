// Figures for the update scan.
//  - ScanPageText over pages up to 1 MiB: the scan must stay linear and take
//    well under 5 ms for 1 MiB.
//  - ScanPageText over 1 MiB pages built to be slow (many partial prefixes,
//    many "%20", many version markers, one long line, one letter repeated,
//    another letter repeated, the prefix's first two and last letters repeated),
//    each beside a plain page of the same size: "plain_us" is the plain
//    page's time, "vs_plain" the hostile page's time over it (goal: at most
//    2). Run just these with --benchmark_filter=Hostile.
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

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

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

constexpr size_t kHostileSize = 1 << 20;
constexpr const char* kBase = "http://www.quorlex.example/";
constexpr const char* kPrefix = "attachments/MSP/ZK31A IDE";
const std::string kLink = "\r\n<a href=\"attachments/MSP/ZK31A%20IDE/ZK31A%20IDE%20V2.0.zip\">IDE</a>";

// `piece` repeated up to `size` bytes, then `tail` (which it makes room for).
std::string Fill(const std::string& piece, const std::string& tail, size_t size = kHostileSize) {
  std::string page;
  page.reserve(size);
  while (page.size() + piece.size() + tail.size() <= size) page += piece;
  page.append(size - page.size() - tail.size(), ' ');
  return page + tail;
}

// An ordinary page: table rows of text, the wanted link at the very end.
std::string PlainPage() { return Fill("\r\n<tr><td>Release notes</td><td>2024-05-01</td><td>1.2 MB</td></tr>", kLink); }

enum class Hostile { kPartialPrefixes, kEncodedBlanks, kMarkers, kOneLongLine, kOneLetter, kOtherLetter, kFormEnds };

std::string HostilePage(Hostile kind) {
  switch (kind) {
    case Hostile::kPartialPrefixes:  // every piece stops one letter short
      return Fill("attachments/MSP/ZK31A ID", kLink);
    case Hostile::kEncodedBlanks:  // each one rewritten, and "attachments/MSP/ZK31A%20" never completed
      return Fill("%20%20%20attachments/MSP/ZK31A%20", kLink);
    case Hostile::kMarkers:  // version markers and extensions everywhere
      return Fill("_V V_v.zip.rar.ZIP\"", kLink);
    case Hostile::kOneLongLine:  // the prefix first, then one line with no quote: the address is the whole page
      return "\r\n" + std::string(kPrefix) + std::string(kHostileSize - 2 - std::string(kPrefix).size(), 'x');
    case Hostile::kOneLetter:  // the prefix's first letter, over and over
      return Fill("a", kLink);
    case Hostile::kOtherLetter:  // a letter the prefix lacks, over and over (memmem skips little here)
      return Fill("x", kLink);
    case Hostile::kFormEnds:  // the prefix's first two and last letters wherever its raw forms could stand
      return Fill("atatatatatatatatatatatatat" + std::string(26, 'E'), kLink);
  }
  return {};
}

// Median time of `runs` scans of `page`, in microseconds.
double ScanMicros(const std::string& page, int runs = 15) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    auto result = quorlex::ScanPageText(page, kBase, kPrefix);
    benchmark::DoNotOptimize(result);
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void BM_HostileScan(benchmark::State& state, Hostile kind) {
  const std::string page = HostilePage(kind);
  const std::string plain = PlainPage();
  for (auto _ : state) {
    auto result = quorlex::ScanPageText(page, kBase, kPrefix);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
  const double hostile = ScanMicros(page);
  const double reference = ScanMicros(plain);
  state.counters["bytes"] = static_cast<double>(page.size());
  state.counters["hostile_us"] = hostile;
  state.counters["plain_us"] = reference;
  state.counters["vs_plain"] = hostile / reference;
}
BENCHMARK_CAPTURE(BM_HostileScan, partial_prefixes, Hostile::kPartialPrefixes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HostileScan, encoded_blanks, Hostile::kEncodedBlanks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HostileScan, markers, Hostile::kMarkers)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HostileScan, one_long_line, Hostile::kOneLongLine)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HostileScan, one_letter, Hostile::kOneLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HostileScan, other_letter, Hostile::kOtherLetter)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_HostileScan, form_ends, Hostile::kFormEnds)->Unit(benchmark::kMicrosecond);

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
