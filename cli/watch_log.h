// The record of a production line: one CSV row per attempt, appended to a
// file that may be shared by several watch sessions. Each row goes out in
// one write under an exclusive lock and is flushed to disk before the next
// attempt starts, so a crash or a power cut loses at most the attempt under
// way and never damages earlier rows. A new (empty) file gets the header
// first. The record is a regular file that is not read-only (anything else
// is refused when it is opened), and before each row it is checked to be
// still the file at its path, so that no row goes into a file that was
// deleted, moved away or replaced. A file that starts with any other header
// (an older version's columns) is not appended to. The columns and the
// row are the record's (attempt_record.h).
#pragma once

#include <string>

#include "attempt_record.h"

namespace quorlex {

// A time as ISO 8601 in local time with milliseconds and the zone,
// e.g. 2026-03-02T14:05:09.123+01:00.
std::string IsoTime(double unixSeconds);

class AttemptLog {
 public:
  ~AttemptLog();
  // Opens FILE for appending (creating it) and writes the header when it
  // is empty. False with the reason in *error when it cannot be written,
  // is not a regular file (a pipe, a device, a folder), is read-only, or
  // holds rows under another header.
  bool Open(const std::string& path, std::string* error);
  // Appends one row and flushes it to disk; false with the reason, also
  // when the file was deleted, moved or replaced since it was opened.
  bool Append(const AttemptRecord& record, std::string* error);

 private:
  bool WriteLocked(const std::string& text, bool headerIfEmpty, std::string* error);
  // Under the lock, with the file's size: false when a file that holds
  // something does not start with this version's header.
  bool SameHeader(long long size, std::string* error);
  // Opens the record, which must be a regular file that is not read-only;
  // false with the reason.
  bool OpenRecord(const std::string& path, std::string* error);
  // Whether the path still names the file open (not deleted, moved away or
  // replaced since); false with the reason.
  bool StillTheRecord(std::string* error) const;
  static std::string Header();
#ifdef _WIN32
  void CutBack(long long size);
  void* m_handle = nullptr;
#else
  int m_fd = -1;
  int m_headerFd = -1;  // while Open checks the header
#endif
  std::string m_path;
  bool m_checkHeader = false;  // until the first locked write after Open
};

}  // namespace quorlex
