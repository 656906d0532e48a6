// Why a writer that is present may not be opened, as the system tells it:
// the checks `quorlex-cli doctor` makes beyond the writers themselves (on
// Linux the device node, the udev rule, the uaccess tag and the seat
// session). Each finding is one line of the report.
#pragma once

#include <functional>
#include <string>
#include <string_view>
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

// Makes a piece of outside text (a path, a user name, what the system or
// another program said) safe to print.
using OutsideText = std::function<std::string(std::string_view)>;

// `writerPaths`: the writers found; `simulated`: they are the simulated
// writer's, which has no device node. A finding's text is in the current
// language, and every piece of it that the system or other programs said
// has gone through `outside` (the caller's escaping for its terminal), so
// the text is printed as it is.
std::vector<AccessFinding> CheckWriterAccess(const std::vector<std::string>& writerPaths, bool simulated,
                                             const OutsideText& outside);

}  // namespace quorlex
