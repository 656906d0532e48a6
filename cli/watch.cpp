// The parent side of watch: follows the writers' arrivals and removals,
// starts and follows one child per attempt, records each attempt and keeps
// the terminal up to date.
#include "watch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <strings.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "json_output.h"
#include "quorlex/child_process.h"
#include "quorlex/console.h"
#include "quorlex/firmware_dir.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/terminal_text.h"
#include "quorlex/writer_core.h"
#include "watch_attempt.h"
#include "watch_log.h"
#include "watch_sim_bus.h"
#include "watch_sources.h"

extern char** environ;

namespace quorlex {
namespace {

using json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr int kExitInterrupted = 130;
constexpr int kChildSimFd = 3;

const char* kWatchUsage =
    "Usage: quorlex-cli watch --series NAME [--jobs K] [--count N] [--log FILE] [--json]\n"
    "                         [--simulate[=OPTIONS]] [--firmware-dir DIR]\n"
    "\n"
    "Re-flashes every writer present and every writer plugged in later with the\n"
    "image of a series, several at once, until --count attempts have ended or\n"
    "Ctrl-C is pressed (running attempts finish; press it again to give them up).\n"
    "A writer left plugged in is not re-flashed until it is plugged in again.\n"
    "\n"
    "  --series NAME     the series, as for transform\n"
    "  --jobs K          at most K attempts at a time (default: every writer present)\n"
    "  --count N         end after N attempts\n"
    "  --log FILE        append one CSV row per attempt to FILE\n"
    "  --json            one JSON object per event on standard output\n"
    "  --simulate[=...]  simulated writers, e.g. count=3,arrive=0:2:4\n"
    "  --firmware-dir D  the images from D instead of the built-in ones\n"
    "\n"
    "Exit codes: 0 every attempt succeeded, 1 one failed or the log could not\n"
    "be written, 2 usage error, 130 interrupted.\n";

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

int Usage(const std::string& message) {
  std::fprintf(stderr, "quorlex-cli: %s\nTry 'quorlex-cli watch --help'.\n", message.c_str());
  return 2;
}

std::optional<int> SeriesIndexOf(const std::string& name) {
  const auto& table = SeriesTable();
  for (size_t i = 0; i < table.size(); ++i)
    if (strcasecmp(name.c_str(), table[i].name) == 0) return int(i);
  if (strcasecmp(name.c_str(), "ZK32A") == 0 || strcasecmp(name.c_str(), "ZK33A") == 0) return 1;
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '4') return name[0] - '0';
  return std::nullopt;
}

bool PositiveNumber(const std::string& text, int* out) {
  if (text.empty() || text.size() > 6) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1) return false;
  *out = value;
  return true;
}

std::string Hex4(int value) {
  if (value < 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", unsigned(value));
  return text;
}

double WallNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Ctrl-C (and SIGTERM) reach the loop through a pipe.
int g_signalPipe[2] = {-1, -1};
void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (write(g_signalPipe[1], &byte, 1) < 0) {
  }
  errno = saved;
}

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

void Watch::Emit(const json& event) {
  std::printf("%s\n", DumpJson(event).c_str());
  std::fflush(stdout);
}

void Watch::PrintLine(const std::string& line) {
  if (m_live) std::printf("\r\x1b[K");
  std::printf("%s\n", line.c_str());
  if (m_live) DrawStatus();
  std::fflush(stdout);
}

void Watch::DrawStatus() {
  if (!m_live) return;
  std::string status = std::to_string(m_ended - m_failed) + " done, " + std::to_string(m_failed) + " failed, " +
                       std::to_string(m_running.size()) + " running, ";
  if (m_logFailed) {
    status += "stopped: the log cannot be written";
  } else if (m_interrupts == 1) {
    status += "finishing (Ctrl-C again gives them up)…";
  } else if (m_interrupts > 1) {
    status += "giving up…";
  } else if (m_options.count > 0 && m_started >= m_options.count) {
    status += "finishing the last attempts…";
  } else {
    status += "waiting for writers…";
  }
  std::printf("\r\x1b[K%s", status.c_str());
  std::fflush(stdout);
}

