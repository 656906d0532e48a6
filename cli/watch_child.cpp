// An attempt's process as watch sees it: its progress taken from the JSON
// lines on its error output, its last other line kept as its error.
#include "watch_parent.h"

#include <algorithm>

namespace quorlex::watcher {

void Watch::TakeErrLines(Attempt& a) {
  size_t newline;
  while ((newline = a.errPending.find('\n')) != std::string::npos) {
    std::string line = a.errPending.substr(0, newline);
    a.errPending.erase(0, newline + 1);
    // Windows' C runtime ends its text lines in CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
    if (value.is_object() && value.value("event", "") == "progress" && value.contains("percent") &&
        value["percent"].is_number_integer()) {
      a.percent = value["percent"].get<int>();
      // One event per tenth passed, also when a step passes several.
      while (a.lastDecile < std::min(a.percent, 100) / 10) {
        ++a.lastDecile;
        if (m_options.json) Emit({{"event", "progress"}, {"path", a.path}, {"percent", a.lastDecile * 10}});
      }
    } else if (value.is_object() && value.value("event", "") == "started") {
      a.cameUp = true;
    } else if (!line.empty()) {
      const std::string prefix = "quorlex-cli: ";
      a.lastErrLine = line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : line;
    }
  }
}

}  // namespace quorlex::watcher
