// Why a writer cannot be opened, on Windows: the interface is opened for
// reading and writing as the HID library will, and closed again; a sharing
// violation means another program holds it.
#include "quorlex/hid_open_check.h"

#include <windows.h>

#include <cerrno>

#include "quorlex/wide_text.h"

namespace quorlex {

int HidOpenBlocker(const std::string& path) {
  const std::wstring wide = WideText(path);
  if (wide.empty()) return 0;
  HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    return 0;
  }
  switch (GetLastError()) {
    case ERROR_SHARING_VIOLATION: return EBUSY;
    case ERROR_ACCESS_DENIED: return EACCES;
    default: return 0;
  }
}

}  // namespace quorlex
