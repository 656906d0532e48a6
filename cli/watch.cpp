// quorlex-cli watch: its options, and the choice between the parent side
// of a session and one attempt's child.
#include "watch.h"

#include <cstdio>
#include <optional>
#include <string>

#include "quorlex/firmware_dir.h"
#include "quorlex/writer_core.h"
#include "session.h"
#include "watch_attempt.h"
#include "watch_parent.h"

namespace quorlex {

namespace watcher {

int Usage(const std::string& message) {
  std::fprintf(stderr, "quorlex-cli: %s\nTry 'quorlex-cli watch --help'.\n", message.c_str());
  return 2;
}

}  // namespace watcher

namespace {

using watcher::Usage;
using watcher::WatchOptions;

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
    "  --log FILE        append one CSV row per attempt to FILE (a regular file)\n"
    "  --json            one JSON object per event on standard output\n"
    "  --simulate[=...]  simulated writers, e.g. count=3,arrive=0:2:4\n"
    "  --firmware-dir D  the images from D instead of the built-in ones\n"
    "\n"
    "Exit codes: 0 every attempt succeeded, 1 one failed or the log could not\n"
    "be written, 2 usage error, 130 interrupted.\n";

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
        std::optional<int> index = SeriesIndex(value);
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
  watcher::Watch watch(options);
  return watch.Run();
}

}  // namespace quorlex