bool Watch::Spawn(Attempt& a) {
  int out[2], err[2];
  int bus[2] = {-1, -1};
  if (pipe2(out, O_CLOEXEC) != 0) return false;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return false;
  }
  if (m_sim && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, bus) != 0) {
    for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
    return false;
  }
  if (bus[1] == kChildSimFd) {
    // dup2 onto itself would keep close-on-exec set.
    const int moved = fcntl(bus[1], F_DUPFD_CLOEXEC, 10);
    close(bus[1]);
    bus[1] = moved;
  }
  std::vector<std::string> args = {"quorlex-cli", "watch", "--attempt", "--device", a.path, "--series",
                                   std::to_string(m_options.series)};
  if (m_sim) args.insert(args.end(), {"--sim-fd", std::to_string(kChildSimFd)});
  if (!m_options.firmwareDir.empty()) args.insert(args.end(), {"--firmware-dir", m_options.firmwareDir});

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  if (bus[1] >= 0) posix_spawn_file_actions_adddup2(&actions, bus[1], kChildSimFd);
  // A group of its own, so that Ctrl-C on the terminal reaches watch
  // alone, which decides what the attempts do; signals back to default.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGPIPE);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  std::vector<char*> raw;
  for (std::string& arg : args) raw.push_back(arg.data());
  raw.push_back(nullptr);
  const int rc = posix_spawn(&a.pid, m_self.c_str(), &actions, &attributes, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(out[1]);
  close(err[1]);
  if (bus[1] >= 0) close(bus[1]);
  if (rc != 0) {
    close(out[0]);
    close(err[0]);
    if (bus[0] >= 0) close(bus[0]);
    a.pid = -1;
    errno = rc;
    return false;
  }
  a.out = out[0];
  a.err = err[0];
  if (bus[0] >= 0) a.server = std::thread(ServeSimBus, bus[0], m_sim);
  return true;
}

void Watch::Start(const std::string& path) {
  WriterState& w = m_writers[path];
  w.queued = false;
  w.running = true;
  w.backAgain = false;
  ++m_started;
  Attempt& a = m_running.emplace_back();
  a.path = path;
  a.place = w.place;
  a.start = Clock::now();
  a.startWall = WallNow();
  if (m_options.json)
    Emit({{"event", "start"}, {"time", IsoTime(a.startWall)}, {"path", path}, {"place", a.place.place}});
  if (!Spawn(a)) {
    const std::string reason = std::strerror(errno);
    a.lastErrLine = "cannot start a process: " + reason;
    Finish(a, -1);
    m_running.pop_back();
  }
  DrawStatus();
}

void Watch::TakeErrLines(Attempt& a) {
  size_t newline;
  while ((newline = a.errPending.find('\n')) != std::string::npos) {
    std::string line = a.errPending.substr(0, newline);
    a.errPending.erase(0, newline + 1);
    nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
    if (value.is_object() && value.value("event", "") == "progress" && value.contains("percent") &&
        value["percent"].is_number_integer()) {
      a.percent = value["percent"].get<int>();
      // One event per tenth passed, also when a step passes several.
      while (a.lastDecile < std::min(a.percent, 100) / 10) {
        ++a.lastDecile;
        if (m_options.json) Emit({{"event", "progress"}, {"path", a.path}, {"percent", a.lastDecile * 10}});
      }
    } else if (!line.empty()) {
      const std::string prefix = "quorlex-cli: ";
      a.lastErrLine = line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line;
    }
  }
}

