// What the locked append does alike on every system: the record is opened
// and checked as an output file of kind kRecord (output_file.h); the lock,
// the write and the flush are each system's (posix/, windows/).
#include "quorlex/locked_append.h"

namespace quorlex {

bool LockedAppendFile::Open(const std::string& path, std::string* reason) {
  m_path = path;
  m_file = OpenOutputFile(path, OutputKind::kRecord, reason);
  return m_file != kNoFile;
}

bool LockedAppendFile::StillAtPath(std::string* reason) const { return quorlex::StillAtPath(m_file, m_path, reason); }

}  // namespace quorlex
