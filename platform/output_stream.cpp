// A trace's file, written as it goes: the same on every system above the
// system calls of output_file_*.cpp. The error is for people, in the run's
// language; the command turns it back into English for its --json.
#include "quorlex/display_path.h"
#include "quorlex/output_file.h"
#include "quorlex/tr.h"

namespace quorlex {

OutputStream::~OutputStream() { CloseOutputFile(m_file); }

bool OutputStream::Open(const std::string& path) {
  m_error.clear();
  m_path = path;
  if (path.empty()) return true;
  std::string reason;
  m_file = OpenOutputFile(path, OutputKind::kStream, &reason);
  if (m_file == kNoFile) {
    m_error = i18n::Fill(i18n::Tr("OutputFile", "cannot write the trace %1: %2"), {DisplayPath(path), reason});
    return false;
  }
  return true;
}

void OutputStream::Write(const std::string& text) {
  if (m_file == kNoFile) return;
  std::string reason;
  if (WriteWhole(m_file, text.data(), text.size(), &reason)) return;
  // What was written stays; nothing more goes after a gap.
  m_error = i18n::Fill(i18n::Tr("OutputFile", "cannot write the trace %1: %2; the trace is incomplete"),
                       {DisplayPath(m_path), reason});
  CloseOutputFile(m_file);
  m_file = kNoFile;
}

}  // namespace quorlex
