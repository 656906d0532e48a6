// The process's CPU time (user and kernel) on Windows, for the writer
// benchmark; apart from it so that no benchmark source sees <windows.h>.
#include <windows.h>

#include <cstdint>

double ProcessCpuSeconds() {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
  auto seconds = [](const FILETIME& t) {
    return double((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;  // 100-ns units
  };
  return seconds(kernel) + seconds(user);
}
