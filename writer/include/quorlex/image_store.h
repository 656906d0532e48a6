// The firmware image store: the chosen series' image is written from the
// program's resources to temp.bin in the user's application-data folder and
// read back from there into the image buffer the download sends.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "quorlex/command_context.h"
#include "quorlex/image_info.h"
#include "quorlex/resources.h"

namespace quorlex {

constexpr uint32_t IMAGE_BUFFER_SIZE = 0x1FC000;
// The image buffer and its valid length (0: no image loaded), with what is
// known of the loaded image (LoadedImage()). Written by the series
// selection and read by the download, always under ImageLock(); the
// download copies the bytes and their description together at its start,
// so a new selection never changes the bytes of a running download.
extern uint8_t g_byImage[IMAGE_BUFFER_SIZE];
extern std::atomic<uint32_t> g_nImageLength;
std::mutex& ImageLock();
// The description of the bytes in g_byImage; read and written under
// ImageLock(). Its sha256 is empty while no image is loaded; a selection
// whose image was refused leaves no image and its Refused description.
extern ImageInfo g_imageInfo;

// Makes `bytes` (checked, and described by `info`, whose sha256 is theirs)
// the loaded image, under ImageLock().
void PublishImage(std::span<const uint8_t> bytes, const ImageInfo& info);
// Leaves no image loaded, with `info` (a refusal, or an empty description).
void PublishNoImage(const ImageInfo& info);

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
  // no image is loaded and ImageError() says why. The image's SHA-256, sum
  // and stand-in state are computed on the bytes read back (the bytes the
  // download sends), its source and state taken from the table's Info().
  // An image the table refused loads nothing; its reason is the error.
  void Select(const std::string& folder, int selection);
  // Loads bytes already prepared and checked elsewhere (by the parent of a
  // child process), without temp.bin. Their SHA-256 is computed again and
  // must equal info.sha256, else nothing is loaded. True when loaded.
  bool LoadPrepared(std::vector<uint8_t> bytes, ImageInfo info);
  // The description of the loaded image; when none is loaded, the refusal
  // of the last selection (state Refused), else an empty description.
  ImageInfo LoadedImage() const;
  // Writes resource `resourceId` of `module` to `path`; 1 when it did.
  int Extract(const IResourceTable& module, int resourceId, const std::string& path);
  // Why the last selection loaded no image, in one line (in the current
  // language; and in English); empty after one that loaded its image.
  std::string ImageError() const;
  std::string ImageErrorEnglish() const;

 private:
  void SetImageError(const SaidText& reason);

  const IResourceTable& m_resources;
  const int m_nLockTimeoutMs;
  ICommandContext& m_context;
  mutable std::mutex m_errorLock;
  std::string m_strImageError;
  std::string m_strImageErrorEnglish;
};

}  // namespace quorlex
