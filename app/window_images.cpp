// The windows' firmware images: the catalog over the folder in use, rebuilt
// on a new choice, the About box's lines and the boxes after a series has
// been prepared.
#include "quorlex/window_images.h"

#include <algorithm>
#include <cstdlib>

#include "quorlex/firmware_dir.h"
#include "quorlex/tr.h"
#include "quorlex/update_settings.h"

namespace quorlex {

using i18n::Fill;
using i18n::Tr;

WindowFirmwareImages::WindowFirmwareImages(const IResourceTable& builtIn) : m_builtIn(builtIn) { Rebuild(); }

void WindowFirmwareImages::Rebuild() {
  auto catalog = std::make_unique<FirmwareCatalog>(ResolveFirmwareFolder(std::nullopt), TrustedPublicKey(), m_builtIn);
  std::lock_guard<std::mutex> lock(m_lock);
  m_catalog = std::move(catalog);
}

std::string WindowFirmwareImages::Folder() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_catalog->Folder();
}

std::vector<ImageInfo> WindowFirmwareImages::Images() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_catalog->Images();
}

std::optional<std::span<const uint8_t>> WindowFirmwareImages::Find(int id) const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_catalog->Find(id);
}

const ImageInfo* WindowFirmwareImages::Info(int id) const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_catalog->Info(id);
}

std::vector<AboutImageRow> AboutImageRows(const std::vector<ImageInfo>& images) {
  std::vector<AboutImageRow> rows;
  for (const ImageInfo& info : images) {
    AboutImageRow row;
    row.series = info.series;
    row.builtIn = info.builtIn;
    if (info.builtIn) {
      row.source = Tr("WindowImages", "built in");
    } else {
      row.source = info.path;
#ifdef _WIN32
      std::replace(row.source.begin(), row.source.end(), '/', '\\');
#endif
    }
    row.sha256 = info.sha256.empty() ? std::string("-") : info.sha256.substr(0, 16);
    row.state = ImageStateLabel(info.state);
    row.detail = info.builtIn ? Tr("WindowImages", "Built into this program") : row.source;
    if (!info.sha256.empty()) row.detail += "\n" + Fill(Tr("WindowImages", "SHA-256 %1"), {info.sha256});
    if (info.state == ImageState::Signed && !info.keyId.empty())
      row.detail += "\n" + Fill(Tr("WindowImages", "Signed with the key %1"), {info.keyId});
    if (info.state == ImageState::Refused && !info.reason.empty()) row.detail += "\n" + info.reason;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string PreparedImageBoxText(const ImageInfo& loaded, const std::string& imageError, bool connected,
                                 bool reachesRealWriters) {
  if (loaded.state == ImageState::Refused) return imageError.empty() ? loaded.reason : imageError;
  if (loaded.state == ImageState::StandIn && connected && reachesRealWriters) return StandInRefusalText(loaded.series);
  return {};
}

std::string ApplyFirmwareFolderChoice(const std::string& folder, WindowFirmwareImages& images) {
  std::string error;
  if (!WriteFirmwareFolderSetting(folder, &error)) {
    return Fill(Tr("WindowImages", "The firmware folder could not be remembered: %1"), {error});
  }
  images.Rebuild();
  const char* fromEnvironment = std::getenv(kFirmwareDirVariable);
  if (fromEnvironment != nullptr && *fromEnvironment != '\0' && folder != fromEnvironment) {
    return Fill(Tr("WindowImages", "%1 names the firmware folder %2, which is used before the one chosen here."),
                {kFirmwareDirVariable, fromEnvironment});
  }
  return {};
}

std::string FirmwareFolderDialogStart(const WindowFirmwareImages& images) {
  const std::string setting = ReadFirmwareFolderSetting();
  return setting.empty() ? images.Folder() : setting;
}

}  // namespace quorlex