void Watch::Finish(Attempt& a, int status) {
  if (a.server.joinable()) a.server.join();
  const double endWall = WallNow();
  const double seconds = std::chrono::duration<double>(Clock::now() - a.start).count();
  AttemptOutcome outcome;
  const bool parsed = OutcomeFromJson(nlohmann::json::parse(a.outText, nullptr, false), &outcome);
  if (!parsed) {
    outcome = AttemptOutcome();
    outcome.result = a.removed ? kResultUnplugged : kResultTransferFailed;
    if (status >= 0 && WIFSIGNALED(status))
      outcome.error = "the attempt's process ended by signal " + std::to_string(WTERMSIG(status));
    else
      outcome.error = a.lastErrLine.empty() ? "the attempt's process ended without a report" : a.lastErrLine;
  } else if (a.removed && outcome.result == kResultTransferFailed) {
    // This process saw the removal even if the child could not tell.
    outcome.result = kResultUnplugged;
  }
  if (m_sim) {
    const std::string prefix = SimulatedWriter::WriterPath(0);
    m_sim->TransformEnded(std::atoi(a.path.c_str() + prefix.size() - 1) - 1);
  }

  ++m_ended;
  const bool ok = outcome.result == kResultSuccess;
  if (!ok) ++m_failed;

  AttemptRecord record;
  record.start = IsoTime(a.startWall);
  record.end = IsoTime(endWall);
  record.node = a.path;
  record.place = a.place.place;
  record.serial = a.place.serial;
  record.version = outcome.version;
  record.deviceId = outcome.deviceId;
  record.config0 = outcome.config0;
  record.config1 = outcome.config1;
  record.series = m_options.seriesName;
  record.imageSize = outcome.imageSize;
  record.imageChecksum = outcome.imageChecksum;
  record.writerChecksum = outcome.writerChecksum;
  record.result = outcome.result;
  record.seconds = seconds;
  record.error = outcome.error;

  // The row is on disk before the next attempt starts.
  if (m_logging && !m_logFailed) {
    std::string error;
    if (!m_log.Append(record, &error)) {
      m_logFailed = true;
      if (m_live) std::printf("\r\x1b[K");
      std::fprintf(stderr, "quorlex-cli: %s; no new attempt starts\n", error.c_str());
    }
  }

  if (m_options.json) {
    Emit({{"event", "end"},
          {"time", record.end},
          {"path", a.path},
          {"place", record.place},
          {"serial", record.serial},
          {"series", record.series},
          {"result", record.result},
          {"version", outcome.version < 0 ? json(nullptr) : json(outcome.version)},
          {"device_id", outcome.deviceId < 0 ? json(nullptr) : json(outcome.deviceId)},
          {"config0", outcome.config0 < 0 ? json(nullptr) : json(outcome.config0)},
          {"config1", outcome.config1 < 0 ? json(nullptr) : json(outcome.config1)},
          {"image_size", outcome.imageSize},
          {"image_checksum", outcome.imageChecksum < 0 ? json(nullptr) : json(outcome.imageChecksum)},
          {"writer_checksum", outcome.writerChecksum < 0 ? json(nullptr) : json(outcome.writerChecksum)},
          {"seconds", double(int64_t(seconds * 1000 + 0.5)) / 1000},
          {"error", outcome.error}});
  } else {
    char line[512];
    std::snprintf(line, sizeof line, "%s  %-10s  %s  image %-6s  writer %-6s  %-15s %6.1f s", record.end.substr(11, 8).c_str(),
                  EscapeForTerminal(record.place.empty() ? a.path : record.place).c_str(), EscapeForTerminal(record.series).c_str(),
                  Hex4(outcome.imageChecksum).c_str(), Hex4(outcome.writerChecksum).c_str(), record.result.c_str(),
                  seconds);
    std::string text = line;
    if (!outcome.error.empty()) text += "  " + EscapeForTerminal(outcome.error);
    PrintLine(text);
  }

  WriterState& w = m_writers[a.path];
  w.running = false;
  if (w.present && w.backAgain) {
    // Pulled out and plugged back while its attempt ran: a new attempt.
    w.queued = true;
    m_queue.push_back(a.path);
  }
}

void Watch::Arrived(const std::string& path) {
  WriterState& w = m_writers[path];
  if (w.present) return;
  w.present = true;
  w.place = m_source->Place(path);
  if (m_options.json)
    Emit({{"event", "arrival"},
          {"time", IsoTime(WallNow())},
          {"path", path},
          {"place", w.place.place},
          {"serial", w.place.serial}});
  if (w.running) {
    w.backAgain = true;
  } else if (!w.queued) {
    w.queued = true;
    m_queue.push_back(path);
  }
}

void Watch::OnEvents(const std::vector<WriterEvent>& events) {
  for (const WriterEvent& e : events) {
    if (e.arrived) {
      Arrived(e.path);
      continue;
    }
    auto it = m_writers.find(e.path);
    if (it == m_writers.end() || !it->second.present) continue;
    WriterState& w = it->second;
    w.present = false;
    w.backAgain = false;
    if (m_options.json) Emit({{"event", "removal"}, {"time", IsoTime(WallNow())}, {"path", e.path}});
    for (Attempt& a : m_running)
      if (a.path == e.path) a.removed = true;
    if (w.queued) {
      w.queued = false;
      for (auto q = m_queue.begin(); q != m_queue.end(); ++q)
        if (*q == e.path) {
          m_queue.erase(q);
          break;
        }
    }
  }
}

