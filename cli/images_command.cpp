// The images command: the session's catalog as a table or a document.
#include "images_command.h"

#include <algorithm>
#include <vector>

#include "cli_language.h"
#include "display_width.h"
#include "exit_codes.h"
#include "json_output.h"
#include "quorlex/terminal_text.h"
#include "quorlex/tr.h"
#include "quorlex/update_settings.h"

namespace quorlex {
namespace {

using json = nlohmann::ordered_json;
using i18n::Fill;
using i18n::Tr;

// The document's source: "built in" is a token, as the state names are.
std::string SourceOf(const ImageInfo& info) { return info.builtIn ? "built in" : info.path; }

// The table's source and state, in the run's language.
std::string SourceText(const ImageInfo& info) {
  return info.builtIn ? Tr("Cli", "built in") : EscapePathForTerminal(info.path);
}

std::string StateText(const ImageInfo& info) {
  static const struct {
    ImageState state;
    i18n::Text text;
  } kStates[] = {
      {ImageState::StandIn, QLX_TEXT("CliImageState", "stand-in")},
      {ImageState::Listed, QLX_TEXT("CliImageState", "listed")},
      {ImageState::Signed, QLX_TEXT("CliImageState", "signed")},
      {ImageState::Unverified, QLX_TEXT("CliImageState", "unverified")},
      {ImageState::Refused, QLX_TEXT("CliImageState", "refused")},
  };
  std::string text = ImageStateName(info.state);
  for (const auto& row : kStates)
    if (row.state == info.state) text = Tr(row.text);
  if (info.state == ImageState::Signed && !info.keyId.empty())
    text = Fill(Tr("Cli", "%1 (key %2)"), {text, info.keyId});
  return text;
}

}  // namespace

json ImagesJson(const FirmwareFolderChoice& folder, bool trustedKey, const FirmwareCatalog& catalog) {
  json images = json::array();
  for (const ImageInfo& info : catalog.Images()) {
    const bool read = !info.sha256.empty();
    images.push_back({{"series", info.series},
                      {"resource_id", info.resourceId},
                      {"source", SourceOf(info)},
                      {"built_in", info.builtIn},
                      {"size", read ? json(info.size) : json(nullptr)},
                      {"sum16", read ? json(info.sum16) : json(nullptr)},
                      {"sha256", read ? json(info.sha256) : json(nullptr)},
                      {"state", ImageStateName(info.state)},
                      {"key_id", info.keyId.empty() ? json(nullptr) : json(info.keyId)},
                      {"reason", info.reason.empty() ? json(nullptr) : json(EnglishOf(info.reason))}});
  }
  return json{{"folder", folder.folder.empty() ? json(nullptr) : json(folder.folder)},
              {"folder_from", folder.from.empty() ? json(nullptr) : json(folder.from)},
              {"trusted_key", trustedKey},
              {"images", std::move(images)}};
}

void PrintImages(const FirmwareFolderChoice& folder, bool trustedKey, const FirmwareCatalog& catalog,
                 std::FILE* out) {
  // Where the folder came from: the option and the variable by name.
  const std::string from = folder.from.rfind("--", 0) == 0 || folder.from == kFirmwareDirVariable
                               ? folder.from
                               : Fill(Tr("Cli", "the %1 setting"), {kFirmwareFolderKey});
  const std::string lines[] = {
      folder.folder.empty() ? Tr("Cli", "none (the built-in images)")
                            : Fill(Tr("Cli", "%1 (from %2)"), {EscapePathForTerminal(folder.folder), from}),
      trustedKey ? Tr("Cli", "configured (SHA256SUMS must be signed with it)") : Tr("Cli", "none"),
  };
  const std::string labels[] = {Tr("Cli", "Firmware folder:"), Tr("Cli", "Trusted key:")};
  const size_t labelWidth = std::max(DisplayWidth(labels[0]), DisplayWidth(labels[1])) + 1;
  std::fprintf(out, "%s%s\n", PadRight(labels[0], labelWidth).c_str(), lines[0].c_str());
  std::fprintf(out, "%s%s\n\n", PadRight(labels[1], labelWidth).c_str(), lines[1].c_str());

  const std::string heads[] = {Tr("Cli", "SERIES"), Tr("Cli", "SIZE"),  Tr("Cli", "SUM"),
                               "SHA-256",           Tr("Cli", "STATE"), Tr("Cli", "SOURCE")};
  size_t width[5] = {6, 7, 6, 64, 5};
  for (size_t k = 0; k < 5; ++k) width[k] = std::max(width[k], DisplayWidth(heads[k]));
  for (const ImageInfo& info : catalog.Images()) {
    width[0] = std::max(width[0], DisplayWidth(info.series));
    width[4] = std::max(width[4], DisplayWidth(StateText(info)));
  }
  auto row = [&](const std::string& series, const std::string& size, const std::string& sum, const std::string& sha,
                 const std::string& state, const std::string& source) {
    std::fprintf(out, "%s  %s  %s  %s  %s  %s\n", PadRight(series, width[0]).c_str(), PadLeft(size, width[1]).c_str(),
                 PadRight(sum, width[2]).c_str(), PadRight(sha, width[3]).c_str(), PadRight(state, width[4]).c_str(),
                 source.c_str());
  };
  row(heads[0], heads[1], heads[2], heads[3], heads[4], heads[5]);
  for (const ImageInfo& info : catalog.Images()) {
    const bool read = !info.sha256.empty();
    char sum[16] = "-";
    if (read) std::snprintf(sum, sizeof sum, "0x%04X", unsigned(info.sum16));
    row(info.series, read ? std::to_string(info.size) : "-", sum, read ? info.sha256 : "-", StateText(info),
        SourceText(info));
    if (info.state == ImageState::Refused)
      std::fprintf(out, "%s  %s\n", std::string(width[0], ' ').c_str(),
                   Fill(Tr("Cli", "refused: %1"), {EscapePathForTerminal(info.reason)}).c_str());
  }
  bool standIn = false;
  for (const ImageInfo& info : catalog.Images()) standIn = standIn || info.state == ImageState::StandIn;
  if (standIn)
    std::fprintf(out, "\n%s\n",
                 Tr("Cli", "A stand-in is no firmware: it is never sent to a writer reached through the system's HID.")
                     .c_str());
}

int RunImagesCommand(const std::optional<std::string>& firmwareDir, bool json) {
  const FirmwareFolderChoice folder = ChooseFirmwareFolder(firmwareDir);
  const bool trustedKey = !TrustedPublicKey().empty();
  std::unique_ptr<FirmwareCatalog> catalog = MakeSessionCatalog(folder.folder);
  if (json)
    std::printf("%s\n", DumpJson(ImagesJson(folder, trustedKey, *catalog)).c_str());
  else
    PrintImages(folder, trustedKey, *catalog, stdout);
  std::fflush(stdout);
  return catalog->AnyRefused() ? kExitImageRefused : kExitOk;
}

}  // namespace quorlex
