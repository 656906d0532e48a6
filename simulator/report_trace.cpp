// Hex lines of the writer's traffic.
#include "quorlex/report_trace.h"

namespace quorlex {

bool ReportTrace::Open(const std::string& path) { return m_out.Open(path); }

void ReportTrace::Write(const char* prefix, const uint8_t* data, size_t length) {
  if (!m_out.IsOpen()) return;
  static const char digits[] = "0123456789abcdef";
  std::string line = prefix;
  line.reserve(line.size() + 2 * length + 1);
  for (size_t i = 0; i < length; ++i) {
    line += digits[data[i] >> 4];
    line += digits[data[i] & 15];
  }
  line += '\n';
  m_out.Write(line);
}

void ReportTrace::Note(const std::string& line) {
  if (!m_out.IsOpen()) return;
  m_out.Write(line + '\n');
}

}  // namespace quorlex
