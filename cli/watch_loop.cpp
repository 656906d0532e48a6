// The session's loop: arrivals and removals, starting what may start,
// Ctrl-C, and the pipes of the running attempts.
#include "watch_parent.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "json_output.h"
#include "quorlex/child_process.h"
#include "quorlex/console.h"

namespace quorlex::watcher {

namespace {

constexpr int kExitInterrupted = 130;

// Ctrl-C (and SIGTERM) reach the loop through a pipe.
int g_signalPipe[2] = {-1, -1};
void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  if (write(g_signalPipe[1], &byte, 1) < 0) {
  }
  errno = saved;
}

}  // namespace

double WallNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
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

}  // namespace quorlex::watcher
