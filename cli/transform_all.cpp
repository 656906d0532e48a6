// The parent side of transform --all: starts one child per writer, follows
// their output through pipes, draws the progress lines and prints the
// summary.
#include "transform_all.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli_language.h"
#include "display_width.h"
#include "json_output.h"
#include "progress_bar.h"
#include "quorlex/child_process.h"
#include "quorlex/console.h"
#include "quorlex/open_failure_text.h"
#include "quorlex/terminal_text.h"
#include "quorlex/tr.h"
#include "exit_codes.h"

namespace quorlex {
namespace {

using Clock = std::chrono::steady_clock;
using i18n::Fill;
using i18n::Tr;

struct Child {
  std::string path;
  std::unique_ptr<ChildProcess> process;
  std::string outText, errPending, lastErrLine;
  int percent = 0;
  bool done = false;
  Clock::time_point start, end;
  TransformReport report;
};

// Starts a copy of this program for one writer, its output and error
// through pipes. Returns 0 or the error number of the failed start.
int Spawn(const std::string& program, const std::vector<std::string>& args, Child* child) {
  ChildCommand command;
  command.argv = {program};
  command.argv.insert(command.argv.end(), args.begin(), args.end());
  child->process = std::make_unique<ChildProcess>();
  return child->process->Start(command);
}

// Takes the complete lines of a child's standard error: progress lines move
// its percentage (and are passed on with --progress=json); other lines are
// kept, the last one explains a failure.
void TakeErrLines(Child& child, bool passOn) {
  size_t newline;
  while ((newline = child.errPending.find('\n')) != std::string::npos) {
    std::string line = child.errPending.substr(0, newline);
    child.errPending.erase(0, newline + 1);
    nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
    if (value.is_object() && value.value("event", "") == "progress" && value.contains("percent") &&
        value["percent"].is_number_integer()) {
      child.percent = value["percent"].get<int>();
      if (passOn) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
      }
    } else if (!line.empty()) {
      const std::string prefix = "quorlex-cli: ";
      child.lastErrLine = line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line;
    }
  }
}

std::string ProgressText(const Child& c) {
  constexpr int kWidth = 30;
  const int p = c.percent < 0 ? 0 : c.percent > 100 ? 100 : c.percent;
  std::string line = EscapeForTerminal(c.path) + "  " + ProgressBarText(p, kWidth);
  if (c.done) line += "  " + ResultText(c.report.result);
  return line;
}

void DrawLines(const std::vector<Child>& children, bool first) {
  if (!first) std::printf("\x1b[%zuA", children.size());
  for (const Child& c : children) std::printf("\r\x1b[K%s\n", ProgressText(c).c_str());
  std::fflush(stdout);
}

void Finish(Child& c, const ChildExit& exit) {
  c.end = Clock::now();
  c.done = true;
  TransformReport report;
  nlohmann::json value = nlohmann::json::parse(c.outText, nullptr, false);
  if (!TransformFromJson(value, &report)) {
    // No document: the child ended before it could write one.
    report.path = c.path;
    report.result = "error";
    report.progress = c.percent;
  }
  report.path = c.path;
  if (exit.exited) {
    report.exitCode = exit.code;
  } else {
    report.exitCode = kExitFailed;
    report.result = "failed";
    report.error = i18n::Fill(i18n::Tr("Cli", "ended by signal %1"), {std::to_string(exit.signal)});
  }
  if (report.exitCode == 0 && report.result != "success") report.exitCode = kExitFailed;
  if (report.exitCode != 0 && report.result == "success") report.result = "failed";
  // The document's message is English: shown in this run's language.
  report.error = report.error.empty() && report.exitCode != 0 ? c.lastErrLine : ShownOf(report.error);
  report.seconds = std::chrono::duration<double>(c.end - c.start).count();
  c.report = std::move(report);
}

std::string Hex(int checksum) {
  if (checksum < 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", unsigned(checksum));
  return text;
}

void PrintTable(const std::vector<Child>& children) {
  // The headings and results in the run's language; each column as wide
  // as its widest text on the terminal (at least as wide as in English).
  const std::string heads[] = {Tr("Cli", "PATH"),   Tr("Cli", "RESULT"), Tr("Cli", "IMAGE"),
                               Tr("Cli", "WRITER"), Tr("Cli", "TIME"),   Tr("Cli", "DETAIL")};
  size_t width[5] = {4, 9, 6, 6, 7};
  for (size_t k = 0; k < 5; ++k) width[k] = std::max(width[k], DisplayWidth(heads[k]));
  for (const Child& c : children) {
    width[0] = std::max(width[0], DisplayWidth(EscapeForTerminal(c.path)));
    width[1] = std::max(width[1], DisplayWidth(ResultText(c.report.result)));
  }
  std::printf("%s  %s  %s  %s  %s  %s\n", PadRight(heads[0], width[0]).c_str(), PadRight(heads[1], width[1]).c_str(),
              PadRight(heads[2], width[2]).c_str(), PadRight(heads[3], width[3]).c_str(),
              PadLeft(heads[4], width[4]).c_str(), heads[5].c_str());
  int ok = 0;
  for (const Child& c : children) {
    const TransformReport& r = c.report;
    ok += r.exitCode == 0;
    char time[16];
    std::snprintf(time, sizeof time, "%.1f s", r.seconds);
    std::printf("%s  %s  %s  %s  %s", PadRight(EscapeForTerminal(r.path), width[0]).c_str(),
                PadRight(ResultText(r.result), width[1]).c_str(), PadRight(Hex(r.imageChecksum), width[2]).c_str(),
                PadRight(Hex(r.deviceChecksum), width[3]).c_str(), PadLeft(time, width[4]).c_str());
    if (!r.error.empty()) std::printf("  %s", EscapeForTerminal(r.error).c_str());
    std::printf("\n");
  }
  std::printf("%s\n", Fill(Tr("Cli", "%1 of %2 writers succeeded."), {std::to_string(ok), std::to_string(children.size())})
                          .c_str());
}

}  // namespace

int RunTransformAll(const TransformAllOptions& options) {
  if (options.paths.empty()) {
    if (options.json) {
      std::printf("[]\n");
    } else {
      std::fprintf(stderr, "quorlex-cli: %s\n", NoWriterBoxText(0, "").c_str());
    }
    return kExitNoWriter;
  }
  const std::string self = CurrentProgramPath();
  if (self.empty()) {
    std::fprintf(stderr, "quorlex-cli: %s\n",
                 Tr("Cli", "cannot find this program's file to start the writers' processes").c_str());
    return kExitFailed;
  }
  // A child's pipe may close under us; that is no reason to end.
  IgnoreBrokenPipes();

  std::vector<Child> children(options.paths.size());
  for (size_t i = 0; i < children.size(); ++i) {
    Child& c = children[i];
    c.path = options.paths[i];
    std::vector<std::string> args = options.childArgs;
    args.insert(args.end(), {"--device", c.path, "--json", "--progress=json"});
    c.start = Clock::now();
    if (const int error = Spawn(self, args, &c); error != 0) {
      c.report.path = c.path;
      c.report.result = "error";
      c.report.exitCode = kExitFailed;
      c.report.error = Fill(Tr("Cli", "cannot start a process: %1"), {std::strerror(error)});
      c.done = true;
      c.end = c.start;
    }
  }

  const bool live = !options.json && IsTerminal(stdout);
  if (live) DrawLines(children, true);

  for (;;) {
    std::vector<ChildProcess*> running;
    for (Child& c : children)
      if (!c.done) running.push_back(c.process.get());
    if (running.empty()) break;
    bool changed = false;
    for (ChildChunk& chunk : ReadAny(running, std::chrono::seconds(1))) {
      Child& c = *std::find_if(children.begin(), children.end(),
                               [&](const Child& k) { return k.process.get() == chunk.child; });
      if (chunk.stream == ChildStream::kOut) {
        c.outText += chunk.bytes;
      } else {
        const int before = c.percent;
        c.errPending += chunk.bytes;
        TakeErrLines(c, options.progressJson);
        changed = changed || c.percent != before;
      }
    }
    // A child whose pipes are both closed has ended, or is about to. Its
    // exit is waited for in short slices, so one that closed its pipes and
    // lives on holds up neither the others' lines nor their summary rows.
    for (Child& c : children) {
      if (c.done || c.process->IsOpen(ChildStream::kOut) || c.process->IsOpen(ChildStream::kErr)) continue;
      if (!c.process->WaitExit(std::chrono::milliseconds(50))) continue;
      if (!c.errPending.empty()) {
        c.errPending += '\n';
        TakeErrLines(c, options.progressJson);
      }
      Finish(c, c.process->Exit());
      changed = true;
    }
    if (live && changed) DrawLines(children, false);
  }

  int failed = 0;
  for (const Child& c : children) failed += c.report.exitCode != 0;
  if (options.json) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Child& c : children) array.push_back(TransformJson(c.report));
    std::printf("%s\n", DumpJson(array).c_str());
  } else {
    if (live) std::printf("\n");
    PrintTable(children);
  }
  std::fflush(stdout);
  return failed == 0 ? kExitOk : kExitFailed;
}

}  // namespace quorlex
