// quorlex-cli: the headless front end over the same writer core as the
// window. It lists writers, connects and shows what the boot loader
// reports, re-flashes a writer with a series' image, and scans the maker's
// pages for software updates.
//
// Exit codes: 0 success, 1 the transfer or the verification failed, 2 usage
// error, 3 no writer found.
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "quorlex/hidapi_backend.h"
#include "quorlex/messages.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/updates_command.h"
#include "quorlex/writer_core.h"
#include "session.h"
#include "terminal_port.h"
#include "tracing_backend.h"

namespace {

using namespace quorlex;

const char* kUsage =
    "Usage: quorlex-cli COMMAND [OPTIONS]\n"
    "\n"
    "Commands:\n"
    "  list                     the writers present (path, vendor:product)\n"
    "  info                     connect and show the boot loader's version byte,\n"
    "                           device id and configuration words\n"
    "  transform --series NAME  re-flash the writer with the image of a series:\n"
    "                           \"ZK31A\", \"ZK32A, ZK33A\" (or ZK32A, ZK33A), \"ZK34A\",\n"
    "                           \"ZK36A\", \"ZK37E\", or its position 0 to 4\n"
    "  updates                  scan the maker's pages for software versions\n"
    "\n"
    "Options:\n"
    "  --device PATH            use the writer at PATH only\n"
    "  --simulate[=OPTIONS]     use the simulated writer; OPTIONS are KEY=VALUE\n"
    "                           pairs such as version=34,spoil=7,delay=2\n"
    "  --trace FILE             record every report in both directions to FILE\n"
    "  --base-url URL           (updates) the site to scan instead of the setting\n"
    "  --help                   this text\n"
    "  --version                the program's version\n"
    "\n"
    "Exit codes: 0 success, 1 transfer or verification failed, 2 usage error,\n"
    "3 no writer found.\n";

struct Arguments {
  std::string command;
  std::optional<std::string> series;
  std::optional<std::string> device;
  std::optional<std::string> simulate;  // set (maybe empty) with --simulate
  std::optional<std::string> trace;
  std::optional<std::string> baseUrl;
};

int UsageError(const std::string& message) {
  std::fprintf(stderr, "quorlex-cli: %s\nTry 'quorlex-cli --help'.\n", message.c_str());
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
      std::fputs(kUsage, stdout);
      return kExitOk;
    }
    if (arg == "--version") {
      std::printf("quorlex-cli %s\n", QUORLEX_VERSION);
      return kExitOk;
    }
    if (arg == "--simulate") {
      args->simulate = "";
    } else if (arg.compare(0, 11, "--simulate=") == 0) {
      args->simulate = arg.substr(11);
    } else if (is("--series") || is("--device") || is("--trace") || is("--base-url")) {
      const std::string name = arg.substr(0, arg.find('='));
      std::optional<std::string> v = value(i, arg, name);
      if (!v) return UsageError(name + " needs a value");
      if (name == "--series") args->series = v;
      if (name == "--device") args->device = v;
      if (name == "--trace") args->trace = v;
      if (name == "--base-url") args->baseUrl = v;
    } else if (!arg.empty() && arg[0] == '-') {
      return UsageError("unknown option " + arg);
    } else if (args->command.empty()) {
      args->command = arg;
    } else {
      return UsageError("unexpected argument " + arg);
    }
  }
  if (args->command.empty()) return UsageError("no command given");
  if (args->command != "list" && args->command != "info" && args->command != "transform" &&
      args->command != "updates")
    return UsageError("unknown command " + args->command);
  if (args->command == "transform" && !args->series) return UsageError("transform needs --series NAME");
  if (args->command != "transform" && args->series) return UsageError("--series belongs to transform");
  if (args->command != "updates" && args->baseUrl) return UsageError("--base-url belongs to updates");
  return std::nullopt;
}

