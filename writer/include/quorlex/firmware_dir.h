// Firmware images read from a folder instead of the built-in ones, so a
// bench can ship other images without rebuilding. The files are named like
// the built-in ones (zk31a.bin, zk32a.bin for "ZK32A, ZK33A", zk34a.bin,
// zk36a.bin, zk37e.bin). A file is read whole when it is loaded, so what is
// sent is what was checked; a missing, empty or oversize file loads no
// image, and its id is then absent from the table.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quorlex/resources.h"

namespace quorlex {

// The environment variable that names the folder for both programs.
constexpr const char* kFirmwareDirVariable = "QUORLEX_FIRMWARE_DIR";

// The file name of a resource id ("zk31a.bin" for 147), empty for an
// unknown id.
std::string FirmwareFileName(int resourceId);

// The folder named by QUORLEX_FIRMWARE_DIR; empty when unset or empty.
std::string FirmwareDirFromEnvironment();

class FirmwareDirectory final : public IResourceTable {
 public:
  explicit FirmwareDirectory(std::string folder);

  // Reads the image of one resource id. On failure returns false with a
  // one-line reason naming the file, and the id stays absent.
  bool Load(int resourceId, std::string* error);
  // Reads all five; returns one reason per file that failed.
  std::vector<std::string> LoadAll();

  std::string PathOf(int resourceId) const;
  std::optional<std::span<const uint8_t>> Find(int id) const override;

 private:
  std::string m_folder;
  std::map<int, std::vector<uint8_t>> m_images;
};

}  // namespace quorlex
