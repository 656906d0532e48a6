// Parsing of the window program's own options, and its texts for the
// terminal (the help, the reason a command line is refused).
#include "quorlex/app_command_line.h"

#include "quorlex/tr.h"

namespace quorlex {

using i18n::Fill;
using i18n::Tr;

// Turns the argument list into one AppCommandLine record and supplies the help and version texts
// that main prints. Arguments are read left to right, and the first help, version or bad option
// ends the parse, so "--help --bogus" asks for help while "--bogus --help" is an error.
const char* const kQuorlexVersionText = "quorlex " QUORLEX_VERSION_STRING;

namespace {

// The codes --language takes, for the help and the refusal of one it does
// not know: "en, zh_CN, ...".
std::string LanguageCodes() {
  std::string codes;
  for (const i18n::Language& language : i18n::Languages()) {
    if (!language.offered) continue;
    if (!codes.empty()) codes += ", ";
    codes += language.code;
  }
  return codes;
}

}  // namespace

AppCommandLine ParseAppCommandLine(const std::vector<std::string>& args) {
  AppCommandLine result;
  auto fail = [&result](std::string reason) {
    result.action = AppCommandLine::Action::kError;
    result.error = std::move(reason);
    return result;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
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
    if (arg == "--language" || arg.rfind("--language=", 0) == 0) {
      std::string code;
      if (arg.size() > 10) {
        code = arg.substr(11);
      } else if (i + 1 < args.size()) {
        code = args[++i];
      }
      if (code.empty()) return fail(Tr("QtWindow", "--language needs a language code"));
      // The pseudo-language of the layout tests is taken too, though not
      // offered in the window.
      if (i18n::NormalizeLanguage(code).empty())
        return fail(Fill(Tr("QtWindow", "--language: no language %1 (one of %2)"), {code, LanguageCodes()}));
      result.language = code;
      continue;
    }
    if (arg.rfind("--", 0) == 0) return fail(Fill(Tr("QtWindow", "unknown option %1"), {arg}));
  }
  return result;
}

std::string StartLanguage(const AppCommandLine& command, const std::string& setting,
                          std::span<const std::string> systemLanguages) {
  return i18n::ChooseLanguage(command.language, setting, systemLanguages);
}

std::string AppHelpText() {
  return Fill(Tr("QtWindow",
            "Usage: quorlex [--simulate[=OPTIONS]] [--language CODE]\n"
            "Re-flashes the USB writer through its boot loader so that it serves\n"
            "another IC series: connect, choose the IC series, press Transform.\n"
            "\n"
            "  --simulate[=OPTIONS]  use the simulated writer instead of USB; F8 or the\n"
            "                        window menu unplugs and plugs it back. OPTIONS are\n"
            "                        comma-separated KEY=VALUE items: version, devid,\n"
            "                        config0, config1, delay (ms per answer), spoil,\n"
            "                        short, stale, silent, unplug (packet numbers),\n"
            "                        writer, absent, count, trace=FILE\n"
            "  --language CODE       show the window in this language instead of the\n"
            "                        one chosen in the window menu or the system's;\n"
            "                        CODE is one of: %1\n"
            "  --help                show this text\n"
            "  --version             show the version\n"
            "\n"
            "The maker's firmware images (zk31a.bin, zk32a.bin, zk34a.bin, zk36a.bin,\n"
            "zk37e.bin) are taken from the folder named by QUORLEX_FIRMWARE_DIR=DIR, else\n"
            "from the one chosen with \"Firmware folder...\" in the window menu. A series\n"
            "the folder lacks keeps its built-in image, a stand-in that is never sent to\n"
            "a writer reached through USB.\n"),
              {LanguageCodes()});
}

std::string AppCommandLineErrorText(const AppCommandLine& command) {
  return Fill(Tr("QtWindow", "quorlex: %1\nTry 'quorlex --help'.\n"), {command.error});
}

}  // namespace quorlex
