// Firmware images from a folder: each file is checked (present, a regular
// file, not empty, no larger than the image buffer) and read whole.
#include "quorlex/firmware_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quorlex {

std::string FirmwareFileName(int resourceId) {
  switch (resourceId) {
    case 147: return "zk31a.bin";
    case 144: return "zk32a.bin";
    case 145: return "zk34a.bin";
    case 146: return "zk36a.bin";
    case 136: return "zk37e.bin";
    default: return {};
  }
}

std::string FirmwareDirFromEnvironment() {
  const char* value = std::getenv(kFirmwareDirVariable);
  return value ? std::string(value) : std::string();
}

FirmwareDirectory::FirmwareDirectory(std::string folder) : m_folder(std::move(folder)) {
  while (m_folder.size() > 1 && m_folder.back() == '/') m_folder.pop_back();
}

std::string FirmwareDirectory::PathOf(int resourceId) const {
  return m_folder + "/" + FirmwareFileName(resourceId);
}

bool FirmwareDirectory::Load(int resourceId, std::string* error) {
  m_images.erase(resourceId);
  auto fail = [&](const std::string& reason) {
    if (error) *error = reason;
    return false;
  };
  if (FirmwareFileName(resourceId).empty()) return fail("no firmware file for resource " + std::to_string(resourceId));
  const std::string path = PathOf(resourceId);
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail("firmware file " + path + ": " + std::strerror(errno));
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return fail("firmware file " + path + ": not a regular file");
  }
  if (st.st_size == 0) {
    close(fd);
    return fail("firmware file " + path + ": empty");
  }
  if (uint64_t(st.st_size) > IMAGE_BUFFER_SIZE) {
    close(fd);
    return fail("firmware file " + path + ": " + std::to_string(st.st_size) + " bytes, more than the " +
                std::to_string(IMAGE_BUFFER_SIZE) + " an image may have");
  }
  // Read until the end, whatever fstat said, and check the size again: a
  // file that grows or shrinks meanwhile is refused, not cut.
  std::vector<uint8_t> bytes(size_t(st.st_size) + 1);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      close(fd);
      return fail("firmware file " + path + ": " + std::strerror(err));
    }
    if (n == 0) break;
    done += size_t(n);
  }
  close(fd);
  if (done != size_t(st.st_size)) return fail("firmware file " + path + ": changed while it was read");
  bytes.resize(done);
  m_images[resourceId] = std::move(bytes);
  return true;
}

std::vector<std::string> FirmwareDirectory::LoadAll() {
  std::vector<std::string> errors;
  for (const SeriesEntry& entry : SeriesTable()) {
    std::string error;
    if (!Load(entry.resourceId, &error)) errors.push_back(error);
  }
  return errors;
}

std::optional<std::span<const uint8_t>> FirmwareDirectory::Find(int id) const {
  auto it = m_images.find(id);
  if (it == m_images.end()) return std::nullopt;
  return std::span<const uint8_t>(it->second.data(), it->second.size());
}

}  // namespace quorlex
