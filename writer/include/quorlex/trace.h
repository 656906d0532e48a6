// The diagnostic trace hook and the formatting of its texts.
#pragma once

#include <functional>
#include <string>

namespace quorlex {

// The diagnostic trace: texts go nowhere unless a sink is set or
// QUORLEX_TRACE=1 (then to standard error).
void TraceMessage(const std::string& text);
void SetTraceSink(std::function<void(const std::string&)> sink);

// Formats like printf into a std::string.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace quorlex
