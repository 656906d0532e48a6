// The firmware image store: the chosen series' image is written from the
// program's resources to temp.bin in the user's application-data folder and
// read back from there into the image buffer the download sends.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "quorlex/messages.h"
#include "quorlex/writer_core.h"

namespace quorlex {

uint8_t g_byImage[IMAGE_BUFFER_SIZE];
std::atomic<uint32_t> g_nImageLength{0};

std::mutex& ImageLock() {
  static std::mutex lock;
  return lock;
}

const std::array<SeriesEntry, 5>& SeriesTable() {
  static const std::array<SeriesEntry, 5> table = {{
      {"ZK31A", 147},
      {"ZK32A, ZK33A", 144},
      {"ZK34A", 145},
      {"ZK36A", 146},
      {"ZK37E", 136},
  }};
  return table;
}

namespace {

bool MakeFolder(const std::string& path) {
  // Creates the folder and its missing parents; new folders get 0700.
  if (path.empty()) return false;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolder(path.substr(0, slash))) return false;
  return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= size_t(n);
  }
  return true;
}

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

int CWriterCore::ExtractFirmwareResource(const IResourceTable& module, int resourceId,
                                         const std::string& path) {
  std::optional<std::span<const uint8_t>> resource = module.Find(resourceId);
  if (!resource) {
    ShowBox("No Source", "", MB_OK);
    return 0;
  }
  if (resource->data() == nullptr) return 0;

  // A temp.bin without write permission stays as it is and the write
  // fails, as a read-only file should, whoever runs the program.
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return 0;

  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return 0;
  // A short or failed write would leave a cut image behind that reads back
  // as a valid one; it counts as a failure.
  bool ok = WriteAll(fd, resource->data(), resource->size());
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  return ok ? 1 : 0;
}

void CWriterCore::OnCbnSelchangeSeries() {
  const std::string folder = AppDataFolder();
  const int selection = Window().GetSeriesSelection();
  if (selection == CB_ERR) return;
  if (selection < 0 || selection >= int(SeriesTable().size()) || folder.empty()) {
    g_nImageLength.store(0);
    return;
  }
  const std::string path = folder + "/temp.bin";
  if (!ExtractFirmwareResource(*m_options.resources, SeriesTable()[size_t(selection)].resourceId, path)) {
    g_nImageLength.store(0);
    return;
  }

  std::lock_guard<std::mutex> lock(ImageLock());
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    g_nImageLength.store(0);
    return;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_size < 0 || uint64_t(st.st_size) > IMAGE_BUFFER_SIZE) {
    // A file longer than the buffer is no image.
    close(fd);
    g_nImageLength.store(0);
    return;
  }
  const size_t length = size_t(st.st_size);
  size_t done = 0;
  while (done < length) {
    ssize_t n = read(fd, g_byImage + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += size_t(n);
  }
  close(fd);
  // A read that fails part-way leaves no image rather than a cut one.
  g_nImageLength.store(done == length ? uint32_t(length) : 0);
}

}  // namespace quorlex
