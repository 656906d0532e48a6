// The CSV record file of watch: its header, its times and its appends.
// Rows (attempt_record.cpp) and times are the same on every system; the
// locked, flushed append and the file's identity are the platform's
// (quorlex/locked_append.h).
#include "watch_log.h"

#include "quorlex/display_path.h"
#include "quorlex/tr.h"
#include "quorlex/locked_append.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace quorlex {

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
  *error = i18n::Fill(i18n::Tr("Cli", "the record %1 starts with another header than this version's (an older "
                                      "record?); nothing is appended to it: name a new file"),
                      {DisplayPath(m_path)});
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
    *error = i18n::Fill(i18n::Tr("Cli", "cannot write the log %1: %2"), {DisplayPath(path), reason});
    return false;
  }
  return true;
}

bool AttemptLog::StillTheRecord(std::string* error) const {
  std::string reason;
  if (m_file.StillAtPath(&reason)) return true;
  *error = i18n::Fill(i18n::Tr("Cli", "cannot write the log %1: %2"), {DisplayPath(m_path), reason});
  return false;
}

AttemptLog::~AttemptLog() = default;

bool AttemptLog::Open(const std::string& path, std::string* error) {
  if (!OpenRecord(path, error)) return false;
  // The header is read while the first write holds the lock.
  if (!m_file.BeginReading()) {
    *error = i18n::Fill(i18n::Tr("Cli", "cannot read the log %1 to check its header"), {DisplayPath(path)});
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
    *error = i18n::Fill(i18n::Tr("Cli", "cannot write the log %1 (%2): %3"), {DisplayPath(m_path), step, reason});
    return false;
  }
  return end == LockedAppendFile::End::kDone;
}

}  // namespace quorlex
