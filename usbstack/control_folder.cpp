// The control folder: commands in, replies and files out, with nothing in
// the folder able to send a read or a write anywhere else.
#include "control_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quorlex::emulated {

ControlFolder::~ControlFolder() {
  if (m_fd >= 0) close(m_fd);
}

bool ControlFolder::Open(const std::string& path) {
  m_fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_fd >= 0) return true;
  std::fprintf(stderr, "quorlex-usb-writer: cannot open the control folder %s: %s\n", path.c_str(),
               std::strerror(errno));
  return false;
}

bool ControlFolder::IsPlainName(const std::string& name) {
  return !name.empty() && name.size() < 200 && name[0] != '.' && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

int ControlFolder::OpenRegular(const char* name, int flags) {
  // A path descriptor first: it names the node without opening it, so a
  // FIFO does not block and a device's driver is never asked to open.
  // Only a regular file is then opened, through that same descriptor (the
  // node it names cannot be swapped in between).
  int path = openat(m_fd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (path < 0) return -1;
  struct stat st {};
  if (fstat(path, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(path);
    errno = EINVAL;
    return -1;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(path);
  int fd = open(self.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  const int saved = errno;
  close(path);
  errno = saved;
  // Still the same regular file: checked once more on what was opened.
  if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

ControlFolder::Take ControlFolder::TakeCommand(std::string* line) {
  if (m_fd < 0) return Take::kNone;
  const auto now = std::chrono::steady_clock::now();
  if (now < m_nextPoll) return Take::kNone;
  m_nextPoll = now + std::chrono::milliseconds(50);
  int fd = OpenRegular("cmd", O_RDONLY);
  if (fd < 0) {
    if (errno == ENOENT) return Take::kNone;
    *line = "error: cmd is not a regular file";
    return Take::kRefused;
  }
  char buffer[1024];
  ssize_t n = read(fd, buffer, sizeof buffer);
  close(fd);
  line->assign(buffer, size_t(n > 0 ? n : 0));
  line->erase(std::min(line->find('\n'), line->size()));
  while (!line->empty() && (line->back() == '\r' || line->back() == ' ')) line->pop_back();
  return Take::kCommand;
}

void ControlFolder::Answer(const std::string& reply) {
  WriteFile("reply", reply + "\n");
  // Whatever is named cmd goes, never what it points at.
  unlinkat(m_fd, "cmd", 0);
}

bool ControlFolder::WriteFile(const std::string& name, const std::string& bytes) {
  if (m_fd < 0) return false;
  const std::string tmp = ".writer-" + std::to_string(getpid()) + "-" + std::to_string(++m_nTempCounter);
  int fd = openat(m_fd, tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += size_t(n);
  }
  const bool written = close(fd) == 0 && done == bytes.size();
  if (written && renameat(m_fd, tmp.c_str(), m_fd, name.c_str()) == 0) return true;
  unlinkat(m_fd, tmp.c_str(), 0);
  return false;
}

int ControlFolder::OpenForWriting(const std::string& name, std::string* error) {
  if (m_fd < 0 || !IsPlainName(name)) {
    *error = "not a file name in the control folder: \"" + name + "\"";
    return -1;
  }
  // A new file is made new; an existing one must be a regular file.
  int fd = openat(m_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST) {
    fd = OpenRegular(name.c_str(), O_WRONLY);
    if (fd >= 0 && ftruncate(fd, 0) != 0) {
      close(fd);
      fd = -1;
    }
  }
  if (fd < 0) *error = "cannot write " + name;
  return fd;
}

}  // namespace quorlex::emulated
