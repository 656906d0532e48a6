// The session's course: arrivals and removals, starting what may start,
// Ctrl-C, the attempts' output and their ends. The waiting itself is
// watch_wait.cpp's, over the platform's launcher.
#include "watch_parent.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "exit_codes.h"
#include "json_output.h"
#include "quorlex/child_process.h"
#include "quorlex/console.h"
#include "quorlex/tr.h"
#include "session_image.h"

namespace quorlex::watcher {

double WallNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::vector<std::string> Watch::AttemptImageArgs() const {
  std::vector<std::string> args = {kPreparedImageOption, m_options.preparedImage, kPreparedSha256Option,
                                   m_options.preparedSha256};
  if (m_options.allowStandIns) args.push_back(kAllowStandInOption);
  return args;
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
    Emit({{"event", "start"},
          {"time", IsoTime(a.startWall)},
          {"path", path},
          {"place", a.place.place},
          {"image_sha256", m_options.preparedSha256}});
  if (!Spawn(a)) {
    const std::string reason = std::strerror(errno);
    a.lastErrLine = i18n::Fill(i18n::Tr("Cli", "cannot start a process: %1"), {reason});
    Finish(a, nullptr);
    m_running.pop_back();
  }
  DrawStatus();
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
  // A running attempt is not doubled: the flag leaves it to Finish to queue the path afterwards.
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
    // Out, in and out again during one attempt must not lead to a new one, so the second removal
    // cancels the return noted in between.
    w.backAgain = false;
    if (m_options.json) Emit({{"event", "removal"}, {"time", IsoTime(WallNow())}, {"path", e.path}});
    for (Attempt& a : m_running)
      if (a.path == e.path) a.removed = true;
    // The queued flag stands for a single entry in m_queue, so the search can stop at the first
    // match.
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

void Watch::Interrupted(int times) {
  m_interrupts += times;
  // The first Ctrl-C lets running attempts finish; from the second on they are asked to give up,
  // each once thanks to termSent. Two that arrive together (times = 2) go straight to giving up.
  if (m_interrupts > 1) {
    for (Attempt& a : m_running)
      if (!a.termSent) {
        GiveUp(a);
        a.termSent = true;
      }
  }
  DrawStatus();
}

void Watch::ChildOutput(Attempt& a, bool isOut, const char* data, size_t length) {
  a.cameUp = true;  // whatever it says, it has started
  if (isOut) {
    a.outText.append(data, length);
  } else {
    a.errPending.append(data, length);
    TakeErrLines(a);
  }
}

void Watch::EndAttempts() {
  // An attempt whose streams have both ended has ended.
  for (auto it = m_running.begin(); it != m_running.end();) {
    if (StreamsOpen(*it)) {
      ++it;
      continue;
    }
    // A last line without its line end would stay pending, so one is added before Finish may need
    // lastErrLine.
    if (!it->errPending.empty()) {
      it->errPending += '\n';
      TakeErrLines(*it);
    }
    const ChildEnd end = Reap(*it);
    Finish(*it, &end);
    // Erased only after Finish, which still reads the attempt; the status is drawn again because
    // the running count has just dropped.
    it = m_running.erase(it);
    DrawStatus();
  }
}

int Watch::Run() {
  m_self = CurrentProgramPath();
  if (m_self.empty()) {
    std::fprintf(stderr, "quorlex-cli: %s\n",
                 i18n::Tr("Cli", "cannot find this program's file to start the attempts' processes").c_str());
    return kExitFailed;
  }
  if (!m_options.log.empty()) {
    std::string error;
    if (!m_log.Open(m_options.log, &error)) {
      std::fprintf(stderr, "quorlex-cli: %s\n", error.c_str());
      return kExitFailed;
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
      return kExitUsage;
    }
    m_source = MakeSimSource(m_sim);
  } else {
    std::string error;
    m_source = MakeDeviceSource(&error);
    if (!m_source) {
      std::fprintf(stderr, "quorlex-cli: %s\n", error.c_str());
      return kExitFailed;
    }
  }

  {
    std::string error;
    if (!PrepareWait(&error)) {
      std::fprintf(stderr, "quorlex-cli: %s\n", error.c_str());
      return kExitFailed;
    }
  }
  IgnoreBrokenPipes();

  m_live = !m_options.json && IsTerminal(stdout);
  for (const std::string& path : m_source->Present()) Arrived(path);
  DrawStatus();

  for (;;) {
    // Start what may start: the rows of ended attempts are on disk by now.
    const bool stopping = m_interrupts > 0 || m_logFailed || m_traceFailed;
    while (!stopping && !m_queue.empty() &&
           (m_options.jobs == 0 || int(m_running.size()) < m_options.jobs) &&
           (m_options.count == 0 || m_started < m_options.count)) {
      const std::string path = m_queue.front();
      m_queue.pop_front();
      Start(path);
    }
    const bool countReached = m_options.count > 0 && m_ended >= m_options.count;
    if (m_running.empty() && (stopping || countReached)) break;
    if (!WaitOnce()) break;
    EndAttempts();
  }
  EndWait();
  CheckTrace();

  if (m_live) std::printf("\r\x1b[K");
  if (!m_options.json) {
    const std::string ended = std::to_string(m_ended), succeeded = std::to_string(m_ended - m_failed),
                      failed = std::to_string(m_failed);
    const std::string summary =
        m_interrupts > 0
            ? i18n::Fill(i18n::Tr("Cli", "%1 attempts: %2 succeeded, %3 failed (interrupted)."), {ended, succeeded, failed})
            : i18n::Fill(i18n::Tr("Cli", "%1 attempts: %2 succeeded, %3 failed."), {ended, succeeded, failed});
    std::printf("%s\n", summary.c_str());
  } else {
    Emit({{"event", "summary"},
          {"attempts", m_ended},
          {"succeeded", m_ended - m_failed},
          {"failed", m_failed},
          {"interrupted", m_interrupts > 0}});
  }
  std::fflush(stdout);
  m_source.reset();
  if (m_logFailed || m_traceFailed) return kExitFailed;
  if (m_interrupts > 0) return kExitInterrupted;
  return m_failed == 0 ? kExitOk : kExitFailed;
}

}  // namespace quorlex::watcher
