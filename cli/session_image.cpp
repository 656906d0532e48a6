// The command line's image of a session: its folder and catalog, the
// verdict before anything is sent, and the prepared image that the parent
// of `transform --all` and `watch` hands its children.
#include "session_image.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "exit_codes.h"
#include "quorlex/firmware_dir.h"
#include "quorlex/image_file.h"
#include "quorlex/image_store.h"
#include "quorlex/messages.h"
#include "quorlex/private_folder.h"
#include "quorlex/tr.h"
#include "quorlex/update_settings.h"
#include "quorlex/utf8_path.h"

namespace quorlex {
namespace {

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// What the child's image store asks of a worker: it runs on no worker and
// shows no box (its caller says what went wrong).
class NoWorkerContext final : public ICommandContext {
 public:
  bool Stopped() const override { return false; }
  bool Aborted() const override { return false; }
  void SetProgress(int) override {}
  int GetProgress() override { return 0; }
  int ShowBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
};

}  // namespace

FirmwareFolderChoice ChooseFirmwareFolder(const std::optional<std::string>& commandLineDir) {
  FirmwareFolderChoice choice;
  choice.folder = ResolveFirmwareFolder(commandLineDir);
  if (choice.folder.empty()) return choice;
  if (commandLineDir && !commandLineDir->empty())
    choice.from = "--firmware-dir";
  else if (!FirmwareDirFromEnvironment().empty())
    choice.from = kFirmwareDirVariable;
  else
    choice.from = std::string("the ") + kFirmwareFolderKey + " setting";
  return choice;
}

std::unique_ptr<FirmwareCatalog> MakeSessionCatalog(const std::string& folder) {
  return std::make_unique<FirmwareCatalog>(folder, TrustedPublicKey(), EmbeddedResources());
}

int ImageVerdict(const ImageInfo& info, bool reachesRealWriters, bool allowStandIns, std::string* message) {
  if (info.state == ImageState::Refused) {
    *message = info.reason;
    return kExitImageRefused;
  }
  const bool standIn = info.state == ImageState::StandIn || IsStandInSha256(info.sha256);
  if (standIn && reachesRealWriters && !allowStandIns) {
    *message = StandInRefusalText(info.series);
    return kExitStandIn;
  }
  return kExitOk;
}

PreparedImageFile::~PreparedImageFile() {
  std::error_code ignored;
  if (!m_path.empty()) std::filesystem::remove(PathFromUtf8(m_path), ignored);
  if (!m_folder.empty()) std::filesystem::remove(PathFromUtf8(m_folder), ignored);
}

bool PreparedImageFile::Create(std::span<const uint8_t> bytes, std::string* error) {
  std::error_code failure;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(failure);
  if (failure) {
    *error = i18n::Fill(i18n::Tr("Cli", "cannot find a temporary folder for the session's image: %1"),
                        {failure.message()});
    return false;
  }
  std::string reason;
  const std::filesystem::path folder = MakePrivateFolder(temp, "quorlex-image-", &reason);
  if (folder.empty()) {
    *error = i18n::Fill(i18n::Tr("Cli", "cannot make a private folder in %1: %2"), {Utf8Of(temp), reason});
    return false;
  }
  m_folder = Utf8Of(folder);
  const std::string path = m_folder + "/image.bin";
  if (!WriteWholeFile(path, bytes, error)) return false;
  m_path = path;
  return true;
}

bool LoadPreparedImage(const std::string& path, const std::string& sha256, int series, std::string* error) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, IMAGE_BUFFER_SIZE, FileTrust::OwnedNoLink, &bytes, error)) return false;
  const SeriesEntry& entry = SeriesTable()[size_t(series)];
  ImageInfo info;
  info.series = entry.name;
  info.resourceId = entry.resourceId;
  info.sha256 = sha256;
  info.state = IsStandInSha256(sha256) ? ImageState::StandIn : ImageState::Unverified;
  NoWorkerContext context;
  ImageStore store(EmbeddedResources(), 0, context);
  if (!store.LoadPrepared(std::move(bytes), info)) {
    *error = i18n::Fill(i18n::Tr("Cli", "the session's image %1 is not the one that was checked (its SHA-256 differs)"),
                        {path});
    return false;
  }
  return true;
}

}  // namespace quorlex
