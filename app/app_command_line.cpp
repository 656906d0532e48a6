// Parsing of the window program's own options.
#include "quorlex/app_command_line.h"

namespace quorlex {

const char* const kQuorlexVersionText = "quorlex " QUORLEX_VERSION_STRING;

AppCommandLine ParseAppCommandLine(const std::vector<std::string>& args) {
  AppCommandLine result;
  auto fail = [&result](std::string reason) {
    result.action = AppCommandLine::Action::kError;
    result.error = std::move(reason);
    return result;
  };
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      result.action = AppCommandLine::Action::kHelp;
      return result;
    }
    if (arg == "--version") {
      result.action = AppCommandLine::Action::kVersion;
      return result;
    }
    if (arg == "--simulate" || arg.rfind("--simulate=", 0) == 0) {
      const std::string text = arg.size() > 10 ? arg.substr(11) : std::string();
      SimOptions options;
      std::string error;
      if (!ParseSimOptions(text, &options, &error)) return fail("--simulate: " + error);
      result.simulate = true;
      result.simOptions = std::move(options);
      continue;
    }
    if (arg.rfind("--", 0) == 0) return fail("unknown option " + arg);
  }
  return result;
}

std::string AppHelpText() {
  return "Usage: quorlex [--simulate[=OPTIONS]]\n"
         "Re-flashes the USB writer through its boot loader so that it serves\n"
         "another IC series: connect, choose the IC series, press Transform.\n"
         "\n"
         "  --simulate[=OPTIONS]  use the simulated writer instead of USB; F8 or the\n"
         "                        window menu unplugs and plugs it back. OPTIONS are\n"
         "                        comma-separated KEY=VALUE items: version, devid,\n"
         "                        config0, config1, delay (ms per answer), spoil,\n"
         "                        short, stale, silent, unplug (packet numbers),\n"
         "                        writer, absent, count, trace=FILE\n"
         "  --help                show this text\n"
         "  --version             show the version\n"
         "\n"
         "The maker's firmware images (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,\n"
         "zk37e.bin) are taken from the folder named by QUORLEX_FIRMWARE_DIR=DIR, else\n"
         "from the one chosen with \"Firmware folder...\" in the window menu. A series\n"
         "the folder lacks keeps its built-in image, a stand-in that is never sent to\n"
         "a writer reached through USB.\n";
}

}  // namespace quorlex
