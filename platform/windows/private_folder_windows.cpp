// A private folder on Windows: the parent is the user's own temporary
// folder, which other users cannot enter; a fresh random name, so nothing
// that was there before is used.
#include "quorlex/private_folder.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <system_error>

namespace quorlex {

std::filesystem::path MakePrivateFolder(const std::filesystem::path& parent, const std::string& prefix,
                                        std::string* reason) {
  std::random_device seed;
  std::mt19937_64 random((uint64_t(seed()) << 32) ^ uint64_t(seed()) ^
                         uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::error_code failure;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char name[24];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(random()));
    const std::filesystem::path folder = parent / (prefix + name);
    if (std::filesystem::create_directory(folder, failure)) return folder;
  }
  *reason = failure ? failure.message() : std::string("every name was taken");
  return {};
}

}  // namespace quorlex