int Watch::Run() {
  m_self = CurrentProgramPath();
  if (m_self.empty()) {
    std::fprintf(stderr, "quorlex-cli: cannot find this program's file to start the attempts' processes\n");
    return 1;
  }
  if (!m_options.log.empty()) {
    std::string error;
    if (!m_log.Open(m_options.log, &error)) {
      std::fprintf(stderr, "quorlex-cli: %s\n", error.c_str());
      return 1;
    }
    m_logging = true;
  }
  if (m_options.simulate) {
    SimOptions sim;
    std::string error;
    if (!ParseSimOptions(*m_options.simulate, &sim, &error)) return Usage(error);
    // trace=FILE records the reports of every simulated writer of the
    // session, interleaved as they pass.
    m_sim = std::make_shared<SimulatedWriter>(sim);
    if (!m_sim->TraceError().empty()) {
      std::fprintf(stderr, "quorlex-cli: %s\n", m_sim->TraceError().c_str());
      return 2;
    }
    m_source = MakeSimSource(m_sim);
  } else {
    std::string error;
    m_source = MakeUdevSource(&error);
    if (!m_source) {
      std::fprintf(stderr, "quorlex-cli: %s\n", error.c_str());
      return 1;
    }
  }

  if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    std::fprintf(stderr, "quorlex-cli: %s\n", std::strerror(errno));
    return 1;
  }
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  IgnoreBrokenPipes();

  m_live = !m_options.json && IsTerminal(stdout);
  for (const std::string& path : m_source->Present()) Arrived(path);
  DrawStatus();

  for (;;) {
    // Start what may start: the rows of ended attempts are on disk by now.
    const bool stopping = m_interrupts > 0 || m_logFailed;
    while (!stopping && !m_queue.empty() &&
           (m_options.jobs == 0 || int(m_running.size()) < m_options.jobs) &&
           (m_options.count == 0 || m_started < m_options.count)) {
      const std::string path = m_queue.front();
      m_queue.pop_front();
      Start(path);
    }
    const bool countReached = m_options.count > 0 && m_ended >= m_options.count;
    if (m_running.empty() && (stopping || countReached)) break;

    std::vector<pollfd> fds = {{g_signalPipe[0], POLLIN, 0}, {m_source->Fd(), POLLIN, 0}};
    std::vector<std::pair<Attempt*, bool>> owners;  // attempt, is stdout
    for (Attempt& a : m_running) {
      if (a.out >= 0) {
        fds.push_back({a.out, POLLIN, 0});
        owners.push_back({&a, true});
      }
      if (a.err >= 0) {
        fds.push_back({a.err, POLLIN, 0});
        owners.push_back({&a, false});
      }
    }
    if (poll(fds.data(), fds.size(), 1000) < 0) {
      if (errno == EINTR) continue;
      std::fprintf(stderr, "quorlex-cli: %s\n", std::strerror(errno));
      break;
    }
    if (fds[0].revents) {
      char buffer[16];
      ssize_t n;
      while ((n = read(g_signalPipe[0], buffer, sizeof buffer)) > 0) m_interrupts += int(n);
      if (m_interrupts > 1) {
        for (Attempt& a : m_running)
          if (!a.termSent && a.pid > 0) {
            kill(a.pid, SIGTERM);
            a.termSent = true;
          }
      }
      DrawStatus();
    }
    if (fds[1].revents) OnEvents(m_source->Take());
    for (size_t k = 0; k < owners.size(); ++k) {
      const pollfd& p = fds[k + 2];
      if (p.revents == 0) continue;
      Attempt& a = *owners[k].first;
      char buffer[4096];
      ssize_t n = read(p.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(p.fd);
        (owners[k].second ? a.out : a.err) = -1;
        continue;
      }
      if (owners[k].second) {
        a.outText.append(buffer, size_t(n));
      } else {
        a.errPending.append(buffer, size_t(n));
        TakeErrLines(a);
      }
    }
    // An attempt whose pipes are both closed has ended.
    for (auto it = m_running.begin(); it != m_running.end();) {
      if (it->out >= 0 || it->err >= 0) {
        ++it;
        continue;
      }
      if (!it->errPending.empty()) {
        it->errPending += '\n';
        TakeErrLines(*it);
      }
      int status = 0;
      while (waitpid(it->pid, &status, 0) < 0 && errno == EINTR) {
      }
      Finish(*it, status);
      it = m_running.erase(it);
      DrawStatus();
    }
  }

  if (m_live) std::printf("\r\x1b[K");
  if (!m_options.json) {
    std::printf("%d attempts: %d succeeded, %d failed%s.\n", m_ended, m_ended - m_failed, m_failed,
                m_interrupts > 0 ? " (interrupted)" : "");
  } else {
    Emit({{"event", "summary"},
          {"attempts", m_ended},
          {"succeeded", m_ended - m_failed},
          {"failed", m_failed},
          {"interrupted", m_interrupts > 0}});
  }
  std::fflush(stdout);
  m_source.reset();
  if (m_logFailed) return 1;
  if (m_interrupts > 0) return kExitInterrupted;
  return m_failed == 0 ? 0 : 1;
}

}  // namespace

