// The parent side of transform --all: starts one child per writer, follows
// their output through pipes, draws the progress lines and prints the
// summary.
#include "transform_all.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "json_output.h"

extern char** environ;

namespace quorlex {
namespace {

using Clock = std::chrono::steady_clock;

struct Child {
  std::string path;
  pid_t pid = -1;
  int out = -1, err = -1;  // read ends, -1 once closed
  std::string outText, errPending, lastErrLine;
  int percent = 0;
  bool done = false;
  Clock::time_point start, end;
  TransformReport report;
};

// Text from a device or a child shown on a terminal: control characters
// become '?', so nothing can move the cursor or change the terminal.
std::string Printable(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if ((unsigned char)c < 0x20 || c == 0x7f) c = '?';
  return out;
}

std::string SelfPath() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::string(buffer, size_t(n));
}

bool Spawn(const std::string& program, const std::vector<std::string>& args, Child* child) {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0) return false;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<std::string> argv = {"quorlex-cli"};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  const int rc = posix_spawn(&child->pid, program.c_str(), &actions, nullptr, raw.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(err[1]);
  if (rc != 0) {
    close(out[0]);
    close(err[0]);
    child->pid = -1;
    return false;
  }
  child->out = out[0];
  child->err = err[0];
  return true;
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
  std::string line = Printable(c.path) + "  [" + std::string(size_t(p * kWidth / 100), '#') +
                     std::string(size_t(kWidth - p * kWidth / 100), ' ') + "] ";
  char number[8];
  std::snprintf(number, sizeof number, "%3d%%", p);
  line += number;
  if (c.done) line += "  " + c.report.result;
  return line;
}

void DrawLines(const std::vector<Child>& children, bool first) {
  if (!first) std::printf("\x1b[%zuA", children.size());
  for (const Child& c : children) std::printf("\r\x1b[K%s\n", ProgressText(c).c_str());
  std::fflush(stdout);
}

void Finish(Child& c, int status) {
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
  if (WIFEXITED(status)) {
    report.exitCode = WEXITSTATUS(status);
  } else {
    report.exitCode = 1;
    report.result = "failed";
    report.error = "ended by signal " + std::to_string(WTERMSIG(status));
  }
  if (report.exitCode == 0 && report.result != "success") report.exitCode = 1;
  if (report.exitCode != 0 && report.result == "success") report.result = "failed";
  if (report.exitCode != 0 && report.error.empty()) report.error = c.lastErrLine;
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
  size_t width = 4;
  for (const Child& c : children) width = std::max(width, Printable(c.path).size());
  std::printf("%-*s  %-9s  %-6s  %-6s  %7s  %s\n", int(width), "PATH", "RESULT", "IMAGE", "WRITER", "TIME",
              "DETAIL");
  int ok = 0;
  for (const Child& c : children) {
    const TransformReport& r = c.report;
    ok += r.exitCode == 0;
    char time[16];
    std::snprintf(time, sizeof time, "%.1f s", r.seconds);
    std::printf("%-*s  %-9s  %-6s  %-6s  %7s", int(width), Printable(r.path).c_str(), r.result.c_str(),
                Hex(r.imageChecksum).c_str(), Hex(r.deviceChecksum).c_str(), time);
    if (!r.error.empty()) std::printf("  %s", Printable(r.error).c_str());
    std::printf("\n");
  }
  std::printf("%d of %zu writers succeeded.\n", ok, children.size());
}

}  // namespace

int RunTransformAll(const TransformAllOptions& options) {
  if (options.paths.empty()) {
    if (options.json) {
      std::printf("[]\n");
    } else {
      std::fprintf(stderr, "quorlex-cli: No such USB device\n");
    }
    return 3;
  }
  const std::string self = SelfPath();
  if (self.empty()) {
    std::fprintf(stderr, "quorlex-cli: cannot find this program's file to start the writers' processes\n");
    return 1;
  }
  // A child's pipe may close under us; that is no reason to end.
  signal(SIGPIPE, SIG_IGN);

  std::vector<Child> children(options.paths.size());
  for (size_t i = 0; i < children.size(); ++i) {
    Child& c = children[i];
    c.path = options.paths[i];
    std::vector<std::string> args = options.childArgs;
    args.insert(args.end(), {"--device", c.path, "--json", "--progress=json"});
    c.start = Clock::now();
    if (!Spawn(self, args, &c)) {
      c.report.path = c.path;
      c.report.result = "error";
      c.report.exitCode = 1;
      c.report.error = std::string("cannot start a process: ") + std::strerror(errno);
      c.done = true;
      c.end = c.start;
    }
  }

  const bool live = !options.json && isatty(STDOUT_FILENO) == 1;
  if (live) DrawLines(children, true);

  for (;;) {
    std::vector<pollfd> fds;
    std::vector<std::pair<size_t, bool>> owners;  // child index, is stdout
    for (size_t i = 0; i < children.size(); ++i) {
      if (children[i].out >= 0) {
        fds.push_back({children[i].out, POLLIN, 0});
        owners.push_back({i, true});
      }
      if (children[i].err >= 0) {
        fds.push_back({children[i].err, POLLIN, 0});
        owners.push_back({i, false});
      }
    }
    if (fds.empty()) break;
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    bool changed = false;
    for (size_t k = 0; k < fds.size(); ++k) {
      if (fds[k].revents == 0) continue;
      Child& c = children[owners[k].first];
      char buffer[4096];
      ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        close(fds[k].fd);
        (owners[k].second ? c.out : c.err) = -1;
        continue;
      }
      if (owners[k].second) {
        c.outText.append(buffer, size_t(n));
      } else {
        const int before = c.percent;
        c.errPending.append(buffer, size_t(n));
        TakeErrLines(c, options.progressJson);
        changed = changed || c.percent != before;
      }
    }
    // A child whose pipes are both closed has ended (or soon will).
    for (Child& c : children) {
      if (c.done || c.out >= 0 || c.err >= 0) continue;
      if (!c.errPending.empty()) {
        c.errPending += '\n';
        TakeErrLines(c, options.progressJson);
      }
      int status = 0;
      while (waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
      }
      Finish(c, status);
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
  return failed == 0 ? 0 : 1;
}

}  // namespace quorlex
