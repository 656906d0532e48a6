// Waiting and starting processes for watch, the same on every system over
// the platform's launcher (quorlex/child_process.h) and Ctrl-C
// (quorlex/interrupts.h). Everything that wakes the session comes to one
// wait: Ctrl-C, the writer source's events and the attempts' output.
//
// An attempt's process is this program, started detached from the
// terminal (Ctrl-C reaches watch alone, which decides what the attempts
// do), given up the safe way, and with simulated writers handed one end of
// a byte channel to the simulated bus served in this process.
//
// On Windows two limits guard against the system's process start and end.
// Under load Wine has been seen to leave a new process hung before its
// first instruction; an attempt whose process has not said it came up
// within kStartLimit is ended, and its writer started again (it was never
// touched). An attempt whose report has come has kEndLimit to end; a
// process that does not (seen once in a long loaded run, inside Wine's
// process exit, its pipes still open) is ended, and its row written from
// its report.
#include <cerrno>
#include <cstdio>

#include "cli_language.h"
#include "quorlex/byte_channel.h"
#include "quorlex/interrupts.h"
#include "quorlex/tr.h"
#include "watch_parent.h"
#include "watch_sim_bus.h"

namespace quorlex::watcher {

namespace {

#ifdef _WIN32
constexpr bool kGuardStartAndEnd = true;
#else
constexpr bool kGuardStartAndEnd = false;
#endif
constexpr std::chrono::seconds kStartLimit{15};
constexpr std::chrono::seconds kEndLimit{5};

}  // namespace

Watch::~Watch() = default;

bool Watch::PrepareWait(std::string* error) { return CatchInterrupts(error); }

void Watch::EndWait() { ReleaseInterrupts(); }

bool Watch::WaitOnce() {
  std::vector<ChildProcess*> children;
  for (Attempt& a : m_running)
    if (a.child) children.push_back(a.child.get());
  const std::intptr_t handles[2] = {InterruptWaitHandle(), m_source->WaitHandle()};
  ChildWaitResult woke = WaitAny(children, handles, std::chrono::milliseconds(1000));
  if (!woke.error.empty()) {
    std::fprintf(stderr, "quorlex-cli: %s\n",
                 i18n::Fill(i18n::Tr("Cli", "cannot wait for the session's events: %1"), {woke.error}).c_str());
    return false;
  }
  // Whichever woke the loop, everything that is ready is taken; the
  // Ctrl-Cs are counted whatever woke it.
  if (const int times = TakeInterrupts(); times > 0) Interrupted(times);
  if (woke.ready[1]) OnEvents(m_source->Take());
  for (const ChildChunk& c : woke.chunks) {
    for (Attempt& a : m_running) {
      if (a.child.get() != c.child) continue;
      if (!c.closed) ChildOutput(a, c.stream == ChildStream::kOut, c.bytes.data(), c.bytes.size());
      break;
    }
  }
  if (kGuardStartAndEnd) {
    for (Attempt& a : m_running) {
      if (!a.cameUp && !a.stillborn && a.child && Clock::now() - a.start > kStartLimit) {
        a.stillborn = true;
        a.child->Kill();
      }
      EndLingering(a);
    }
  }
  return true;
}

bool Watch::ReportArrived(Attempt& a) {
  if (!a.reported && !a.outText.empty() && a.outText.back() == '\n' && nlohmann::json::accept(a.outText))
    a.reported = Clock::now();
  return a.reported.has_value();
}

void Watch::EndLingering(Attempt& a) {
  if (!a.child || a.endedAfterReport || !ReportArrived(a) || Clock::now() - *a.reported < kEndLimit) return;
  if (a.child->WaitExit(std::chrono::milliseconds(0))) return;
  a.endedAfterReport = true;
  a.child->Kill();
  if (m_live) std::printf("\r\x1b[K");
  std::fflush(stdout);
  std::fprintf(stderr, "quorlex-cli: %s\n",
               i18n::Fill(i18n::Tr("Cli", "the attempt on %1 had not ended %2 s after its report; it was ended"),
                          {a.path, std::to_string(static_cast<long long>(kEndLimit.count()))})
                   .c_str());
  DrawStatus();
}

bool Watch::StreamsOpen(const Attempt& a) const {
  return a.child && (a.child->IsOpen(ChildStream::kOut) || a.child->IsOpen(ChildStream::kErr));
}

ChildEnd Watch::Reap(Attempt& a) {
  ChildEnd end;
  // Its pipes have closed, so it is ending.
  bool ended;
  if (kGuardStartAndEnd && ReportArrived(a)) {
    // A process that reported and still does not end within the limit is
    // ended; its report is what counts, and a process that even its end
    // does not end within the limit is left to the system.
    ended = a.child->WaitExit(kEndLimit);
    if (!ended) {
      a.reported = Clock::now() - kEndLimit;
      EndLingering(a);
      ended = a.child->WaitExit(kEndLimit);
    }
  } else {
    ended = a.child->WaitExit(std::chrono::milliseconds::max());
  }
  const ChildExit& exit = a.child->Exit();
  if (!ended) {
    end.code = 1;
  } else if (const std::string abnormal = AbnormalEnd(exit); !abnormal.empty()) {
    end.abnormal = i18n::Fill(i18n::Tr("Cli", "the attempt's process %1"), {abnormal});
  } else {
    end.code = exit.code;
  }
  a.child.reset();
  return end;
}

void Watch::GiveUp(Attempt& a) {
  if (a.child) a.child->GiveUp();
}

bool Watch::Spawn(Attempt& a) {
  ByteChannel here = kNoChannel, there = kNoChannel;
  if (m_sim && !OpenChannelPair(&here, &there)) {
    if (errno == 0) errno = EIO;
    return false;
  }
  ChildCommand command;
  // Each attempt's process speaks the language of this one.
  command.argv = {m_self, "watch", "--attempt", "--device", a.path, "--series", std::to_string(m_options.series),
                  kLanguageOption, i18n::CurrentLanguage()};
  if (m_sim) command.argv.insert(command.argv.end(), {"--sim-fd", std::to_string(ChildChannelNumber(there))});
  for (const std::string& arg : AttemptImageArgs()) command.argv.push_back(arg);
  command.detached = true;
  command.canGiveUp = true;
  command.channel = there;
  auto child = std::make_unique<ChildProcess>();
  const int error = child->Start(command);
  ChannelClose(there);
  if (error != 0) {
    ChannelClose(here);
    errno = error;
    return false;
  }
  a.child = std::move(child);
  if (here != kNoChannel) a.server = std::thread(ServeSimBus, here, m_sim);
  return true;
}

}  // namespace quorlex::watcher
