// The image store's file operations on POSIX systems: the XDG data folder,
// a folder lock with flock() taken in short slices up to a limit, and whole
// file writes and reads that never wait on a FIFO or a device node and never
// follow a link planted where temp.bin belongs. Each refusal is said in the
// run's language and in English (for the records); the system's own words
// (strerror) stay as they are.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "quorlex/image_file.h"
#include "quorlex/said_text.h"

namespace quorlex {
namespace {

constexpr int kLockSliceMs = 10;

bool MakeFolder(const std::string& path) {
  // Creates the folder and its missing parents; new folders get 0700.
  if (path.empty()) return false;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolder(path.substr(0, slash))) return false;
  return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

bool Fail(SaidText* error, SaidText reason) {
  if (error) *error = std::move(reason);
  return false;
}

// The path and the system's words for an error, as they are.
SaidText SystemSays(const std::string& path, const char* separator, int err) {
  return SaidAsIs(path + separator + std::strerror(err));
}

SaidText NotRegular(const std::string& path) {
  return Say(QLX_TEXT("ImageFile", "%1 is not a regular file"), {path});
}

// Why open(2) failed.
SaidText Reason(const std::string& path, int err) {
  if (err == ELOOP) return Say(QLX_TEXT("ImageFile", "%1 is a symbolic link"), {path});
  if (err == ENXIO) return NotRegular(path);
  return SystemSays(path, " ", err);
}

// Checks what an open descriptor refers to; empty when it may be used.
SaidText Refusal(int fd, const std::string& path, FileTrust trust, struct stat* st) {
  if (fstat(fd, st) != 0) return SystemSays(path, " ", errno);
  if (!S_ISREG(st->st_mode)) return NotRegular(path);
  if (trust == FileTrust::OwnedNoLink && st->st_uid != geteuid())
    return Say(QLX_TEXT("ImageFile", "%1 belongs to another user"), {path});
  return {};
}

// The descriptor was opened without waiting; the reads and writes that
// follow may wait as usual.
void MakeBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

class FlockFolderLock final : public FolderLock {
 public:
  explicit FlockFolderLock(int fd) : m_fd(fd) {}
  ~FlockFolderLock() override { close(m_fd); }  // closing releases the lock

 private:
  int m_fd;
};

}  // namespace

std::string AppDataFolder() {
  std::string folder;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') {
    folder = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
      struct passwd* pw = getpwuid(getuid());
      home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || !home[0]) return {};
    folder = std::string(home) + "/.local/share";
  }
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return MakeFolder(folder) ? folder : std::string();
}

std::unique_ptr<FolderLock> LockFolder(const std::string& folder, int timeoutMs, SaidText* error) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Fail(error, SystemSays(folder, ": ", errno));
    return nullptr;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return std::make_unique<FlockFolderLock>(fd);
    const int err = errno;
    if (err != EWOULDBLOCK && err != EINTR) {
      close(fd);
      Fail(error, SystemSays(folder, ": ", err));
      return nullptr;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(kLockSliceMs));
  }
  close(fd);
  char waited[32];
  std::snprintf(waited, sizeof waited, "%.1f", timeoutMs / 1000.0);
  Fail(error, Say(QLX_TEXT("ImageFile", "another program has kept %1 locked for %2 s; close it or try again"),
                  {folder, waited}));
  return nullptr;
}

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, SaidText* error) {
  // Opened without truncating: nothing is changed before the file is known
  // to be the user's own regular, writable file.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(error, Reason(path, errno));
  struct stat st;
  SaidText refusal = Refusal(fd, path, FileTrust::OwnedNoLink, &st);
  // A read-only temp.bin stays as it is, as it should whoever runs the
  // program (root included).
  if (refusal.empty() && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    refusal = Say(QLX_TEXT("ImageFile", "%1 is read-only"), {path});
  if (!refusal.empty()) {
    close(fd);
    return Fail(error, std::move(refusal));
  }
  MakeBlocking(fd);
  int err = ftruncate(fd, 0) == 0 ? 0 : errno;
  const uint8_t* data = bytes.data();
  size_t left = bytes.size();
  while (err == 0 && left > 0) {
    const ssize_t n = write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : EIO;
      break;
    }
    data += n;
    left -= size_t(n);
  }
  if (fsync(fd) != 0 && err == 0) err = errno;
  if (close(fd) != 0 && err == 0) err = errno;
  if (err != 0) return Fail(error, SystemSays(path, ": ", err));
  return true;
}

bool ReadWholeFile(const std::string& path, size_t limit, FileTrust trust, std::vector<uint8_t>* bytes,
                   SaidText* error) {
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (trust != FileTrust::Any ? O_NOFOLLOW : 0);
  const int fd = open(path.c_str(), flags);
  if (fd < 0) return Fail(error, Reason(path, errno));
  struct stat st;
  SaidText refusal = Refusal(fd, path, trust, &st);
  if (!refusal.empty()) {
    close(fd);
    return Fail(error, std::move(refusal));
  }
  if (st.st_size < 0 || uint64_t(st.st_size) > limit) {
    close(fd);
    return Fail(error, Say(QLX_TEXT("ImageFile", "%1 holds %2 bytes, more than the %3 an image may have"),
                           {path, std::to_string(st.st_size), std::to_string(limit)}));
  }
  MakeBlocking(fd);
  // Read until the end, whatever fstat said, and check the size again: a
  // file that grows or shrinks meanwhile is refused, not cut.
  std::vector<uint8_t> content(size_t(st.st_size) + 1);
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = read(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      close(fd);
      return Fail(error, SystemSays(path, ": ", err));
    }
    if (n == 0) break;
    done += size_t(n);
  }
  close(fd);
  if (done != size_t(st.st_size)) return Fail(error, Say(QLX_TEXT("ImageFile", "%1 changed while it was read"), {path}));
  content.resize(done);
  *bytes = std::move(content);
  return true;
}

}  // namespace quorlex
