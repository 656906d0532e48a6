// The parent side of watch: the options of a session, what it knows of
// each writer and of each running attempt, and the session itself, which
// follows the writers' arrivals and removals, starts and follows one child
// per attempt, records each attempt and keeps the terminal up to date.
//
// watch_loop.cpp: the session's course, arrivals and removals;
// watch_child.cpp: an attempt's progress from its error output;
// watch_record.cpp: an attempt's end, its CSV row, JSON event and table
// line; watch_wait.cpp: the one wait and the attempts' processes, over the
// platform's launcher and Ctrl-C.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "quorlex/child_process.h"
#include "quorlex/simulated_writer.h"
#include "watch_log.h"
#include "watch_sources.h"

namespace quorlex::watcher {

using json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// How often a writer is started again when its attempt's process never
// came up, before that counts as a failed attempt.
constexpr int kStillbornRetries = 2;

struct WatchOptions {
  int series = 0;
  std::string seriesName;
  int jobs = 0;   // 0: no limit
  int count = 0;  // 0: until interrupted
  std::string log;
  bool json = false;
  std::optional<std::string> simulate;
  std::string firmwareDir;
  bool allowStandIns = false;  // --allow-stand-in-images, for test benches
  // The session's image, checked once by this process; each attempt is
  // given the file and its SHA-256.
  std::string preparedImage, preparedSha256;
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
  int stillborn = 0;       // attempts whose process never came up
  WriterPlace place;
};

// How an attempt's process ended, as far as the record cares.
struct ChildEnd {
  int code = 0;         // the exit status when it ended by itself
  std::string abnormal; // else what ended it, in words
};

struct Attempt {
  std::string path;
  WriterPlace place;
  std::unique_ptr<ChildProcess> child;  // until it has been reaped
  std::string outText, errPending, lastErrLine;
  int percent = 0;
  int lastDecile = 0;
  double startWall = 0;
  Clock::time_point start;
  bool removed = false;  // pulled out while it ran
  bool termSent = false;
  bool cameUp = false;     // its process said it has started (Windows)
  // Its whole report has come (Windows): from then on its process has a
  // bounded time to end before it is ended.
  std::optional<Clock::time_point> reported;
  bool endedAfterReport = false;
  bool stillborn = false;  // its process never came up and was ended
  std::thread server;
};

class Watch {
 public:
  explicit Watch(const WatchOptions& options) : m_options(options) {}
  ~Watch();
  int Run();

 private:
  // The wait and the processes (watch_wait.cpp).
  bool PrepareWait(std::string* error);  // Ctrl-C and the wake-ups
  bool WaitOnce();                       // waits for and handles what comes; false on a fatal error
  bool Spawn(Attempt& a);                // false with errno set
  void GiveUp(Attempt& a);               // asks a running attempt to give up the safe way
  bool StreamsOpen(const Attempt& a) const;
  ChildEnd Reap(Attempt& a);             // after both streams ended
  void EndWait();
  bool ReportArrived(Attempt& a);  // whether its whole report has come
  void EndLingering(Attempt& a);   // ends a process that outlives its report by the limit (Windows)

  // Shared.
  std::vector<std::string> AttemptImageArgs() const;  // an attempt's image options
  void Interrupted(int times);
  void ChildOutput(Attempt& a, bool isOut, const char* data, size_t length);
  void EndAttempts();
  void Start(const std::string& path);
  void Finish(Attempt& a, const ChildEnd* end);
  // Appends the row to the record; once that fails, says so and shows
  // this row and every later one on standard error instead.
  void WriteRow(const AttemptRecord& record);
  // Stops the session when the simulated writers' trace could not be
  // written.
  void CheckTrace();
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
  bool m_traceFailed = false;
};

}  // namespace quorlex::watcher
