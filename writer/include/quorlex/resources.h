// Firmware resources: images looked up by numeric id. The images built into
// the programs (res/) implement this; a firmware folder and tests provide
// others (for example one that leaves an id out).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace quorlex {

class IResourceTable {
 public:
  virtual ~IResourceTable() = default;
  virtual std::optional<std::span<const uint8_t>> Find(int id) const = 0;
};

// The images built into the program.
const IResourceTable& EmbeddedResources();

}  // namespace quorlex
