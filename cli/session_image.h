// The image a command-line session sends, and how it is checked before
// anything goes to a writer.
//
// The images come from a FirmwareCatalog over the firmware folder that
// --firmware-dir, QUORLEX_FIRMWARE_DIR or the FirmwareFolder setting names
// (in that order), with the trusted public key of the build or the
// settings. A session ends before it sends anything when its series' image
// was refused by the catalog (kExitImageRefused) or is a stand-in while the
// writer is reached through the system's HID (kExitStandIn), unless the
// test-bench option lets stand-ins through.
//
// `transform --all` and `watch` prepare the image once, in the parent:
// the checked bytes go into a private file in a private folder, and every
// child is given that file and its SHA-256 on its command line. A child
// loads the bytes with ImageStore::LoadPrepared, which refuses bytes whose
// SHA-256 differs, so the children take no lock on the application-data
// folder and never wait on each other.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quorlex/firmware_catalog.h"
#include "quorlex/image_info.h"

namespace quorlex {

// The internal options that give a child its prepared image.
constexpr const char* kPreparedImageOption = "--prepared-image";
constexpr const char* kPreparedSha256Option = "--prepared-sha256";
// The test-bench option.
constexpr const char* kAllowStandInOption = "--allow-stand-in-images";

// The firmware folder of a session and what named it.
struct FirmwareFolderChoice {
  std::string folder;  // empty: the built-in images alone
  std::string from;    // "--firmware-dir", "QUORLEX_FIRMWARE_DIR", "the FirmwareFolder setting" or ""
};
FirmwareFolderChoice ChooseFirmwareFolder(const std::optional<std::string>& commandLineDir);

// The catalog of a session: the folder (may be empty) with the trusted key.
std::unique_ptr<FirmwareCatalog> MakeSessionCatalog(const std::string& folder);

// Whether the image may go to the session's writers: kExitOk, else
// kExitImageRefused or kExitStandIn with the line to show in *message.
int ImageVerdict(const ImageInfo& info, bool reachesRealWriters, bool allowStandIns, std::string* message);

// The parent's copy of the session's checked image: a file in a folder of
// its own that only this user may enter (mode 0700 and 0600 on Linux; in
// the user's own temporary folder on Windows). Both are removed when the
// object goes.
class PreparedImageFile {
 public:
  PreparedImageFile() = default;
  ~PreparedImageFile();
  PreparedImageFile(const PreparedImageFile&) = delete;
  PreparedImageFile& operator=(const PreparedImageFile&) = delete;

  // Writes `bytes`; false with the reason in *error.
  bool Create(std::span<const uint8_t> bytes, std::string* error);
  const std::string& Path() const { return m_path; }

 private:
  std::string m_folder, m_path;
};

// The child's side: reads the prepared file and loads it as the image of
// combo position `series` when its SHA-256 is `sha256`. False with the
// reason (naming the file) in *error; no image is loaded then.
bool LoadPreparedImage(const std::string& path, const std::string& sha256, int series, std::string* error);

}  // namespace quorlex