int RunWatchCommand(int argc, char** argv) {
  WatchOptions options;
  AttemptOptions attempt;
  bool isAttempt = false;
  bool haveSeries = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    std::string name = arg, value;
    bool hasValue = false;
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      name = arg.substr(0, arg.find('='));
      value = arg.substr(arg.find('=') + 1);
      hasValue = true;
    }
    auto take = [&]() -> bool {
      if (hasValue) return true;
      if (i + 1 >= argc) return false;
      value = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      std::fputs(kWatchUsage, stdout);
      return 0;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--attempt") {
      isAttempt = true;
    } else if (name == "--simulate") {
      options.simulate = hasValue ? value : std::string();
    } else if (name == "--series" || name == "--jobs" || name == "--count" || name == "--log" ||
               name == "--firmware-dir" || name == "--device" || name == "--sim-fd") {
      if (!take()) return Usage(name + " needs a value");
      if (name == "--series") {
        std::optional<int> index = SeriesIndexOf(value);
        if (!index) return Usage("unknown series \"" + value + "\"");
        options.series = *index;
        options.seriesName = SeriesTable()[size_t(*index)].name;
        haveSeries = true;
      } else if (name == "--jobs") {
        if (!PositiveNumber(value, &options.jobs)) return Usage("--jobs takes a number from 1");
      } else if (name == "--count") {
        if (!PositiveNumber(value, &options.count)) return Usage("--count takes a number from 1");
      } else if (name == "--log") {
        if (value.empty()) return Usage("--log needs a file");
        options.log = value;
      } else if (name == "--firmware-dir") {
        if (value.empty()) return Usage("--firmware-dir needs a folder");
        options.firmwareDir = value;
      } else if (name == "--device") {
        attempt.device = value;
      } else {
        int fd = -1;
        if (value == "0" || !PositiveNumber(value, &fd)) return Usage("--sim-fd takes a descriptor");
        attempt.simFd = fd;
      }
    } else {
      return Usage("unknown option " + arg + " for watch");
    }
  }
  if (!haveSeries) return Usage("watch needs --series NAME");
  if (options.firmwareDir.empty()) options.firmwareDir = FirmwareDirFromEnvironment();
  if (isAttempt) {
    if (attempt.device.empty()) return Usage("an attempt needs --device PATH");
    attempt.series = options.series;
    attempt.firmwareDir = options.firmwareDir;
    return RunAttempt(attempt);
  }
  if (!attempt.device.empty() || attempt.simFd >= 0) return Usage("--device and --sim-fd belong to an attempt");
  if (!options.firmwareDir.empty()) {
    // Checked once here rather than failing every attempt.
    FirmwareDirectory firmware(options.firmwareDir);
    std::string error;
    if (!firmware.Load(SeriesTable()[size_t(options.series)].resourceId, &error)) {
      std::fprintf(stderr, "quorlex-cli: %s\n", error.c_str());
      return 2;
    }
  }
  Watch watch(options);
  return watch.Run();
}

}  // namespace quorlex
