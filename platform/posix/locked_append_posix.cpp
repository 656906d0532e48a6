// The locked, flushed append on POSIX systems: flock, one write, fdatasync;
// ftruncate undoes a short write. The step that failed is named for people,
// in the run's language; the reason is the system's (strerror).
#include "quorlex/locked_append.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "quorlex/tr.h"

namespace quorlex {

LockedAppendFile::~LockedAppendFile() {
  EndReading();
  if (m_file != kNoFile) close(m_file);
}

bool LockedAppendFile::BeginReading() {
  // The record is a regular file by now: a second descriptor on the same
  // file, checked to be that file.
  struct stat written;
  const int reader = open(m_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat read;
  if (reader < 0 || fstat(m_file, &written) != 0 || fstat(reader, &read) != 0 || read.st_ino != written.st_ino ||
      read.st_dev != written.st_dev) {
    if (reader >= 0) close(reader);
    return false;
  }
  m_reader = reader;
  return true;
}

void LockedAppendFile::EndReading() {
  if (m_reader != kNoFile) close(m_reader);
  m_reader = kNoFile;
}

std::string LockedAppendFile::ReadStart(size_t size) {
  std::string start(size, '\0');
  const ssize_t n = m_reader == kNoFile ? -1 : pread(m_reader, start.data(), start.size(), 0);
  start.resize(n < 0 ? 0 : size_t(n));
  return start;
}

LockedAppendFile::End LockedAppendFile::Append(const std::function<bool(long long, std::string*)>& compose,
                                               std::string* step, std::string* reason) {
  auto fail = [&](const i18n::Text& what) {
    *step = i18n::Tr(what);
    *reason = std::strerror(errno);
    return End::kFailed;
  };
  if (m_file < 0) {
    errno = EBADF;
    return fail(QLX_TEXT("OutputFile", "not open"));
  }
  while (flock(m_file, LOCK_EX) != 0) {
    if (errno != EINTR) return fail(QLX_TEXT("OutputFile", "lock"));
  }
  struct stat info;
  if (fstat(m_file, &info) != 0) {
    const int saved = errno;
    flock(m_file, LOCK_UN);
    errno = saved;
    return fail(QLX_TEXT("OutputFile", "size"));
  }
  std::string text;
  if (!compose(info.st_size, &text)) {
    flock(m_file, LOCK_UN);
    return End::kRefused;
  }
  End end = End::kDone;
  if (!text.empty()) {
    // One write, so that rows of processes sharing the file never mix.
    const ssize_t n = write(m_file, text.data(), text.size());
    if (n != ssize_t(text.size())) {
      const int saved = n < 0 ? errno : ENOSPC;
      if (n > 0 && ftruncate(m_file, info.st_size) != 0) {
      }
      errno = saved;
      end = fail(QLX_TEXT("OutputFile", "write"));
    } else if (fdatasync(m_file) != 0 && errno != EINVAL) {
      // EINVAL: a pipe or a terminal, which holds nothing to flush.
      end = fail(QLX_TEXT("OutputFile", "flush to disk"));
    }
  }
  flock(m_file, LOCK_UN);
  return end;
}

}  // namespace quorlex
