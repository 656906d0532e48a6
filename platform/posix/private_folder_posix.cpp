// A private folder on POSIX systems: mkdtemp makes it with mode 0700,
// under a name nobody could have taken before.
#include "quorlex/private_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>

namespace quorlex {

std::filesystem::path MakePrivateFolder(const std::filesystem::path& parent, const std::string& prefix,
                                        std::string* reason) {
  std::string pattern = (parent / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    *reason = std::strerror(errno);
    return {};
  }
  return pattern;
}

}  // namespace quorlex
