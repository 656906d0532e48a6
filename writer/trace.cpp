// The diagnostic trace and the printf-style formatting of its texts. Texts
// go nowhere unless a sink is set, or to standard error with
// QUORLEX_TRACE=1.
#include "quorlex/trace.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace quorlex {
namespace {

std::mutex g_traceLock;
std::function<void(const std::string&)>& TraceSink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

}  // namespace

void TraceMessage(const std::string& text) {
  std::lock_guard<std::mutex> lock(g_traceLock);
  if (TraceSink()) {
    TraceSink()(text);
    return;
  }
  static const bool toStderr = [] {
    const char* value = std::getenv("QUORLEX_TRACE");
    return value && std::strcmp(value, "1") == 0;
  }();
  if (toStderr) std::fprintf(stderr, "quorlex: %s\n", text.c_str());
}

void SetTraceSink(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::mutex> lock(g_traceLock);
  TraceSink() = std::move(sink);
}

std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(length > 0 ? size_t(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
  va_end(args);
  return text;
}

}  // namespace quorlex
