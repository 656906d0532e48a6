// The image store's file operations on POSIX systems: the XDG data folder,
// a folder lock with flock() taken in short slices up to a limit, and whole
// file writes and reads that never wait on a FIFO or a device node and never
// follow a link planted where temp.bin belongs.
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

bool Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

std::string Reason(int err) {
  if (err == ELOOP) return "is a symbolic link";
  if (err == ENXIO) return "is not a regular file";
  return std::strerror(err);
}

// Checks what an open descriptor refers to; empty when it may be used.
std::string Refusal(int fd, FileTrust trust, struct stat* st) {
  if (fstat(fd, st) != 0) return std::strerror(errno);
  if (!S_ISREG(st->st_mode)) return "is not a regular file";
  if (trust == FileTrust::OwnedNoLink && st->st_uid != geteuid()) return "belongs to another user";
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

std::unique_ptr<FolderLock> LockFolder(const std::string& folder, int timeoutMs, std::string* error) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Fail(error, folder + ": " + std::strerror(errno));
    return nullptr;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return std::make_unique<FlockFolderLock>(fd);
    const int err = errno;
    if (err != EWOULDBLOCK && err != EINTR) {
      close(fd);
      Fail(error, folder + ": " + std::strerror(err));
      return nullptr;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(kLockSliceMs));
  }
  close(fd);
  char waited[32];
  std::snprintf(waited, sizeof waited, "%.1f s", timeoutMs / 1000.0);
  Fail(error, "another program has kept " + folder + " locked for " + waited + "; close it or try again");
  return nullptr;
}

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  // Opened without truncating: nothing is changed before the file is known
  // to be the user's own regular, writable file.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(error, path + " " + Reason(errno));
  struct stat st;
  std::string refusal = Refusal(fd, FileTrust::OwnedNoLink, &st);
  // A read-only temp.bin stays as it is, as it should whoever runs the
  // program (root included).
  if (refusal.empty() && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) refusal = "is read-only";
  if (!refusal.empty()) {
    close(fd);
    return Fail(error, path + " " + refusal);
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
  if (err != 0) return Fail(error, path + ": " + std::strerror(err));
  return true;
}

bool ReadWholeFile(const std::string& path, size_t limit, FileTrust trust, std::vector<uint8_t>* bytes,
                   std::string* error) {
  const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (trust != FileTrust::Any ? O_NOFOLLOW : 0);
  const int fd = open(path.c_str(), flags);
  if (fd < 0) return Fail(error, path + " " + Reason(errno));
  struct stat st;
  const std::string refusal = Refusal(fd, trust, &st);
  if (!refusal.empty()) {
    close(fd);
    return Fail(error, path + " " + refusal);
  }
  if (st.st_size < 0 || uint64_t(st.st_size) > limit) {
    close(fd);
    return Fail(error, path + " holds " + std::to_string(st.st_size) + " bytes, more than the " +
                           std::to_string(limit) + " an image may have");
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
      return Fail(error, path + ": " + std::strerror(err));
    }
    if (n == 0) break;
    done += size_t(n);
  }
  close(fd);
  if (done != size_t(st.st_size)) return Fail(error, path + " changed while it was read");
  content.resize(done);
  *bytes = std::move(content);
  return true;
}

}  // namespace quorlex
