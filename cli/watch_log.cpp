// The CSV record file of watch: its header, its times and its appends.
// Rows (attempt_record.cpp) and times are the same on every system; the
// locked, flushed append is flock, write and fdatasync on Linux and
// LockFileEx, WriteFile and FlushFileBuffers on Windows.
#include "watch_log.h"

#include "quorlex/display_path.h"
#include "quorlex/output_file.h"

#ifdef _WIN32
#include <windows.h>

#include "wide_text.h"
#else
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
  std::string start(header.size(), '\0');
  long long got = 0;
  if (size >= (long long)header.size()) {
#ifdef _WIN32
    OVERLAPPED at{};
    DWORD n = 0;
    if (ReadFile(static_cast<HANDLE>(m_handle), start.data(), DWORD(start.size()), &n, &at)) got = n;
#else
    const ssize_t n = pread(m_headerFd, start.data(), start.size(), 0);
    got = n < 0 ? 0 : n;
#endif
  }
  if (got == (long long)header.size() && start == header) return true;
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
  const NativeFile file = OpenOutputFile(path, OutputKind::kRecord, &reason);
  if (file == kNoFile) {
    *error = "cannot write the log " + DisplayPath(path) + ": " + reason;
    return false;
  }
#ifdef _WIN32
  m_handle = file;
#else
  m_fd = file;
#endif
  return true;
}

bool AttemptLog::StillTheRecord(std::string* error) const {
#ifdef _WIN32
  const NativeFile file = m_handle;
#else
  const NativeFile file = m_fd;
#endif
  std::string reason;
  if (StillAtPath(file, m_path, &reason)) return true;
  *error = "cannot write the log " + DisplayPath(m_path) + ": " + reason;
  return false;
}

#ifdef _WIN32
namespace {

std::string WindowsError(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message = n > 0 ? NarrowText(std::wstring_view(text, n)) : "error " + std::to_string(code);
  if (text) LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
    message.pop_back();
  return message;
}

// The lock covers one byte far past any real end, so that it orders the
// sessions sharing the file without keeping readers out of its rows.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;

}  // namespace

AttemptLog::~AttemptLog() {
  if (m_handle != nullptr) CloseHandle(static_cast<HANDLE>(m_handle));
}

bool AttemptLog::Open(const std::string& path, std::string* error) {
  if (!OpenRecord(path, error)) return false;
  m_checkHeader = true;
  return WriteLocked({}, true, error);
}

bool AttemptLog::Append(const AttemptRecord& record, std::string* error) {
  return WriteLocked(CsvRow(record), true, error);
}

bool AttemptLog::WriteLocked(const std::string& row, bool headerIfEmpty, std::string* error) {
  HANDLE h = static_cast<HANDLE>(m_handle);
  auto fail = [&](const char* what, DWORD code) {
    *error = "cannot write the log " + DisplayPath(m_path) + " (" + what + "): " + WindowsError(code);
    return false;
  };
  if (h == nullptr) return fail("not open", ERROR_INVALID_HANDLE);
  if (!row.empty() && !StillTheRecord(error)) return false;
  OVERLAPPED at{};
  at.OffsetHigh = kLockOffsetHigh;
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) return fail("lock", GetLastError());
  auto unlock = [&] {
    OVERLAPPED same{};
    same.OffsetHigh = kLockOffsetHigh;
    UnlockFileEx(h, 0, 1, 0, &same);
  };
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(h, &size)) {
    const DWORD code = GetLastError();
    unlock();
    return fail("size", code);
  }
  if (m_checkHeader && size.QuadPart > 0 && !SameHeader(size.QuadPart, error)) {
    unlock();
    return false;
  }
  m_checkHeader = false;
  std::string text;
  if (headerIfEmpty && size.QuadPart == 0) text = Header();
  text += row;
  bool ok = true;
  if (!text.empty()) {
    // One write, so that rows of sessions sharing the file never mix; a
    // short write (a full disk) is undone, so no half row stays behind.
    DWORD written = 0;
    const BOOL wrote = WriteFile(h, text.data(), DWORD(text.size()), &written, nullptr);
    if (!wrote || written != text.size()) {
      const DWORD code = wrote ? ERROR_DISK_FULL : GetLastError();
      if (written > 0) CutBack(size.QuadPart);
      ok = fail("write", code);
    } else if (!FlushFileBuffers(h)) {
      ok = fail("flush to disk", GetLastError());
    }
  }
  unlock();
  return ok;
}

void AttemptLog::CutBack(long long size) {
  // The appending handle cannot set the end; a second one, for the moment.
  HANDLE w = CreateFileW(WidePath(m_path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (w == INVALID_HANDLE_VALUE) return;
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = size;
  SetFileInformationByHandle(w, FileEndOfFileInfo, &end, sizeof end);
  CloseHandle(w);
}
#else

AttemptLog::~AttemptLog() {
  if (m_fd >= 0) close(m_fd);
}

bool AttemptLog::Open(const std::string& path, std::string* error) {
  if (!OpenRecord(path, error)) return false;
  // The header is read through a second descriptor on the same file (the
  // record is a regular file by now, never a FIFO this process would
  // become a reader of).
  struct stat written;
  const int reader = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat read;
  if (reader < 0 || fstat(m_fd, &written) != 0 || fstat(reader, &read) != 0 || read.st_ino != written.st_ino ||
      read.st_dev != written.st_dev) {
    if (reader >= 0) close(reader);
    *error = "cannot read the log " + DisplayPath(path) + " to check its header";
    return false;
  }
  m_headerFd = reader;
  m_checkHeader = true;
  const bool ok = WriteLocked({}, true, error);
  close(m_headerFd);
  m_headerFd = -1;
  return ok;
}

bool AttemptLog::Append(const AttemptRecord& record, std::string* error) {
  return WriteLocked(CsvRow(record), true, error);
}

bool AttemptLog::WriteLocked(const std::string& row, bool headerIfEmpty, std::string* error) {
  auto fail = [&](const char* what) {
    *error = "cannot write the log " + DisplayPath(m_path) + " (" + what + "): " + std::strerror(errno);
    return false;
  };
  if (m_fd < 0) {
    errno = EBADF;
    return fail("not open");
  }
  if (!row.empty() && !StillTheRecord(error)) return false;
  while (flock(m_fd, LOCK_EX) != 0) {
    if (errno != EINTR) return fail("lock");
  }
  std::string text;
  struct stat info;
  if (fstat(m_fd, &info) != 0) {
    flock(m_fd, LOCK_UN);
    return fail("size");
  }
  if (m_checkHeader && S_ISREG(info.st_mode) && info.st_size > 0 && !SameHeader(info.st_size, error)) {
    flock(m_fd, LOCK_UN);
    return false;
  }
  m_checkHeader = false;
  if (headerIfEmpty && info.st_size == 0) text = Header();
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

#endif

}  // namespace quorlex
