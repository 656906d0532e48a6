// A trace's file, written as it goes: the same on every system above the
// system calls of output_file_*.cpp.
#include "quorlex/display_path.h"
#include "quorlex/output_file.h"

namespace quorlex {

OutputStream::~OutputStream() { CloseOutputFile(m_file); }

bool OutputStream::Open(const std::string& path) {
  m_error.clear();
  m_path = path;
  if (path.empty()) return true;
  std::string reason;
  m_file = OpenOutputFile(path, OutputKind::kStream, &reason);
  if (m_file == kNoFile) {
    m_error = "cannot write the trace " + DisplayPath(path) + ": " + reason;
    return false;
  }
  return true;
}

void OutputStream::Write(const std::string& text) {
  if (m_file == kNoFile) return;
  std::string reason;
  if (WriteWhole(m_file, text.data(), text.size(), &reason)) return;
  // What was written stays; nothing more goes after a gap.
  m_error = "cannot write the trace " + DisplayPath(m_path) + ": " + reason + "; the trace is incomplete";
  CloseOutputFile(m_file);
  m_file = kNoFile;
}

}  // namespace quorlex
