// transform --all: every writer present is re-flashed at once, each by a
// child process of this program (`transform --device PATH --json
// --progress=json`), since the writer core keeps process-wide state. The
// children's progress lines become one line per writer on a terminal; at the
// end a summary table (or, with --json, a JSON array) is printed.
#pragma once

#include <string>
#include <vector>

namespace quorlex {

struct TransformAllOptions {
  std::vector<std::string> paths;      // the writers, in enumeration order
  std::vector<std::string> childArgs;  // "transform", "--series", ... without the device
  bool json = false;                   // a JSON array instead of the table
  bool progressJson = false;           // pass the children's progress lines on
};

// Returns the exit status: 0 when every writer succeeded, 3 when there is
// none, 1 otherwise.
int RunTransformAll(const TransformAllOptions& options);

}  // namespace quorlex
