// The firmware images built into the program, found by resource id.
#include <cstddef>
#include <cstdint>

#include "quorlex/resources.h"

// Turns a numeric id into a view of a linked-in firmware array, through one shared table handed
// out by reference, without copying image bytes.
extern const uint8_t quorlex_fw_zk31a[];
// The arrays are declared without a bound, so sizeof cannot measure them here and each needs its
// own length symbol.
extern const size_t quorlex_fw_zk31a_size;
extern const uint8_t quorlex_fw_zk32a[];
extern const size_t quorlex_fw_zk32a_size;
extern const uint8_t quorlex_fw_zk34a[];
extern const size_t quorlex_fw_zk34a_size;
extern const uint8_t quorlex_fw_zk36a[];
extern const size_t quorlex_fw_zk36a_size;
extern const uint8_t quorlex_fw_zk37e[];
extern const size_t quorlex_fw_zk37e_size;

namespace quorlex {
namespace {

class EmbeddedTable final : public IResourceTable {
 public:
  std::optional<std::span<const uint8_t>> Find(int id) const override {
    switch (id) {
      // Ids don't follow name order: 147 is zk31a, while 144 is zk32a.
      case 147: return std::span<const uint8_t>(quorlex_fw_zk31a, quorlex_fw_zk31a_size);
      case 144: return std::span<const uint8_t>(quorlex_fw_zk32a, quorlex_fw_zk32a_size);
      case 145: return std::span<const uint8_t>(quorlex_fw_zk34a, quorlex_fw_zk34a_size);
      case 146: return std::span<const uint8_t>(quorlex_fw_zk36a, quorlex_fw_zk36a_size);
      case 136: return std::span<const uint8_t>(quorlex_fw_zk37e, quorlex_fw_zk37e_size);
      // An unknown id gives nullopt, not an empty span.
      default: return std::nullopt;
    }
  }
};

}  // namespace

const IResourceTable& EmbeddedResources() {
  // Built on the first call and kept until program exit, so callers may hold the reference.
  static EmbeddedTable table;
  return table;
}

}  // namespace quorlex
