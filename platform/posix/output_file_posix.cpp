// The record and the traces on POSIX systems: open(2) with O_NONBLOCK, so that a
// FIFO with no reader fails with ENXIO at once, then fstat(2) for what the
// file is and its mode bits; the descriptor is made blocking again for the
// writes, so a slow reader (gzip) is waited for rather than failed. The
// record's identity is its device and inode. The reasons are ours in the
// run's language, or the system's own words (strerror), which stay.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "quorlex/output_file.h"
#include "quorlex/tr.h"

namespace quorlex {
namespace {

using i18n::Tr;

// Why a file that is not a regular one is refused, as one sentence each
// (no translation built from pieces): the record must be a regular file; a
// trace may also be a pipe, a device or a socket.
std::string NotRegular(mode_t mode, OutputKind kind) {
  if (kind == OutputKind::kRecord) {
    if (S_ISFIFO(mode)) return Tr("OutputFile", "it is a pipe, not a regular file");
    if (S_ISCHR(mode)) return Tr("OutputFile", "it is a device, not a regular file");
    if (S_ISBLK(mode)) return Tr("OutputFile", "it is a block device, not a regular file");
    if (S_ISSOCK(mode)) return Tr("OutputFile", "it is a socket, not a regular file");
    if (S_ISDIR(mode)) return Tr("OutputFile", "it is a folder, not a regular file");
  } else {
    if (S_ISBLK(mode)) return Tr("OutputFile", "it is a block device");
    if (S_ISDIR(mode)) return Tr("OutputFile", "it is a folder");
  }
  return Tr("OutputFile", "it is not a regular file");
}

// Why open(2) failed, in words that name the case.
std::string OpenFailure(const std::string& path, OutputKind kind, int error) {
  struct stat info;
  const bool named = stat(path.c_str(), &info) == 0;
  if (error == EISDIR || (named && S_ISDIR(info.st_mode))) return Tr("OutputFile", "it is a folder");
  if (error == EACCES && named && S_ISREG(info.st_mode) && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return Tr("OutputFile", "it is read-only");
  if (error == ENXIO && named && S_ISFIFO(info.st_mode))
    return kind == OutputKind::kRecord ? Tr("OutputFile", "it is a pipe, not a regular file")
                                       : Tr("OutputFile", "it is a pipe that no program reads");
  return std::strerror(error);
}

}  // namespace

NativeFile OpenOutputFile(const std::string& path, OutputKind kind, std::string* reason) {
  int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  // A trace is emptied only once it is known to be a file that may be.
  if (kind == OutputKind::kRecord) flags |= O_APPEND | O_CREAT;
  else flags |= O_CREAT;
  const int fd = open(path.c_str(), flags, 0644);
  if (fd < 0) {
    *reason = OpenFailure(path, kind, errno);
    return kNoFile;
  }
  auto refuse = [&](const std::string& why) {
    close(fd);
    *reason = why;
    return kNoFile;
  };
  struct stat info;
  if (fstat(fd, &info) != 0) return refuse(std::strerror(errno));
  const bool regular = S_ISREG(info.st_mode);
  if (kind == OutputKind::kRecord && !regular) return refuse(NotRegular(info.st_mode, kind));
  if (kind == OutputKind::kStream && !regular && !S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode) &&
      !S_ISSOCK(info.st_mode))
    return refuse(NotRegular(info.st_mode, kind));
  // Root may write a file whose mode forbids it; the mode says it is not
  // to be written.
  if (regular && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return refuse(Tr("OutputFile", "it is read-only"));
  if (kind == OutputKind::kStream && regular && ftruncate(fd, 0) != 0) return refuse(std::strerror(errno));
  const int status = fcntl(fd, F_GETFL);
  if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) return refuse(std::strerror(errno));
  return fd;
}

void CloseOutputFile(NativeFile file) {
  if (file >= 0) close(file);
}

bool WriteWhole(NativeFile file, const void* data, size_t size, std::string* reason) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(file, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *reason = std::strerror(n < 0 ? errno : ENOSPC);
      return false;
    }
    at += n;
    size -= size_t(n);
  }
  return true;
}

bool StillAtPath(NativeFile file, const std::string& path, std::string* reason) {
  struct stat open, named;
  if (fstat(file, &open) != 0) {
    *reason = std::strerror(errno);
    return false;
  }
  if (stat(path.c_str(), &named) != 0) {
    *reason = errno == ENOENT || errno == ENOTDIR
                  ? Tr("OutputFile", "it was deleted or moved away while watch ran")
                  : i18n::Fill(Tr("OutputFile", "it cannot be found again: %1"), {std::strerror(errno)});
    return false;
  }
  if (open.st_dev != named.st_dev || open.st_ino != named.st_ino) {
    *reason = Tr("OutputFile", "it was moved away or replaced by another file while watch ran");
    return false;
  }
  return true;
}

}  // namespace quorlex