// The combo position of a series name or position; nullopt when unknown.
std::optional<int> SeriesIndex(const std::string& name) {
  const auto& table = SeriesTable();
  for (size_t i = 0; i < table.size(); ++i)
    if (strcasecmp(name.c_str(), table[i].name) == 0) return int(i);
  if (strcasecmp(name.c_str(), "ZK32A") == 0 || strcasecmp(name.c_str(), "ZK33A") == 0) return 1;
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '4') return name[0] - '0';
  return std::nullopt;
}

// Shows only the interface at one path (--device).
class OnePathBackend final : public IHidBackend {
 public:
  OnePathBackend(std::shared_ptr<IHidBackend> inner, std::string path)
      : m_inner(std::move(inner)), m_path(std::move(path)) {}
  std::vector<HidDeviceInfo> Enumerate() override {
    std::vector<HidDeviceInfo> out;
    for (HidDeviceInfo& info : m_inner->Enumerate())
      if (info.path == m_path) out.push_back(info);
    return out;
  }
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override {
    return m_inner->Open(path, errorCode);
  }

 private:
  std::shared_ptr<IHidBackend> m_inner;
  std::string m_path;
};

struct Backend {
  std::shared_ptr<IHidBackend> backend;
  std::string error;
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
    backend = sim;
  } else {
    backend = std::make_shared<HidapiBackend>();
    if (args.trace) {
      std::FILE* file = std::fopen(args.trace->c_str(), "w");
      if (!file) {
        result.error = "cannot write the trace file " + *args.trace + ": " + std::strerror(errno);
        return result;
      }
      backend = std::make_shared<TracingBackend>(backend, file);
    }
  }
  if (args.device) backend = std::make_shared<OnePathBackend>(backend, *args.device);
  result.backend = backend;
  return result;
}

int List(IHidBackend& backend) {
  int writers = 0;
  for (const HidDeviceInfo& info : backend.Enumerate()) {
    if (info.vendorId != WRITER_VID || info.productId != WRITER_PID) continue;
    ++writers;
    int error = 0;
    std::unique_ptr<IHidDevice> device = backend.Open(info.path, &error);
    std::printf("%s  %04x:%04x", info.path.c_str(), info.vendorId, info.productId);
    if (!device && error == EACCES)
      std::printf("  (found but cannot open: permission denied; %s)", kRulesHint);
    else if (!device)
      std::printf("  (found but cannot open: %s)", std::strerror(error));
    std::printf("\n");
  }
  if (writers == 0) {
    std::printf("No writer found.\n");
    return kExitNoWriter;
  }
  return kExitOk;
}

int Run(const Arguments& args) {
  if (args.command == "updates") {
    if (args.simulate || args.device || args.trace)
      return UsageError("updates takes no writer options");
    return RunUpdatesCommand(args.baseUrl.value_or(""), std::cout, std::cerr);
  }
  std::optional<int> series;
  if (args.series) {
    series = SeriesIndex(*args.series);
    if (!series) return UsageError("unknown series \"" + *args.series + "\"");
  }
  Backend backend = MakeBackend(args);
  if (!backend.backend) {
    std::fprintf(stderr, "quorlex-cli: %s\n", backend.error.c_str());
    return kExitUsage;
  }
  if (args.command == "list") return List(*backend.backend);

  Session session(backend.backend, std::make_shared<TerminalPort>(stdout, stderr, args.command == "transform"));
  int status = session.Connect();
  if (status != kExitOk) return status;
  if (args.command == "info") {
    CWriterCore& core = session.Core();
    std::printf("Writer:      %s\n", core.DevicePath().c_str());
    std::printf("Version:     0x%02X (%u)\n", unsigned(core.m_byFwVersion.load()), unsigned(core.m_byFwVersion.load()));
    std::printf("Device id:   0x%08X\n", unsigned(core.m_dwDeviceId.load()));
    std::printf("Config0:     0x%08X\n", unsigned(core.m_dwConfig0.load()));
    std::printf("Config1:     0x%08X\n", unsigned(core.m_dwConfig1.load()));
    return kExitOk;
  }
  return session.Transform(*series);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (std::optional<int> done = Parse(argc, argv, &args)) return *done;
  return Run(args);
}
