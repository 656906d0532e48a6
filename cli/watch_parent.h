// The parent side of watch: the options of a session, what it knows of
// each writer and of each running attempt, and the session itself, which
// follows the writers' arrivals and removals, starts and follows one child
// per attempt, records each attempt and keeps the terminal up to date.
//
// watch_loop.cpp: the event loop, arrivals and removals; watch_child.cpp:
// starting an attempt's process and reading its progress; watch_record.cpp:
// an attempt's end, its CSV row, JSON event and table line.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "quorlex/simulated_writer.h"
#include "watch_log.h"
#include "watch_sources.h"

namespace quorlex::watcher {

using json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// The descriptor on which an attempt's process reaches the simulated bus.
constexpr int kChildSimFd = 3;

struct WatchOptions {
  int series = 0;
  std::string seriesName;
  int jobs = 0;   // 0: no limit
  int count = 0;  // 0: until interrupted
  std::string log;
  bool json = false;
  std::optional<std::string> simulate;
  std::string firmwareDir;
};

// Prints a usage error; returns the usage exit status.
int Usage(const std::string& message);
// Seconds since the epoch, for the record's times.
double WallNow();

struct WriterState {
  // A writer gets an attempt when it arrives (present turns true), never
  // again while it stays plugged in.
  bool present = false;
  bool running = false;
  bool queued = false;
  bool backAgain = false;  // removed and plugged back during its attempt
  WriterPlace place;
};

struct Attempt {
  std::string path;
  WriterPlace place;
  pid_t pid = -1;
  int out = -1, err = -1;
  std::string outText, errPending, lastErrLine;
  int percent = 0;
  int lastDecile = 0;
  double startWall = 0;
  Clock::time_point start;
  bool removed = false;  // pulled out while it ran
  bool termSent = false;
  std::thread server;
};

class Watch {
 public:
  explicit Watch(const WatchOptions& options) : m_options(options) {}
  int Run();

 private:
  bool Spawn(Attempt& a);
  void Start(const std::string& path);
  void Finish(Attempt& a, int status);
  void OnEvents(const std::vector<WriterEvent>& events);
  void Arrived(const std::string& path);
  void TakeErrLines(Attempt& a);
  void Emit(const json& event);
  void PrintLine(const std::string& line);
  void DrawStatus();

  const WatchOptions& m_options;
  std::string m_self;
  std::shared_ptr<SimulatedWriter> m_sim;
  std::unique_ptr<IWriterSource> m_source;
  AttemptLog m_log;
  bool m_logging = false;
  bool m_live = false;  // a terminal with a status line
  std::map<std::string, WriterState> m_writers;
  std::deque<std::string> m_queue;
  std::list<Attempt> m_running;
  int m_started = 0, m_ended = 0, m_failed = 0;
  int m_interrupts = 0;
  bool m_logFailed = false;
};

}  // namespace quorlex::watcher
