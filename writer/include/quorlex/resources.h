// Firmware resources: images looked up by numeric id. The images built into
// the programs (res/) implement this; a firmware folder and tests provide
// others (for example one that leaves an id out).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quorlex {

struct ImageInfo;

class IResourceTable {
 public:
  virtual ~IResourceTable() = default;
  virtual std::optional<std::span<const uint8_t>> Find(int id) const = 0;
  // What the table knows of an image (its source and state), when it knows
  // more than its bytes (a firmware catalog); null otherwise.
  virtual const ImageInfo* Info(int /*id*/) const { return nullptr; }
};

// The images built into the program.
const IResourceTable& EmbeddedResources();

}  // namespace quorlex
