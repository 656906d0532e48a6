// The command line of the `quorlex` window program: --simulate[=OPTIONS]
// runs against the simulated writer (options as the simulator parses them),
// --language CODE shows the window in that language (before the Language
// setting and the system's languages), --help and --version print and end.
// Arguments that do not begin with "--" are left to Qt (for example
// -platform offscreen).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "quorlex/simulated_writer.h"

namespace quorlex {

extern const char* const kQuorlexVersionText;  // "quorlex 1.0.0.1"

struct AppCommandLine {
  enum class Action { kRun, kHelp, kVersion, kError };
  Action action = Action::kRun;
  bool simulate = false;
  SimOptions simOptions;
  std::string language;  // --language's code as given; empty: not given
  std::string error;     // for kError: a one-line reason, in the current language
};

// `args` without the program name.
AppCommandLine ParseAppCommandLine(const std::vector<std::string>& args);

// The language the program starts in: --language's, else the Language
// setting, else the first of the system's languages that Quorlex has,
// else English. `systemLanguages` as SystemUiLanguages() gives them.
std::string StartLanguage(const AppCommandLine& command, const std::string& setting,
                          std::span<const std::string> systemLanguages);

// In the current language.
std::string AppHelpText();
// What the program prints for a command line it cannot use.
std::string AppCommandLineErrorText(const AppCommandLine& command);

}  // namespace quorlex
