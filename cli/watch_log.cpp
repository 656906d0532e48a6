// The CSV record of watch. Rows and times are the same on every system;
// the locked, flushed append and the file's identity are the platform's
// (quorlex/locked_append.h).
#include "watch_log.h"

#include "quorlex/display_path.h"
#include "quorlex/locked_append.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace quorlex {
namespace {

std::string Hex(long long value, int digits) {
  if (value < 0) return {};
  char text[24];
  std::snprintf(text, sizeof text, "0x%0*llX", digits, value);
  return text;
}

}  // namespace

const std::vector<std::string>& LogColumns() {
  static const std::vector<std::string> columns = {
      "start",     "end",          "node",           "place",           "serial",  "boot_loader_version",
      "device_id", "config0",      "config1",        "series",          "image_size", "image_checksum",
      "writer_checksum", "result", "seconds",        "error",          "image_sha256"};
  return columns;
}

std::string CsvText(const std::string& text) {
  std::string out = "\"";
  if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) out += '\'';
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"') {
      out += "\"\"";
    } else if (u < 0x20 || u >= 0x7f) {
      out += '?';
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string CsvRow(const AttemptRecord& r) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", r.seconds);
  const std::vector<std::string> fields = {
      r.start,
      r.end,
      CsvText(r.node),
      CsvText(r.place),
      CsvText(r.serial),
      Hex(r.version, 2),
      Hex(r.deviceId, 8),
      Hex(r.config0, 8),
      Hex(r.config1, 8),
      CsvText(r.series),
      std::to_string(r.imageSize),
      Hex(r.imageChecksum, 4),
      Hex(r.writerChecksum, 4),
      r.result,
      seconds,
      CsvText(r.error),
      r.imageSha256,
  };
  std::string row;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ',';
    row += fields[i];
  }
  row += "\r\n";
  return row;
}

#ifdef _WIN32
namespace {

// Days since 1970-01-01 of a civil date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + (long long)doe - 719468;
}

long long SecondsOf(const struct tm& t) {
  return DaysFromCivil(t.tm_year + 1900LL, unsigned(t.tm_mon + 1), unsigned(t.tm_mday)) * 86400 +
         t.tm_hour * 3600LL + t.tm_min * 60LL + t.tm_sec;
}

}  // namespace
#endif

std::string IsoTime(double unixSeconds) {
  const time_t whole = time_t(std::floor(unixSeconds));
  int millis = int((unixSeconds - double(whole)) * 1000);
  if (millis > 999) millis = 999;
  struct tm local;
  char base[32], zone[8];
#ifdef _WIN32
  // Windows' %z names the zone instead of giving its offset: the offset is
  // the local time's distance from UTC.
  struct tm utc;
  localtime_s(&local, &whole);
  gmtime_s(&utc, &whole);
  const long long offset = (SecondsOf(local) - SecondsOf(utc)) / 60;
  const long long magnitude = offset < 0 ? -offset : offset;
  std::snprintf(zone, sizeof zone, "%c%02lld%02lld", offset < 0 ? '-' : '+', magnitude / 60 % 100, magnitude % 60);
#else
  localtime_r(&whole, &local);
  std::strftime(zone, sizeof zone, "%z", &local);  // +hhmm
#endif
  std::strftime(base, sizeof base, "%Y-%m-%dT%H:%M:%S", &local);
  char text[64];
  std::snprintf(text, sizeof text, "%s.%03d%.3s:%.2s", base, millis, zone, zone + 3);
  return text;
}

bool AttemptLog::SameHeader(long long size, std::string* error) {
  const std::string header = Header();
  if (size >= (long long)header.size() && m_file.ReadStart(header.size()) == header) return true;
  *error = "the record " + DisplayPath(m_path) +
           " starts with another header than this version's (an older record?); nothing is appended to it: name "
           "a new file";
  return false;
}

std::string AttemptLog::Header() {
  std::string text;
  const std::vector<std::string>& columns = LogColumns();
  for (size_t i = 0; i < columns.size(); ++i) text += (i ? "," : "") + columns[i];
  text += "\r\n";
  return text;
}

// What the record may be, and that it stays the same file, is checked by
// the platform's output files: a regular file, never read-only, opened
// without blocking.
bool AttemptLog::OpenRecord(const std::string& path, std::string* error) {
  m_path = path;
  std::string reason;
  if (!m_file.Open(path, &reason)) {
    *error = "cannot write the log " + DisplayPath(path) + ": " + reason;
    return false;
  }
  return true;
}

bool AttemptLog::StillTheRecord(std::string* error) const {
  std::string reason;
  if (m_file.StillAtPath(&reason)) return true;
  *error = "cannot write the log " + DisplayPath(m_path) + ": " + reason;
  return false;
}

AttemptLog::~AttemptLog() = default;

bool AttemptLog::Open(const std::string& path, std::string* error) {
  if (!OpenRecord(path, error)) return false;
  // The header is read while the first write holds the lock.
  if (!m_file.BeginReading()) {
    *error = "cannot read the log " + DisplayPath(path) + " to check its header";
    return false;
  }
  m_checkHeader = true;
  const bool ok = WriteLocked({}, true, error);
  m_file.EndReading();
  return ok;
}

bool AttemptLog::Append(const AttemptRecord& record, std::string* error) {
  return WriteLocked(CsvRow(record), true, error);
}

bool AttemptLog::WriteLocked(const std::string& row, bool headerIfEmpty, std::string* error) {
  if (!row.empty() && !StillTheRecord(error)) return false;
  std::string step, reason;
  const LockedAppendFile::End end = m_file.Append(
      [&](long long size, std::string* text) {
        if (m_checkHeader && size > 0 && !SameHeader(size, error)) return false;
        m_checkHeader = false;
        if (headerIfEmpty && size == 0) *text = Header();
        *text += row;
        return true;
      },
      &step, &reason);
  if (end == LockedAppendFile::End::kFailed) {
    *error = "cannot write the log " + DisplayPath(m_path) + " (" + step + "): " + reason;
    return false;
  }
  return end == LockedAppendFile::End::kDone;
}

}  // namespace quorlex
