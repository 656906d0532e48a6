// The firmware images as both windows (Qt and Win32) hold them: a firmware
// catalog over the folder that the precedence names (QUORLEX_FIRMWARE_DIR,
// else the FirmwareFolder setting), rebuilt when the user chooses another
// folder from the window menu; the About box's line for each image; and
// what the window says after a series has been prepared (a stand-in while
// a writer reached through the system's HID is connected, or a refused
// image from the folder). Nothing here depends on a window system.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "quorlex/firmware_catalog.h"
#include "quorlex/image_info.h"
#include "quorlex/resources.h"

namespace quorlex {

// The system's own folder dialog, behind an interface so tests answer it.
class IFolderChooser {
 public:
  virtual ~IFolderChooser() = default;
  // The folder the user chose (UTF-8), or nothing when the dialog was
  // cancelled. `start` is the folder to open the dialog in (may be empty).
  virtual std::optional<std::string> ChooseFolder(const std::string& start) = 0;
};

// The window's images. Find and Info are called on the UI thread only (the
// image store reads them when a series is chosen, and copies what it
// takes), as is Rebuild, so the catalog they answer from cannot change
// under them.
class WindowFirmwareImages final : public IResourceTable {
 public:
  // Builds the catalog at once.
  explicit WindowFirmwareImages(const IResourceTable& builtIn = EmbeddedResources());

  // Builds the catalog again from the folder the precedence names now and
  // the trusted key (TrustedPublicKey()).
  void Rebuild();

  // The folder the catalog was built from; empty for the built-in images.
  std::string Folder() const;
  // One entry per series, in the series box's order.
  std::vector<ImageInfo> Images() const;

  std::optional<std::span<const uint8_t>> Find(int id) const override;
  const ImageInfo* Info(int id) const override;

 private:
  const IResourceTable& m_builtIn;
  mutable std::mutex m_lock;
  std::unique_ptr<FirmwareCatalog> m_catalog;
};

// One line of the About box's image list.
struct AboutImageRow {
  std::string series;  // "ZK32A, ZK33A"
  std::string source;  // "built in", or the file's path (the system's separators)
  bool builtIn = false;  // the source is the words "built in", not a path
  std::string sha256;  // the first 16 hex digits; "-" when the file was not read
  std::string state;   // "stand-in", "signed", "refused", ...
  std::string detail;  // the whole path and SHA-256, the key id or the refusal, one per line
};
std::vector<AboutImageRow> AboutImageRows(const std::vector<ImageInfo>& images);

// What the window says once a series has been prepared, or empty for
// nothing: the refusal's reason for an image that was refused, and the
// stand-in box for a stand-in while a writer reached through the system's
// HID is connected (the transform would refuse it).
std::string PreparedImageBoxText(const ImageInfo& loaded, const std::string& imageError, bool connected,
                                 bool reachesRealWriters);

// The "Firmware folder..." command once the user has chosen `folder`:
// writes the FirmwareFolder setting and rebuilds `images`. Returns the text
// of a box to show, or empty: why the setting could not be written, or that
// QUORLEX_FIRMWARE_DIR names another folder, which is used before the
// setting.
std::string ApplyFirmwareFolderChoice(const std::string& folder, WindowFirmwareImages& images);

// The folder to open the folder dialog in: the setting, else the folder in
// use.
std::string FirmwareFolderDialogStart(const WindowFirmwareImages& images);

}  // namespace quorlex
