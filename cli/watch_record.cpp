// The end of an attempt: its record from the child's report and what this
// process saw, its CSV row, its JSON event or table line, and the status
// line under the table. The record's fields are attempt_record.h's.
#include "watch_parent.h"

#include <cstdio>
#include <cstdlib>

#include "cli_language.h"
#include "display_width.h"
#include "json_output.h"
#include "quorlex/terminal_text.h"
#include "quorlex/tr.h"
#include "watch_attempt.h"

namespace quorlex::watcher {

namespace {

using i18n::Fill;
using i18n::Tr;

// A checksum in the table's lines: "-" when unknown.
std::string ChecksumText(long long value) {
  const std::string text = HexField(value, 4);
  return text.empty() ? "-" : text;
}

}  // namespace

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
  std::string state;
  if (m_logFailed) {
    state = Tr("Cli", "stopped: the log cannot be written");
  } else if (m_traceFailed) {
    state = Tr("Cli", "stopped: the trace cannot be written");
  } else if (m_interrupts == 1) {
    state = Tr("Cli", "finishing (Ctrl-C again gives them up)…");
  } else if (m_interrupts > 1) {
    state = Tr("Cli", "giving up…");
  } else if (m_options.count > 0 && m_started >= m_options.count) {
    state = Tr("Cli", "finishing the last attempts…");
  } else {
    state = Tr("Cli", "waiting for writers…");
  }
  const std::string status = Fill(Tr("Cli", "%1 done, %2 failed, %3 running, %4"),
                                  {std::to_string(m_ended - m_failed), std::to_string(m_failed),
                                   std::to_string(m_running.size()), state});
  std::printf("\r\x1b[K%s", status.c_str());
  std::fflush(stdout);
}

void Watch::WriteRow(const AttemptRecord& record) {
  if (!m_logging) return;
  std::string error;
  if (!m_logFailed && m_log.Append(record, &error)) return;
  // No row is lost without a word: the one that could not be written
  // goes to standard error whole, as the record would have had it.
  std::string row = CsvRow(record);
  while (!row.empty() && (row.back() == '\n' || row.back() == '\r')) row.pop_back();
  if (m_live) std::printf("\r\x1b[K");
  std::fflush(stdout);
  if (!m_logFailed) {
    m_logFailed = true;
    std::fprintf(stderr, "quorlex-cli: %s\n",
                 Fill(Tr("Cli", "%1; no new attempt starts; not recorded: %2"), {error, row}).c_str());
  } else {
    std::fprintf(stderr, "quorlex-cli: %s\n", Fill(Tr("Cli", "not recorded: %1"), {row}).c_str());
  }
  DrawStatus();
}

void Watch::CheckTrace() {
  if (!m_sim || m_traceFailed) return;
  const std::string error = m_sim->TraceError();
  if (error.empty()) return;
  m_traceFailed = true;
  if (m_live) std::printf("\r\x1b[K");
  std::fflush(stdout);
  std::fprintf(stderr, "quorlex-cli: %s\n", Fill(Tr("Cli", "%1; no new attempt starts"), {error}).c_str());
  DrawStatus();
}

void Watch::Finish(Attempt& a, const ChildEnd* end) {
  if (a.server.joinable()) a.server.join();
  WriterState& state = m_writers[a.path];
  if (a.stillborn && ++state.stillborn <= kStillbornRetries) {
    // Its process never came up, so the writer was not touched: not an
    // attempt; the writer is started again.
    --m_started;
    state.running = false;
    if (state.present && !state.queued) {
      state.queued = true;
      m_queue.push_front(a.path);
    }
    return;
  }
  const double endWall = WallNow();
  const double seconds = std::chrono::duration<double>(Clock::now() - a.start).count();
  // What the attempt's process reported, then what this process knows.
  AttemptRecord record;
  const bool parsed = OutcomeFromJson(nlohmann::json::parse(a.outText, nullptr, false), &record);
  if (!parsed) {
    record = AttemptRecord();
    record.result = a.removed ? kResultUnplugged : kResultTransferFailed;
    if (a.stillborn)
      record.error = Tr("Cli", "the attempt's process did not start");
    else if (end != nullptr && !end->abnormal.empty())
      record.error = end->abnormal;
    else
      record.error = a.lastErrLine.empty() ? Tr("Cli", "the attempt's process ended without a report") : a.lastErrLine;
  } else {
    // The report's message is English: in this run's language from here
    // on (the record writes it in English again).
    record.error = ShownOf(record.error);
  }
  if (parsed && a.removed && record.result == kResultTransferFailed) {
    // This process saw the removal even if the child could not tell.
    record.result = kResultUnplugged;
  }
  record.start = IsoTime(a.startWall);
  record.end = IsoTime(endWall);
  record.node = a.path;
  record.place = a.place.place;
  record.serial = a.place.serial;
  record.series = m_options.seriesName;
  record.seconds = seconds;
  if (m_sim) {
    const std::string prefix = SimulatedWriter::WriterPath(0);
    m_sim->TransformEnded(std::atoi(a.path.c_str() + prefix.size() - 1) - 1);
  }

  ++m_ended;
  const bool ok = record.result == kResultSuccess;
  if (!ok) ++m_failed;

  // The row is on disk before the next attempt starts.
  WriteRow(record);
  CheckTrace();

  if (m_options.json) {
    json event = {{"event", "end"}};
    event.update(EndEventFields(record));
    Emit(event);
  } else {
    char time[16];
    std::snprintf(time, sizeof time, "%6.1f s", seconds);
    // One line per attempt: the words before the checksums and the result
    // in the run's language, each column padded by its width on the
    // terminal.
    std::string text = Fill(Tr("Cli", "%1  %2  %3  image %4  writer %5  %6 %7"),
                            {record.end.substr(11, 8),
                             PadRight(EscapePathForTerminal(record.place.empty() ? a.path : record.place), 10),
                             EscapeForTerminal(record.series), PadRight(ChecksumText(record.imageChecksum), 6),
                             PadRight(ChecksumText(record.writerChecksum), 6), PadRight(ResultText(record.result), 15),
                             time});
    if (!record.error.empty()) text += "  " + EscapeForTerminal(record.error);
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

}  // namespace quorlex::watcher
