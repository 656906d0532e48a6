// Firmware images from a folder: each file is checked (present, a regular
// file, not empty, no larger than the image buffer) and read whole.
#include "quorlex/firmware_dir.h"

#include <cstdlib>

#include "quorlex/display_path.h"
#include "quorlex/image_file.h"
#include "quorlex/image_store.h"
#include "quorlex/said_text.h"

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
  while (m_folder.size() > 1 && (m_folder.back() == '/' || m_folder.back() == kPathSeparator)) m_folder.pop_back();
}

std::string FirmwareDirectory::PathOf(int resourceId) const {
  return PathInFolder(m_folder, FirmwareFileName(resourceId));
}

bool FirmwareDirectory::Load(int resourceId, std::string* error) {
  m_images.erase(resourceId);
  auto fail = [&](const std::string& reason) {
    if (error) *error = reason;
    return false;
  };
  if (FirmwareFileName(resourceId).empty())
    return fail(Say(QLX_TEXT("Images", "no firmware file for resource %1"), {std::to_string(resourceId)}).shown);
  // Opened without waiting and checked before it is read: a FIFO or a
  // device named like an image is refused, never waited on.
  std::vector<uint8_t> bytes;
  std::string reason;
  if (!ReadWholeFile(PathOf(resourceId), IMAGE_BUFFER_SIZE, FileTrust::Any, &bytes, &reason))
    return fail(Say(QLX_TEXT("Images", "firmware file %1"), {reason}).shown);
  if (bytes.empty())
    return fail(Say(QLX_TEXT("Images", "firmware file %1 is empty"), {DisplayPath(PathOf(resourceId))}).shown);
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
