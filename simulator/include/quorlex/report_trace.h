// The writer's record of its traffic: one line per report, "OUT " or "IN "
// followed by the report's bytes in hex, flushed as it is written so that a
// trace survives a writer that is killed. The file may be a pipe (opened
// without blocking: one that no program reads is an error at once); a
// write that fails (a full disk) stops the trace and is kept in Error(),
// for the command to fail with. Used by the simulated writer and the
// emulated USB writer alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "quorlex/output_file.h"

namespace quorlex {

class ReportTrace {
 public:
  // Opens (truncates) the file; an empty path traces nothing. Returns false
  // with a one-line reason in Error() when the file cannot be opened; a
  // later write that fails leaves its reason there too.
  bool Open(const std::string& path);
  bool IsOpen() const { return m_out.IsOpen(); }
  const std::string& Error() const { return m_out.Error(); }
  void Write(const char* prefix, const uint8_t* data, size_t length);
  // A free-form line, for notes such as protocol violations.
  void Note(const std::string& line);

 private:
  OutputStream m_out;
};

}  // namespace quorlex
