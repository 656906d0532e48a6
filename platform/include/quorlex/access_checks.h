// Why a writer that is present may not be opened, as the system tells it:
// the checks `quorlex-cli doctor` makes beyond the writers themselves (on
// Linux the device node, the udev rule, the uaccess tag and the seat
// session). Each finding is one line of the report.
#pragma once

#include <string>
#include <vector>

namespace quorlex {

struct AccessFinding {
  enum class Kind {
    kOk,    // the check passed
    kFix,   // it failed; the text says what to do
    kSkip,  // it could not be made
    kInfo,  // a fact worth having in a report
  };
  Kind kind = Kind::kInfo;
  std::string text;
};

// `writerPaths`: the writers found; `simulated`: they are the simulated
// writer's, which has no device node. Texts may hold whatever the system
// or other programs said: the caller escapes them before printing.
std::vector<AccessFinding> CheckWriterAccess(const std::vector<std::string>& writerPaths, bool simulated);

}  // namespace quorlex
