// The CSV record of watch.
#include "watch_log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
      "writer_checksum", "result", "seconds",        "error"};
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
  };
  std::string row;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ',';
    row += fields[i];
  }
  row += "\r\n";
  return row;
}

std::string IsoTime(double unixSeconds) {
  const time_t whole = time_t(std::floor(unixSeconds));
  int millis = int((unixSeconds - double(whole)) * 1000);
  if (millis > 999) millis = 999;
  struct tm local;
  localtime_r(&whole, &local);
  char base[32], zone[8];
  std::strftime(base, sizeof base, "%Y-%m-%dT%H:%M:%S", &local);
  std::strftime(zone, sizeof zone, "%z", &local);  // +hhmm
  char text[64];
  std::snprintf(text, sizeof text, "%s.%03d%.3s:%.2s", base, millis, zone, zone + 3);
  return text;
}

AttemptLog::~AttemptLog() {
  if (m_fd >= 0) close(m_fd);
}

bool AttemptLog::Open(const std::string& path, std::string* error) {
  m_path = path;
  m_fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (m_fd < 0) {
    *error = "cannot write the log " + path + ": " + std::strerror(errno);
    return false;
  }
  return WriteLocked({}, true, error);
}

bool AttemptLog::Append(const AttemptRecord& record, std::string* error) {
  return WriteLocked(CsvRow(record), true, error);
}

bool AttemptLog::WriteLocked(const std::string& row, bool headerIfEmpty, std::string* error) {
  auto fail = [&](const char* what) {
    *error = "cannot write the log " + m_path + " (" + what + "): " + std::strerror(errno);
    return false;
  };
  if (m_fd < 0) {
    errno = EBADF;
    return fail("not open");
  }
  while (flock(m_fd, LOCK_EX) != 0) {
    if (errno != EINTR) return fail("lock");
  }
  std::string text;
  struct stat info;
  if (fstat(m_fd, &info) != 0) {
    flock(m_fd, LOCK_UN);
    return fail("size");
  }
  if (headerIfEmpty && info.st_size == 0) {
    const std::vector<std::string>& columns = LogColumns();
    for (size_t i = 0; i < columns.size(); ++i) text += (i ? "," : "") + columns[i];
    text += "\r\n";
  }
  text += row;
  bool ok = true;
  if (!text.empty()) {
    // One write, so that rows of sessions sharing the file never mix; a
    // short write (a full disk) is undone, so no half row stays behind.
    const ssize_t n = write(m_fd, text.data(), text.size());
    if (n != ssize_t(text.size())) {
      const int saved = n < 0 ? errno : ENOSPC;
      if (n > 0 && ftruncate(m_fd, info.st_size) != 0) {
      }
      errno = saved;
      ok = fail("write");
    } else if (fdatasync(m_fd) != 0 && errno != EINVAL) {
      // EINVAL: a pipe or a terminal, which holds nothing to flush.
      ok = fail("flush to disk");
    }
  }
  flock(m_fd, LOCK_UN);
  return ok;
}

}  // namespace quorlex
