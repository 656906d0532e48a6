// The running program's own file on Linux: the link /proc/self/exe.
#include <unistd.h>

#include <climits>

#include "quorlex/child_process.h"

namespace quorlex {

std::string CurrentProgramPath() {
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::string(buffer, size_t(n));
}

}  // namespace quorlex
