// The firmware images as resources of the executable: looked up by type
// "TXT" and numeric id in the program's own module, without a language.
#include <windows.h>

#include "quorlex/writer_core.h"

namespace quorlex {
namespace {

class ModuleResourceTable final : public IResourceTable {
 public:
  std::optional<std::span<const uint8_t>> Find(int id) const override {
    if (id <= 0 || id > 0xFFFF) return std::nullopt;
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), L"TXT");
    if (!found) return std::nullopt;
    const DWORD size = SizeofResource(module, found);
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded) return std::nullopt;
    // A resource that loads but cannot be locked gives no bytes; the image
    // store then writes nothing and shows no message.
    const void* bytes = LockResource(loaded);
    if (!bytes) return std::span<const uint8_t>();
    return std::span<const uint8_t>(static_cast<const uint8_t*>(bytes), size);
  }
};

}  // namespace

const IResourceTable& EmbeddedResources() {
  static ModuleResourceTable table;
  return table;
}

}  // namespace quorlex
