// quorlex-cli watch: its options, and the choice between the parent side
// of a session and one attempt's child.
#include "watch.h"

#include <cstdio>
#include <optional>
#include <string>

#include "cli_language.h"
#include "exit_codes.h"
#include "quorlex/tr.h"
#include "quorlex/writer_core.h"
#include "session.h"
#include "session_image.h"
#include "watch_attempt.h"
#include "watch_parent.h"

namespace quorlex {

namespace watcher {

int Usage(const std::string& message) {
  std::fprintf(stderr, "quorlex-cli: %s\n%s\n", message.c_str(), i18n::Tr("Cli", "Try 'quorlex-cli watch --help'.").c_str());
  return kExitUsage;
}

}  // namespace watcher

namespace {

using i18n::Fill;
using i18n::Tr;
using watcher::Usage;
using watcher::WatchOptions;

const i18n::Text kWatchUsage = QLX_TEXT(
    "CliHelp",
    "Usage: quorlex-cli watch --series NAME [--jobs K] [--count N] [--log FILE] [--json]\n"
    "                         [--simulate[=OPTIONS]] [--firmware-dir DIR]\n"
    "                         [--allow-stand-in-images]\n"
    "\n"
    "Re-flashes every writer present and every writer plugged in later with the\n"
    "image of a series, several at once, until --count attempts have ended or\n"
    "Ctrl-C is pressed (running attempts finish; press it again to give them up).\n"
    "A writer left plugged in is not re-flashed until it is plugged in again.\n"
    "\n"
    "  --series NAME     the series, as for transform\n"
    "  --jobs K          at most K attempts at a time (default: every writer present)\n"
    "  --count N         end after N attempts\n"
    "  --log FILE        append one CSV row per attempt to FILE (a regular file);\n"
    "                    a FILE whose header is not this version's (an older\n"
    "                    record) is not appended to: the session stops before\n"
    "                    its first attempt\n"
    "  --json            one JSON object per event on standard output\n"
    "  --simulate[=...]  simulated writers, e.g. count=3,arrive=0:2:4\n"
    "  --firmware-dir D  the maker's images from D (else QUORLEX_FIRMWARE_DIR, else\n"
    "                    the FirmwareFolder setting); the image is checked once,\n"
    "                    before the first attempt, and every attempt sends it\n"
    "  --language CODE   the language of the texts for people; the record and\n"
    "                    the JSON events stay as they are. CODE is one of:\n"
    "                    %1\n"
    "  --allow-stand-in-images\n"
    "                    FOR TEST BENCHES ONLY: lets a stand-in image go to writers\n"
    "                    reached through HID (emulated ones); never a default\n"
    "\n"
    "Exit codes: 0 every attempt succeeded, 1 one failed or the log could not\n"
    "be written (or holds another header), 2 usage error, 4 the series' image\n"
    "is a stand-in and the writers are reached through HID (nothing sent),\n"
    "5 the image from the firmware folder was refused (nothing sent),\n"
    "130 interrupted.\n");

// Takes decimal digits only, so a sign, a space or zero is refused. At most six characters are
// allowed, which keeps the value at 999999 or below and makes an overflow check unnecessary. For
// "042" the value goes 0, 4, 42. On failure *out keeps what it had.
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
      std::fputs(Fill(Tr(kWatchUsage), {LanguageCodes()}).c_str(), stdout);
      return kExitOk;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--attempt") {
      isAttempt = true;
    } else if (arg == kAllowStandInOption) {
      options.allowStandIns = true;
    } else if (name == "--simulate") {
      options.simulate = hasValue ? value : std::string();
    } else if (name == "--series" || name == "--jobs" || name == "--count" || name == "--log" ||
               name == "--firmware-dir" || name == "--device" || name == "--sim-fd" || name == kPreparedImageOption ||
               name == kPreparedSha256Option) {
      if (!take()) return Usage(Fill(Tr("Cli", "%1 needs a value"), {name}));
      if (name == "--series") {
        std::optional<int> index = SeriesIndex(value);
        if (!index) return Usage(Fill(Tr("Cli", "unknown series \"%1\""), {value}));
        options.series = *index;
        options.seriesName = SeriesTable()[size_t(*index)].name;
        haveSeries = true;
      } else if (name == "--jobs") {
        if (!PositiveNumber(value, &options.jobs)) return Usage(Tr("Cli", "--jobs takes a number from 1"));
      } else if (name == "--count") {
        if (!PositiveNumber(value, &options.count)) return Usage(Tr("Cli", "--count takes a number from 1"));
      } else if (name == "--log") {
        if (value.empty()) return Usage(Tr("Cli", "--log needs a file"));
        options.log = value;
      } else if (name == "--firmware-dir") {
        if (value.empty()) return Usage(Tr("Cli", "--firmware-dir needs a folder"));
        options.firmwareDir = value;
      } else if (name == "--device") {
        attempt.device = value;
      } else if (name == kPreparedImageOption) {
        attempt.preparedImage = value;
      } else if (name == kPreparedSha256Option) {
        attempt.preparedSha256 = value;
      } else {
        int fd = -1;
        if (value == "0" || !PositiveNumber(value, &fd)) return Usage(Tr("Cli", "--sim-fd takes a descriptor"));
        attempt.simFd = fd;
      }
    } else {
      return Usage(Fill(Tr("Cli", "unknown option %1 for watch"), {arg}));
    }
  }
  if (!haveSeries) return Usage(Tr("Cli", "watch needs --series NAME"));
  if (isAttempt) {
    if (attempt.device.empty()) return Usage(Tr("Cli", "an attempt needs --device PATH"));
    if (attempt.preparedImage.empty() || attempt.preparedSha256.empty())
      return Usage(Tr("Cli", "an attempt needs its session's prepared image and SHA-256"));
    attempt.series = options.series;
    attempt.allowStandIns = options.allowStandIns;
    return RunAttempt(attempt);
  }
  if (!attempt.device.empty() || attempt.simFd >= 0 || !attempt.preparedImage.empty() ||
      !attempt.preparedSha256.empty())
    return Usage(Tr("Cli", "--device, --sim-fd and a prepared image belong to an attempt"));

  // The session's image, checked once here and handed to every attempt.
  std::unique_ptr<FirmwareCatalog> catalog = MakeSessionCatalog(
      ChooseFirmwareFolder(options.firmwareDir.empty() ? std::nullopt : std::optional(options.firmwareDir)).folder);
  const ImageInfo& image = *catalog->InfoFor(SeriesTable()[size_t(options.series)].resourceId);
  {
    // Simulated writers are the only ones that are not reached through HID.
    std::string reason;
    const int verdict = ImageVerdict(image, !options.simulate.has_value(), options.allowStandIns, &reason);
    if (verdict != kExitOk) {
      std::fprintf(stderr, "quorlex-cli: %s\n", reason.c_str());
      return verdict;
    }
  }
  PreparedImageFile prepared;
  {
    std::string error;
    const std::optional<std::span<const uint8_t>> bytes = catalog->Find(image.resourceId);
    if (!bytes || !prepared.Create(*bytes, &error)) {
      std::fprintf(stderr, "quorlex-cli: %s\n",
                   Fill(Tr("Cli", "the image of %1 could not be prepared: %2"),
                        {image.series, bytes ? error : Tr("Cli", "the catalog has no bytes for it")})
                       .c_str());
      return kExitFailed;
    }
  }
  options.preparedImage = prepared.Path();
  options.preparedSha256 = image.sha256;
  watcher::Watch watch(options);
  return watch.Run();
}

}  // namespace quorlex
