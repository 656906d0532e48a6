// The command line of the `quorlex` window program: --simulate[=OPTIONS]
// runs against the simulated writer (options as the simulator parses them),
// --help and --version print and end. Arguments that do not begin with "--"
// are left to Qt (for example -platform offscreen).
#pragma once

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
  std::string error;  // for kError: a one-line reason
};

// `args` without the program name.
AppCommandLine ParseAppCommandLine(const std::vector<std::string>& args);

std::string AppHelpText();

}  // namespace quorlex
