// Benchmark of a production line: N simulated writers, each answering every
// packet after 1 ms, plugged in at once, re-flashed by one
// `quorlex-cli watch --count N` session. Prints, for N = 1, 2, 4 and 8, the
// session's wall time (start of the program to its end, median of the runs)
// and its ratio to one writer's transform (the attempt time of the
// one-writer session). The goal: 4 writers take at most 1.2 times one
// writer's transform, so that the host never limits a line of writers.
//
//   bench_watch [--runs R] [--program PATH] [--quick]
// --quick: one run of 1 and 2 writers, to see that it still works.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Session {
  double wall = 0;                // seconds, start to exit
  std::vector<double> attempts;   // each attempt's seconds
  int failed = 0;
};

Session RunSession(const std::string& program, int writers, const fs::path& dir) {
  const fs::path out = dir / "out.jsonl";
  const std::string count = std::to_string(writers);
  std::fflush(stdout);  // or the child repeats what is still buffered
  const auto start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    if (!std::freopen(out.c_str(), "w", stdout)) _exit(126);
    execl(program.c_str(), program.c_str(), "watch", "--series", "ZK34A", "--count", count.c_str(), "--json",
          ("--simulate=count=" + count + ",delay=1").c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Session s;
  s.wall = std::chrono::duration<double>(Clock::now() - start).count();
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_object() || event.value("event", "") != "end") continue;
    s.attempts.push_back(event.value("seconds", 0.0));
    if (event.value("result", "") != "success") ++s.failed;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++s.failed;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  bool quick = false;
  std::string program = QUORLEX_CLI;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--quick") {
      quick = true;
      runs = 1;
    } else if (arg == "--program" && i + 1 < argc) {
      program = argv[++i];
    } else {
      std::fprintf(stderr, "usage: bench_watch [--runs R] [--program PATH] [--quick]\n");
      return 2;
    }
  }
  const fs::path dir = fs::temp_directory_path() / ("quorlex-bench-watch-" + std::to_string(getpid()));
  fs::create_directories(dir / "data");

  std::printf("watch session, simulated writers answering after 1 ms, all plugged in at once (%d runs each)\n",
              runs);
  std::printf("%8s  %12s  %14s  %18s\n", "writers", "session (s)", "attempt (s)", "session / 1 transform");
  double single = 0;
  bool ok = true;
  double ratioFour = 0;
  const std::vector<int> sizes = quick ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 4, 8};
  for (int writers : sizes) {
    std::vector<double> walls, attempts;
    for (int r = 0; r < runs; ++r) {
      Session s = RunSession(program, writers, dir);
      if (s.failed > 0 || int(s.attempts.size()) != writers) {
        std::fprintf(stderr, "a session of %d writers failed\n", writers);
        ok = false;
      }
      walls.push_back(s.wall);
      attempts.push_back(Median(s.attempts));
    }
    if (writers == 1) single = Median(attempts);
    const double ratio = single > 0 ? Median(walls) / single : 0;
    if (writers == 4) ratioFour = ratio;
    std::printf("%8d  %12.3f  %14.3f  %18.2f\n", writers, Median(walls), Median(attempts), ratio);
  }
  if (!quick)
    std::printf("4 writers: %.2f x one writer's transform (goal at most 1.20): %s\n", ratioFour,
                ratioFour <= 1.2 ? "met" : "not met");
  fs::remove_all(dir);
  return ok ? 0 : 1;
}
