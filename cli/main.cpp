// quorlex-cli: the headless front end over the same writer core as the
// window. It lists writers, connects and shows what the boot loader
// reports, re-flashes a writer with a series' image, shows the image of
// every series, and scans the maker's pages for software updates.
//
// Exit codes (exit_codes.h): 0 success, 1 the transfer or the verification
// failed, 2 usage error, 3 no writer found, 4 the series' image is a
// stand-in and the writer is reached through HID (doctor: a writer found
// but none can be opened), 5 an image from the firmware folder was refused.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "cli_language.h"
#include "display_width.h"
#include "json_output.h"
#include "images_command.h"
#include "list_writers.h"
#include "quorlex/hidapi_backend.h"
#include "quorlex/messages.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/tr.h"
#include "quorlex/updates_command.h"
#include "quorlex/utf8_path.h"
#include "quorlex/writer_core.h"
#include "doctor.h"
#include "session.h"
#include "session_image.h"
#include "terminal_port.h"
#include "tracing_backend.h"
#include "transform_all.h"
#include "writer_filter.h"
#ifdef QUORLEX_WITH_WATCH
#include "watch.h"
#endif

namespace {

using namespace quorlex;
using i18n::Fill;
using i18n::Tr;

const i18n::Text kUsage = QLX_TEXT(
    "CliHelp",
    "Usage: quorlex-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  list                     the writers present (path, vendor:product)\n"
    "  info                     connect and show the boot loader's version byte,\n"
    "                           device id and configuration words\n"
    "  transform --series NAME  re-flash the writer with the image of a series:\n"
    "                           \"ZK31A\", \"ZK32A, ZK33A\" (or ZK32A, ZK33A), \"ZK34A\",\n"
    "                           \"ZK36A\", \"ZK37E\", or its position 0 to 4\n"
    "  transform --all ...      re-flash every writer present at once, one process\n"
    "                           each, and print a summary table\n"
    "  images                   the image of each series: its source, size, sum,\n"
    "                           SHA-256 and state (stand-in, listed, signed,\n"
    "                           unverified, refused and why); nothing is sent\n"
    "  watch --series NAME ...  re-flash every writer present or plugged in later,\n"
    "                           one process each, with a CSV record (--log FILE);\n"
    "                           see 'quorlex-cli watch --help'\n"
    "  updates                  scan the maker's pages for software versions\n"
    "  doctor                   check why a writer cannot be opened (device node,\n"
    "                           udev rule, seat session, library versions)\n"
    "\n"
    "Options:\n"
    "  --device PATH            use the writer at PATH only\n"
    "  --simulate[=OPTIONS]     use the simulated writer; OPTIONS are KEY=VALUE\n"
    "                           pairs such as version=34,spoil=7,delay=2\n"
    "  --trace FILE             record every report in both directions to FILE\n"
    "                           (a file, or a pipe that a program reads)\n"
    "  --json                   (list, info, transform, images, updates) one JSON\n"
    "                           document on standard output instead of the text\n"
    "  --progress=json          (transform) one JSON line per progress step on\n"
    "                           standard error\n"
    "  --firmware-dir DIR       (transform, images) the maker's images from DIR\n"
    "                           (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,\n"
    "                           zk37e.bin; a series without its file keeps the\n"
    "                           built-in image); else QUORLEX_FIRMWARE_DIR, else\n"
    "                           the FirmwareFolder setting. Checked before anything\n"
    "                           is sent (SHA256SUMS, its signature: man quorlex-cli)\n"
    "  --allow-stand-in-images  (transform) FOR TEST BENCHES ONLY: lets a stand-in\n"
    "                           image go to a writer reached through HID (an\n"
    "                           emulated one). Never a default; a real writer given\n"
    "                           a stand-in is left without working firmware\n"
    "  --base-url URL           (updates) the site to scan instead of the setting\n"
    "  --language CODE          the language of the texts for people (else the\n"
    "                           Language setting, else the system's); what\n"
    "                           machines read stays as it is. CODE is one of:\n"
    "                           %1\n"
    "  --help                   this text\n"
    "  --version                the program's version\n"
    "\n"
    "Exit codes: 0 success, 1 transfer or verification failed, 2 usage error,\n"
    "3 no writer found, 4 the series' image is a stand-in and the writer is\n"
    "reached through HID: nothing was sent (doctor: a writer found but none can\n"
    "be opened), 5 an image from the firmware folder was refused: nothing was\n"
    "sent (images: one of them is refused).\n");

struct Arguments {
  std::string command;
  std::optional<std::string> series;
  std::optional<std::string> device;
  std::optional<std::string> simulate;  // set (maybe empty) with --simulate
  std::optional<std::string> trace;
  std::optional<std::string> baseUrl;
  std::optional<std::string> firmwareDir;  // --firmware-dir
  // A child of transform --all: its parent's checked image and its SHA-256.
  std::optional<std::string> preparedImage, preparedSha256;
  bool json = false;
  bool progressJson = false;
  bool all = false;
  bool allowStandIns = false;  // --allow-stand-in-images, for test benches
};

int UsageError(const std::string& message) {
  std::fprintf(stderr, "quorlex-cli: %s\n%s\n", message.c_str(), Tr("Cli", "Try 'quorlex-cli --help'.").c_str());
  return kExitUsage;
}

// Parses the arguments; returns an exit status when the run ends here.
std::optional<int> Parse(int argc, char** argv, Arguments* args) {
  auto value = [&](int& i, const std::string& arg, const std::string& name) -> std::optional<std::string> {
    if (arg.size() > name.size() && arg.compare(0, name.size() + 1, name + "=") == 0)
      return arg.substr(name.size() + 1);
    if (i + 1 < argc) return std::string(argv[++i]);
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto is = [&](const std::string& name) {
      return arg == name || arg.compare(0, name.size() + 1, name + "=") == 0;
    };
    if (arg == "--help" || arg == "-h") {
      std::fputs(Fill(Tr(kUsage), {LanguageCodes()}).c_str(), stdout);
      return kExitOk;
    }
    if (arg == "--version") {
      std::printf("quorlex-cli %s\n", QUORLEX_VERSION);
      return kExitOk;
    }
    if (arg == "--json") {
      args->json = true;
    } else if (arg == "--simulate") {
      args->simulate = "";
    } else if (arg.compare(0, 11, "--simulate=") == 0) {
      args->simulate = arg.substr(11);
    } else if (arg == "--all") {
      args->all = true;
    } else if (arg == kAllowStandInOption) {
      args->allowStandIns = true;
    } else if (is("--progress")) {
      if (arg != "--progress=json") return UsageError(Tr("Cli", "--progress takes =json"));
      args->progressJson = true;
    } else if (is("--series") || is("--device") || is("--trace") || is("--base-url") || is("--firmware-dir") ||
               is(kPreparedImageOption) || is(kPreparedSha256Option)) {
      const std::string name = arg.substr(0, arg.find('='));
      std::optional<std::string> v = value(i, arg, name);
      if (!v) return UsageError(Fill(Tr("Cli", "%1 needs a value"), {name}));
      if (name == "--series") args->series = v;
      if (name == "--device") args->device = v;
      if (name == "--trace") args->trace = v;
      if (name == "--base-url") args->baseUrl = v;
      if (name == kPreparedImageOption) args->preparedImage = v;
      if (name == kPreparedSha256Option) args->preparedSha256 = v;
      if (name == "--firmware-dir") {
        if (v->empty()) return UsageError(Tr("Cli", "--firmware-dir needs a folder"));
        args->firmwareDir = v;
      }
    } else if (!arg.empty() && arg[0] == '-') {
      return UsageError(Fill(Tr("Cli", "unknown option %1"), {arg}));
    } else if (args->command.empty()) {
      args->command = arg;
    } else {
      return UsageError(Fill(Tr("Cli", "unexpected argument %1"), {arg}));
    }
  }
  if (args->command.empty()) return UsageError(Tr("Cli", "no command given"));
  if (args->command != "list" && args->command != "info" && args->command != "transform" &&
      args->command != "images" && args->command != "updates" && args->command != "doctor")
    return UsageError(Fill(Tr("Cli", "unknown command %1"), {args->command}));
  if (args->command == "transform" && !args->series) return UsageError(Tr("Cli", "transform needs --series NAME"));
  if (args->command != "transform" && args->series) return UsageError(Tr("Cli", "--series belongs to transform"));
  if (args->command != "updates" && args->baseUrl) return UsageError(Tr("Cli", "--base-url belongs to updates"));
  if (args->command == "doctor" && args->json) return UsageError(Tr("Cli", "--json belongs to list, info, transform and updates"));
  if (args->command != "transform") {
    if (args->progressJson) return UsageError(Tr("Cli", "--progress belongs to transform"));
    if (args->firmwareDir && args->command != "images")
      return UsageError(Tr("Cli", "--firmware-dir belongs to transform and images"));
    if (args->all) return UsageError(Tr("Cli", "--all belongs to transform"));
    if (args->allowStandIns) return UsageError(Tr("Cli", "--allow-stand-in-images belongs to transform and watch"));
    if (args->preparedImage || args->preparedSha256) return UsageError(Tr("Cli", "a prepared image belongs to transform"));
  }
  if (args->command == "images" && (args->simulate || args->device || args->trace))
    return UsageError(Tr("Cli", "images takes no writer options"));
  if (args->all && args->device) return UsageError(Tr("Cli", "--all and --device exclude each other"));
  if (args->all && args->trace) return UsageError(Tr("Cli", "--trace records one writer; it cannot be used with --all"));
  if (args->preparedImage.has_value() != args->preparedSha256.has_value())
    return UsageError(Tr("Cli", "a prepared image needs its SHA-256, and the SHA-256 its image"));
  if (args->preparedImage && (args->all || args->firmwareDir || !args->device))
    return UsageError(Tr("Cli", "a prepared image is for one writer's process of transform --all"));
  return std::nullopt;
}

struct Backend {
  std::shared_ptr<IHidBackend> backend;
  std::string error;
  // Why the trace is incomplete; empty while every report went into it.
  std::function<std::string()> traceError = [] { return std::string(); };
};

Backend MakeBackend(const Arguments& args) {
  Backend result;
  std::shared_ptr<IHidBackend> backend;
  if (args.simulate) {
    SimOptions options;
    if (!ParseSimOptions(*args.simulate, &options, &result.error)) return result;
    if (args.trace) options.traceFile = *args.trace;
    auto sim = std::make_shared<SimulatedWriter>(options);
    if (!sim->TraceError().empty()) {
      result.error = sim->TraceError();
      return result;
    }
    result.traceError = [sim] { return sim->TraceError(); };
    backend = sim;
  } else {
    backend = std::make_shared<HidapiBackend>();
    if (args.trace) {
      // A pipe is welcome (--trace >(gzip >t.gz)); one that no program
      // reads is refused here rather than waited for.
      auto trace = std::make_unique<OutputStream>();
      if (!trace->Open(*args.trace)) {
        result.error = trace->Error();
        return result;
      }
      auto tracing = std::make_shared<TracingBackend>(backend, std::move(trace));
      result.traceError = [tracing] { return tracing->Error(); };
      backend = tracing;
    }
  }
  if (args.device) backend = std::make_shared<OnePathBackend>(backend, *args.device);
  result.backend = backend;
  return result;
}

// The writers' paths, in the platform's order.
std::vector<std::string> WriterPaths(IHidBackend& backend) {
  std::vector<std::string> paths;
  for (const HidDeviceInfo& info : FindWriters(backend)) paths.push_back(info.path);
  return paths;
}

// list --json: the same writers as one document.
int ListAsJson(IHidBackend& backend) {
  std::vector<ListedWriter> writers;
  for (const HidDeviceInfo& info : FindWriters(backend)) {
    int error = 0;
    std::unique_ptr<IHidDevice> device = backend.Open(info.path, &error);
    // A failed open that leaves error at 0 is listed as ENODEV, because ListJson reads 0 as a
    // writer that opens. The device object is released at the end of each turn, before the next
    // open.
    writers.push_back({info.path, info.vendorId, info.productId, device ? 0 : (error != 0 ? error : ENODEV)});
  }
  std::printf("%s\n", DumpJson(ListJson(writers)).c_str());
  return writers.empty() ? kExitNoWriter : kExitOk;
}

// info --json.
int InfoAsJson(CWriterCore& core) {
  // Run calls this only after a successful connection. The values are written as plain numbers: a
  // version byte of 34 is 34 here, where the text output shows 0x22 (34).
  nlohmann::ordered_json info = {{"path", core.DevicePath()},
                                 {"version", core.m_byFwVersion.load()},
                                 {"device_id", core.m_dwDeviceId.load()},
                                 {"config0", core.m_dwConfig0.load()},
                                 {"config1", core.m_dwConfig1.load()}};
  std::printf("%s\n", DumpJson(info).c_str());
  return kExitOk;
}

// The result field of a transform's document for its exit status.
const char* ResultName(int status) {
  switch (status) {
    case kExitOk: return "success";
    case kExitNoWriter: return "no writer";
    case kExitStandIn: return OutcomeName(Outcome::StandInImage);
    case kExitImageRefused: return OutcomeName(Outcome::ImageRefused);
    default: return "failed";
  }
}

// A transform that ends before any writer is reached, because of its image:
// the reason on standard error and, with --json, the document.
int ImageNotSent(const Arguments& args, int status, const std::string& reason, const ImageInfo& image, int series) {
  std::fprintf(stderr, "quorlex-cli: %s\n", reason.c_str());
  if (args.json) {
    TransformReport report;
    report.series = SeriesTable()[size_t(series)].name;
    report.exitCode = status;
    report.result = ResultName(status);
    if (!image.sha256.empty()) {
      report.imageSize = image.size;
      report.imageChecksum = image.sum16;
      report.imageSha256 = image.sha256;
    }
    report.error = reason;
    std::printf("%s\n", DumpJson(TransformJson(report)).c_str());
  }
  return status;
}

// transform --json: the transform (when connected), then its document, also
// after a failure. `status`: the connection's exit status.
int TransformAsJson(Session& session, int status, int series, std::chrono::steady_clock::time_point started,
                    const std::function<std::string()>& traceError) {
  if (status == kExitOk) status = session.Transform(series);
  // A trace cut short fails the transform in the document too.
  const std::string traceFailure = traceError();
  if (status == kExitOk && !traceFailure.empty()) status = kExitFailed;
  CWriterCore& core = session.Core();
  TransformReport report;
  report.path = status == kExitNoWriter ? std::string() : core.DevicePath();
  report.series = SeriesTable()[size_t(series)].name;
  report.exitCode = status;
  report.result = ResultName(status);
  report.imageSize = status == kExitNoWriter ? 0 : g_nImageLength.load();
  report.imageSha256 = session.ImageSha256();
  report.imageChecksum = core.LastImageChecksum();
  report.deviceChecksum = core.LastDeviceChecksum();
  report.progress = core.LastProgress();
  report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  report.error = session.LastError().empty() ? traceFailure : session.LastError();
  std::printf("%s\n", DumpJson(TransformJson(report)).c_str());
  return status;
}

// transform --all: one child process per writer present, each given the
// image checked here.
int TransformAll(const Arguments& args, IHidBackend& backend, const FirmwareCatalog& catalog, const ImageInfo& image) {
  TransformAllOptions options;
  options.paths = WriterPaths(backend);
  options.json = args.json;
  options.progressJson = args.progressJson;
  PreparedImageFile prepared;
  if (!options.paths.empty()) {
    std::string error;
    const std::optional<std::span<const uint8_t>> bytes = catalog.Find(image.resourceId);
    if (!bytes || !prepared.Create(*bytes, &error)) {
      std::fprintf(stderr, "quorlex-cli: %s\n",
                   Fill(Tr("Cli", "the image of %1 could not be prepared: %2"),
                        {image.series, bytes ? error : Tr("Cli", "the catalog has no bytes for it")})
                       .c_str());
      return kExitFailed;
    }
  }
  // Each writer's process speaks the language of this one.
  options.childArgs = {"transform", "--series", *args.series, kPreparedImageOption, prepared.Path(),
                       kPreparedSha256Option, image.sha256, kLanguageOption, i18n::CurrentLanguage()};
  if (args.simulate) options.childArgs.push_back("--simulate=" + *args.simulate);
  if (args.allowStandIns) options.childArgs.push_back(kAllowStandInOption);
  return RunTransformAll(options);
}

// info: what the boot loader reported, its labels in one column.
void PrintInfo(CWriterCore& core) {
  char version[32], id[16], config0[16], config1[16];
  std::snprintf(version, sizeof version, "0x%02X (%u)", unsigned(core.m_byFwVersion.load()),
                unsigned(core.m_byFwVersion.load()));
  std::snprintf(id, sizeof id, "0x%08X", unsigned(core.m_dwDeviceId.load()));
  std::snprintf(config0, sizeof config0, "0x%08X", unsigned(core.m_dwConfig0.load()));
  std::snprintf(config1, sizeof config1, "0x%08X", unsigned(core.m_dwConfig1.load()));
  const std::pair<std::string, std::string> rows[] = {
      {Tr("Cli", "Writer:"), EscapePathForTerminal(core.DevicePath())},
      {Tr("Cli", "Version:"), version},
      {Tr("Cli", "Device id:"), id},
      // The configuration words' names, as the boot loader's documents have them.
      {"Config0:", config0},
      {"Config1:", config1},
  };
  size_t width = 0;
  for (const auto& row : rows) width = std::max(width, DisplayWidth(row.first));
  for (const auto& row : rows) std::printf("%s%s\n", PadRight(row.first, width + 3).c_str(), row.second.c_str());
}

// list, doctor, info and transform on the backend made for them, with the
// image already checked (`catalog`, `image`: transform only).
int RunWithBackend(const Arguments& args, const std::shared_ptr<IHidBackend>& backend, std::optional<int> series,
                   const FirmwareCatalog* catalog, const ImageInfo& image,
                   const std::function<std::string()>& traceError) {
  if (args.command == "list") return args.json ? ListAsJson(*backend) : ListWriters(*backend, stdout);
  if (args.command == "doctor") return RunDoctor(*backend, args.simulate.has_value(), std::cout);
  if (args.command == "transform") {
    std::string reason;
    const int verdict = ImageVerdict(image, backend->ReachesRealWriters(), args.allowStandIns, &reason);
    if (verdict != kExitOk) return ImageNotSent(args, verdict, reason, image, *series);
  }
  if (args.all) return TransformAll(args, *backend, *catalog, image);

  const auto started = std::chrono::steady_clock::now();
  const bool bar = args.command == "transform" && !args.json && !args.progressJson;
  SessionOptions sessionOptions;
  sessionOptions.progressJson = args.progressJson;
  sessionOptions.resources = catalog;
  sessionOptions.preparedImage = args.preparedImage.has_value();
  sessionOptions.allowStandInImages = args.allowStandIns;
  Session session(backend, std::make_shared<TerminalPort>(args.json ? stderr : stdout, stderr, bar),
                  sessionOptions);
  int status = session.Connect();
  if (args.command == "transform" && args.json) return TransformAsJson(session, status, *series, started, traceError);
  if (status != kExitOk) return status;
  if (args.command == "info") {
    CWriterCore& core = session.Core();
    if (args.json) return InfoAsJson(core);
    PrintInfo(core);
    return kExitOk;
  }
  return session.Transform(*series);
}

int Run(const Arguments& args) {
  if (args.command == "images") return RunImagesCommand(args.firmwareDir, args.json);
  if (args.command == "updates") {
    if (args.simulate || args.device || args.trace)
      return UsageError(Tr("Cli", "updates takes no writer options"));
    UpdatesCommandOptions options;
    options.baseUrl = args.baseUrl;
    options.json = args.json;
    return RunUpdatesCommand(options, std::cout, std::cerr);
  }
  std::optional<int> series;
  if (args.series) {
    series = SeriesIndex(*args.series);
    if (!series) return UsageError(Fill(Tr("Cli", "unknown series \"%1\""), {*args.series}));
  }
  // The image is checked before any writer is opened: from the catalog,
  // or (a child of --all) the parent's prepared file.
  std::unique_ptr<FirmwareCatalog> catalog;
  ImageInfo image;
  if (args.command == "transform") {
    image.series = SeriesTable()[size_t(*series)].name;
    image.resourceId = SeriesTable()[size_t(*series)].resourceId;
    if (args.preparedImage) {
      std::string error;
      if (!LoadPreparedImage(*args.preparedImage, *args.preparedSha256, *series, &error)) {
        image.state = ImageState::Refused;
        return ImageNotSent(args, kExitImageRefused, error, image, *series);
      }
      image.sha256 = *args.preparedSha256;
      image.size = g_nImageLength.load();
      if (IsStandInSha256(image.sha256)) image.state = ImageState::StandIn;
    } else {
      catalog = MakeSessionCatalog(ChooseFirmwareFolder(args.firmwareDir).folder);
      image = *catalog->InfoFor(image.resourceId);
    }
  }
  if (args.all && args.simulate) {
    SimOptions sim;
    std::string error;
    if (ParseSimOptions(*args.simulate, &sim, &error) && !sim.traceFile.empty())
      return UsageError(Tr("Cli", "a trace records one writer; it cannot be used with --all"));
  }
  Backend backend = MakeBackend(args);
  if (!backend.backend) {
    std::fprintf(stderr, "quorlex-cli: %s\n", backend.error.c_str());
    return kExitUsage;
  }
  const int status = RunWithBackend(args, backend.backend, series, catalog.get(), image, backend.traceError);
  // A trace cut short fails the command, whatever the writer did.
  const std::string traceError = backend.traceError();
  if (traceError.empty()) return status;
  std::fprintf(stderr, "quorlex-cli: %s\n", traceError.c_str());
  return status == kExitOk ? kExitFailed : status;
}

}  // namespace

int main(int argc, char** argv) {
  // The language first: every text after this is in it. The commands'
  // parsers see the arguments without it.
  const quorlex::LanguageChoice language = quorlex::SetCliLanguage(argc, argv);
  if (!language.error.empty()) return UsageError(language.error);
  std::vector<char*> rest = quorlex::WithoutLanguage(argc, argv);
  argc = int(rest.size()) - 1;
  argv = rest.data();
#ifdef QUORLEX_WITH_WATCH
  if (argc > 1 && std::strcmp(argv[1], "watch") == 0) return quorlex::RunWatchCommand(argc, argv);
#endif
  Arguments args;
  if (std::optional<int> done = Parse(argc, argv, &args)) return *done;
  return Run(args);
}
