// The record of a production line: one CSV row per attempt, appended to a
// file that may be shared by several watch sessions. Each row goes out in
// one write under an exclusive lock and is flushed to disk before the next
// attempt starts, so a crash or a power cut loses at most the attempt under
// way and never damages earlier rows. A new (empty) file gets the header
// first. The record is a regular file that is not read-only (anything else
// is refused when it is opened), and before each row it is checked to be
// still the file at its path, so that no row goes into a file that was
// deleted, moved away or replaced. A file that starts with any other header
// (an older version's columns) is not appended to.
#pragma once

#include <string>
#include <vector>

#include "quorlex/locked_append.h"

namespace quorlex {

// One finished attempt.
struct AttemptRecord {
  std::string start, end;   // ISO 8601 with the zone
  std::string node;         // the device node, e.g. /dev/hidraw3
  std::string place;        // the USB port path, e.g. 1-1.2
  std::string serial;       // the USB serial number, empty when none
  int version = -1;         // boot loader version byte, -1 unknown
  long long deviceId = -1;  // -1 unknown
  long long config0 = -1, config1 = -1;
  std::string series;
  long long imageSize = 0;
  int imageChecksum = -1, writerChecksum = -1;
  std::string result;  // success, verify-failed, transfer-failed, unplugged, no-writer
  double seconds = 0;
  std::string error;
  std::string imageSha256;  // empty when no image was loaded
};

// The column names, in order.
const std::vector<std::string>& LogColumns();

// One field quoted as RFC 4180 asks (in double quotes, a quote doubled).
// Control characters and bytes outside printable ASCII become '?', and a
// leading = + - @ gets a ' in front, so that neither a line-based tool nor
// a spreadsheet takes a device's text for rows or a formula.
std::string CsvText(const std::string& text);

// The row of one record, with its line end.
std::string CsvRow(const AttemptRecord& record);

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
  LockedAppendFile m_file;
  std::string m_path;
  bool m_checkHeader = false;  // until the first locked write after Open
};

}  // namespace quorlex
