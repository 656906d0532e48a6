// The firmware image store: the chosen series' image is written from the
// program's resources to temp.bin in the user's application-data folder and
// read back from there into the image buffer the download sends.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "quorlex/command_context.h"
#include "quorlex/resources.h"

namespace quorlex {

constexpr uint32_t IMAGE_BUFFER_SIZE = 0x1FC000;
// The image buffer and its valid length (0: no image loaded). Written by the
// series selection and read by the download, always under ImageLock(); the
// download copies the image at its start, so a new selection never changes
// the bytes of a running download.
extern uint8_t g_byImage[IMAGE_BUFFER_SIZE];
extern std::atomic<uint32_t> g_nImageLength;
std::mutex& ImageLock();

struct SeriesEntry {
  const char* name;  // combo box text
  int resourceId;
};
// The five combo entries in their order, with their resource ids.
const std::array<SeriesEntry, 5>& SeriesTable();

class ImageStore {
 public:
  // `lockTimeoutMs`: how long a selection waits for another process's lock
  // on the application-data folder before it gives up.
  ImageStore(const IResourceTable& resources, int lockTimeoutMs, ICommandContext& context);
  ImageStore(const ImageStore&) = delete;
  ImageStore& operator=(const ImageStore&) = delete;

  // Loads the image of the series at combo position `selection` through
  // temp.bin in `folder` (empty: the folder is not there); on any failure
  // no image is loaded and ImageError() says why.
  void Select(const std::string& folder, int selection);
  // Writes resource `resourceId` of `module` to `path`; 1 when it did.
  int Extract(const IResourceTable& module, int resourceId, const std::string& path);
  // Why the last selection loaded no image, in one line; empty after one
  // that loaded its image.
  std::string ImageError() const;

 private:
  void SetImageError(const std::string& reason);

  const IResourceTable& m_resources;
  const int m_nLockTimeoutMs;
  ICommandContext& m_context;
  mutable std::mutex m_errorLock;
  std::string m_strImageError;
};

}  // namespace quorlex
