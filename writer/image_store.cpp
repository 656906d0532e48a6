// The firmware image store: the chosen series' image is written from the
// program's resources to temp.bin in the user's application-data folder and
// read back from there into the image buffer the download sends.
//
// The folder stays locked from the write to the end of the read back, so
// the window, the command line and the processes of `transform --all` never
// read each other's half-written temp.bin; the wait for that lock is
// bounded. What is read back must equal the resource's bytes: a temp.bin
// changed by any other program meanwhile loads no image, and so nothing is
// sent. The image's SHA-256 and sum are computed on the bytes read back,
// the very bytes the download sends, and kept beside them.
#include "quorlex/image_store.h"

#include <algorithm>
#include <vector>

#include "quorlex/display_path.h"
#include "quorlex/image_file.h"
#include "quorlex/messages.h"
#include "quorlex/said_text.h"

namespace quorlex {

uint8_t g_byImage[IMAGE_BUFFER_SIZE];
std::atomic<uint32_t> g_nImageLength{0};
ImageInfo g_imageInfo;

std::mutex& ImageLock() {
  static std::mutex lock;
  return lock;
}

void PublishImage(std::span<const uint8_t> bytes, const ImageInfo& info) {
  std::lock_guard<std::mutex> imageLock(ImageLock());
  std::copy(bytes.begin(), bytes.end(), g_byImage);
  g_nImageLength.store(uint32_t(bytes.size()));
  g_imageInfo = info;
}

void PublishNoImage(const ImageInfo& info) {
  std::lock_guard<std::mutex> imageLock(ImageLock());
  g_nImageLength.store(0);
  g_imageInfo = info;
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

ImageStore::ImageStore(const IResourceTable& resources, int lockTimeoutMs, ICommandContext& context)
    : m_resources(resources), m_nLockTimeoutMs(lockTimeoutMs), m_context(context) {}

int ImageStore::Extract(const IResourceTable& module, int resourceId, const std::string& path) {
  std::optional<std::span<const uint8_t>> resource = module.Find(resourceId);
  if (!resource) {
    SetImageError(
        Say(QLX_TEXT("Images", "no image with resource id %1 in this build"), {std::to_string(resourceId)}));
    m_context.ShowSaidBox(Say(QLX_TEXT("Boxes", "No Source")), "", MB_OK);
    return 0;
  }
  if (resource->data() == nullptr) {
    SetImageError(
        Say(QLX_TEXT("Images", "the image with resource id %1 cannot be loaded"), {std::to_string(resourceId)}));
    return 0;
  }
  SaidText error;
  if (!WriteWholeFile(path, *resource, &error)) {
    SetImageError(error);
    return 0;
  }
  return 1;
}

void ImageStore::Select(const std::string& folder, int selection) {
  SetImageError({});
  auto noImage = [](void) { PublishNoImage(ImageInfo{}); };
  if (selection < 0 || selection >= int(SeriesTable().size())) {
    SetImageError(Say(QLX_TEXT("Images", "no IC series at position %1"), {std::to_string(selection)}));
    return noImage();
  }
  const SeriesEntry& entry = SeriesTable()[size_t(selection)];
  ImageInfo info;
  if (const ImageInfo* known = m_resources.Info(entry.resourceId)) info = *known;
  info.series = entry.name;
  info.resourceId = entry.resourceId;
  if (info.state == ImageState::Refused && !info.builtIn) {
    // A folder's image that failed its checks: nothing of it is written.
    SetImageError(RefusalOf(info));
    return PublishNoImage(info);
  }
  if (folder.empty()) {
    SetImageError(Say(QLX_TEXT("Images", "the application-data folder cannot be determined or created")));
    return noImage();
  }
  const std::string path = PathInFolder(folder, "temp.bin");
  const int resourceId = entry.resourceId;

  SaidText error;
  std::unique_ptr<FolderLock> lock = LockFolder(folder, m_nLockTimeoutMs, &error);
  if (!lock) {
    SetImageError(error);
    m_context.ShowSaidBox(Say(QLX_TEXT("Boxes", "The image could not be prepared: %1."), {error}), "", MB_OK);
    return noImage();
  }
  if (!Extract(m_resources, resourceId, path)) return noImage();
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, IMAGE_BUFFER_SIZE, FileTrust::OwnedNoLink, &bytes, &error)) {
    SetImageError(error);
    return noImage();
  }
  const std::optional<std::span<const uint8_t>> resource = m_resources.Find(resourceId);
  if (!resource || !std::equal(bytes.begin(), bytes.end(), resource->begin(), resource->end())) {
    // Another program wrote temp.bin between our write and the read back.
    SetImageError(Say(QLX_TEXT("Images", "%1 was changed by another program while the image was prepared"),
                      {DisplayPath(path)}));
    m_context.ShowSaidBox(Say(QLX_TEXT("Boxes", "No Source")), "", MB_OK);
    return noImage();
  }
  DescribeImageBytes(bytes, &info);
  PublishImage(bytes, info);
}

bool ImageStore::LoadPrepared(std::vector<uint8_t> bytes, ImageInfo info) {
  SetImageError({});
  const std::string expected = info.sha256;
  const SaidText name =
      info.path.empty() ? Say(QLX_TEXT("Images", "the prepared image of %1"), {info.series}) : SaidAsIs(info.path);
  if (info.state == ImageState::Refused) {
    SetImageError(info.reason.empty() ? Say(QLX_TEXT("Images", "%1 was refused"), {name}) : RefusalOf(info));
    PublishNoImage(info);
    return false;
  }
  if (bytes.empty() || bytes.size() > IMAGE_BUFFER_SIZE) {
    SetImageError(
        Say(QLX_TEXT("Images", "%1 holds %2 bytes, which no image may hold"), {name, std::to_string(bytes.size())}));
    PublishNoImage(ImageInfo{});
    return false;
  }
  DescribeImageBytes(bytes, &info);
  if (expected.empty() || info.sha256 != expected) {
    SetImageError(Say(QLX_TEXT("Images", "%1 has the SHA-256 %2, not the %3 that was checked"),
                      {name, info.sha256, expected.empty() ? Say(QLX_TEXT("Images", "(none)")) : SaidAsIs(expected)}));
    PublishNoImage(ImageInfo{});
    return false;
  }
  PublishImage(bytes, info);
  return true;
}

ImageInfo ImageStore::LoadedImage() const {
  std::lock_guard<std::mutex> imageLock(ImageLock());
  if (g_nImageLength.load() == 0 && g_imageInfo.state != ImageState::Refused) return ImageInfo{};
  return g_imageInfo;
}

void ImageStore::SetImageError(const SaidText& reason) {
  std::lock_guard<std::mutex> lock(m_errorLock);
  m_strImageError = reason.shown;
  m_strImageErrorEnglish = reason.english;
}

std::string ImageStore::ImageError() const {
  std::lock_guard<std::mutex> lock(m_errorLock);
  return m_strImageError;
}

std::string ImageStore::ImageErrorEnglish() const {
  std::lock_guard<std::mutex> lock(m_errorLock);
  return m_strImageErrorEnglish;
}

}  // namespace quorlex
