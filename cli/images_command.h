// quorlex-cli images: what the program would send for each series, from
// the same catalog a transform uses (the firmware folder of --firmware-dir,
// QUORLEX_FIRMWARE_DIR or the FirmwareFolder setting, and the trusted
// key): the image's source, size, 16-bit sum, SHA-256 and state, with the
// key's id for a signed image and the reason for a refused one. Nothing is
// sent to any writer.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "quorlex/firmware_catalog.h"
#include "session_image.h"

namespace quorlex {

// The document of `images --json`.
nlohmann::ordered_json ImagesJson(const FirmwareFolderChoice& folder, bool trustedKey, const FirmwareCatalog& catalog);
// The text of `images`: the folder, then one row per series.
void PrintImages(const FirmwareFolderChoice& folder, bool trustedKey, const FirmwareCatalog& catalog,
                 std::FILE* out);

// Runs the command; kExitOk, or kExitImageRefused when any image is
// refused (stand-ins alone do not change the status).
int RunImagesCommand(const std::optional<std::string>& firmwareDir, bool json);

}  // namespace quorlex
