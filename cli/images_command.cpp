// The images command: the session's catalog as a table or a document.
#include "images_command.h"

#include <algorithm>
#include <vector>

#include "exit_codes.h"
#include "json_output.h"
#include "quorlex/terminal_text.h"
#include "quorlex/update_settings.h"

namespace quorlex {
namespace {

using json = nlohmann::ordered_json;

std::string SourceOf(const ImageInfo& info) { return info.builtIn ? "built in" : info.path; }

std::string StateText(const ImageInfo& info) {
  std::string text = ImageStateName(info.state);
  if (info.state == ImageState::Signed && !info.keyId.empty()) text += " (key " + info.keyId + ")";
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
                      {"reason", info.reason.empty() ? json(nullptr) : json(info.reason)}});
  }
  return json{{"folder", folder.folder.empty() ? json(nullptr) : json(folder.folder)},
              {"folder_from", folder.from.empty() ? json(nullptr) : json(folder.from)},
              {"trusted_key", trustedKey},
              {"images", std::move(images)}};
}

void PrintImages(const FirmwareFolderChoice& folder, bool trustedKey, const FirmwareCatalog& catalog,
                 std::FILE* out) {
  if (folder.folder.empty())
    std::fprintf(out, "Firmware folder: none (the built-in images)\n");
  else
    std::fprintf(out, "Firmware folder: %s (from %s)\n", EscapePathForTerminal(folder.folder).c_str(),
                 folder.from.c_str());
  std::fprintf(out, "Trusted key:     %s\n\n", trustedKey ? "configured (SHA256SUMS must be signed with it)" : "none");

  size_t seriesWidth = 6, stateWidth = 5;
  for (const ImageInfo& info : catalog.Images()) {
    seriesWidth = std::max(seriesWidth, info.series.size());
    stateWidth = std::max(stateWidth, StateText(info).size());
  }
  std::fprintf(out, "%-*s  %7s  %-6s  %-64s  %-*s  %s\n", int(seriesWidth), "SERIES", "SIZE", "SUM", "SHA-256",
               int(stateWidth), "STATE", "SOURCE");
  for (const ImageInfo& info : catalog.Images()) {
    const bool read = !info.sha256.empty();
    char sum[16] = "-";
    if (read) std::snprintf(sum, sizeof sum, "0x%04X", unsigned(info.sum16));
    const std::string size = read ? std::to_string(info.size) : "-";
    std::fprintf(out, "%-*s  %7s  %-6s  %-64s  %-*s  %s\n", int(seriesWidth), info.series.c_str(), size.c_str(), sum,
                 read ? info.sha256.c_str() : "-", int(stateWidth), StateText(info).c_str(),
                 EscapePathForTerminal(SourceOf(info)).c_str());
    if (info.state == ImageState::Refused)
      std::fprintf(out, "%*s  refused: %s\n", int(seriesWidth), "", EscapePathForTerminal(info.reason).c_str());
  }
  bool standIn = false;
  for (const ImageInfo& info : catalog.Images()) standIn = standIn || info.state == ImageState::StandIn;
  if (standIn)
    std::fprintf(out, "\nA stand-in is no firmware: it is never sent to a writer reached through the system's HID.\n");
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
