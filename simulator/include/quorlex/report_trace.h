// The writer's record of its traffic: one line per report, "OUT " or "IN "
// followed by the report's bytes in hex, flushed as it is written so that a
// trace survives a writer that is killed. Used by the simulated writer and
// the emulated USB writer alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace quorlex {

class ReportTrace {
 public:
  // Opens (truncates) the file; an empty path traces nothing. Returns false
  // with a one-line reason in Error() when the file cannot be opened.
  bool Open(const std::string& path);
  bool IsOpen() const { return out_.is_open(); }
  const std::string& Error() const { return error_; }
  void Write(const char* prefix, const uint8_t* data, size_t length);
  // A free-form line, for notes such as protocol violations.
  void Note(const std::string& line);

 private:
  std::ofstream out_;
  std::string error_;
};

}  // namespace quorlex
