// Hex lines of the writer's traffic.
#include "quorlex/report_trace.h"

#include <cerrno>
#include <cstring>

#include "quorlex/utf8_path.h"

namespace quorlex {

// An empty path means no trace was asked for: it succeeds without opening the stream, and on a
// stream never opened Write and Note return at once.
bool ReportTrace::Open(const std::string& path) {
  error_.clear();
  if (path.empty()) return true;
  out_.open(PathFromUtf8(path), std::ios::out | std::ios::trunc | std::ios::binary);
  if (!out_.is_open()) {
    error_ = "cannot open trace file \"" + path + "\": " + std::strerror(errno);
    return false;
  }
  return true;
}

void ReportTrace::Write(const char* prefix, const uint8_t* data, size_t length) {
  if (!out_.is_open()) return;
  static const char digits[] = "0123456789abcdef";
  std::string line = prefix;
  line.reserve(line.size() + 2 * length + 1);
  for (size_t i = 0; i < length; ++i) {
    // High half first, so the byte 0xA5 is written as "a5".
    line += digits[data[i] >> 4];
    line += digits[data[i] & 15];
  }
  line += '\n';
  // Flushed line by line, so the lines before a crash or a kill are already in the file.
  out_ << line << std::flush;
}

void ReportTrace::Note(const std::string& line) {
  if (!out_.is_open()) return;
  out_ << line << '\n' << std::flush;
}

}  // namespace quorlex
