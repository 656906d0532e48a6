// The real USB path: the writer's boot loader through hidapi's hidraw
// backend. hidapi hands over an input report of a device without numbered
// reports without its report id byte; the 0 is put back in front so the
// link sees the 65-byte report it expects, while a reply that really was
// short stays short.
#include "quorlex/hidapi_backend.h"

#include <hidapi/hidapi.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cerrno>
#include <cstring>
#include <mutex>

namespace quorlex {

namespace {

std::mutex g_initLock;
int g_initCount = 0;

class HidapiDevice final : public IHidDevice {
 public:
  explicit HidapiDevice(hid_device* device) : m_device(device) {}
  ~HidapiDevice() override { hid_close(m_device); }

  int Write(const uint8_t* data, size_t length, int /*timeoutMs*/) override {
    // hidapi's write has no time limit of its own, so the time-out asked
    // for is not applied here: the write blocks until the report is
    // handed over or fails. The kernel bounds an interrupt write at about
    // 5 s, after which it fails.
    int n = hid_write(m_device, data, length);
    return n < 0 ? -1 : n;
  }

  int Read(uint8_t* buffer, size_t capacity, int timeoutMs) override {
    if (capacity < 2) return -1;
    int n = hid_read_timeout(m_device, buffer + 1, capacity - 1, timeoutMs);
    if (n < 0) return -1;
    if (n == 0) return 0;
    buffer[0] = 0;
    return n + 1;
  }

 private:
  hid_device* m_device;
};

#ifdef _WIN32
// Why a writer cannot be opened for reading and writing, as an errno
// value: EBUSY when another program holds it, EACCES when access is
// denied, 0 when it can be opened or the cause is another (hidapi's own
// open then tells). hidapi cannot tell this itself: it falls back to a
// handle without read and write access, with which nothing can be sent,
// and its last error is gone by the time it returns.
int WhyNotOpenable(const std::string& path) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, path.data(), int(path.size()), nullptr, 0);
  if (n <= 0) return 0;
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.data(), int(path.size()), wide.data(), n);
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
#endif

}  // namespace

HidapiBackend::HidapiBackend() {
  std::lock_guard<std::mutex> lock(g_initLock);
  if (g_initCount++ == 0) hid_init();
}

HidapiBackend::~HidapiBackend() {
  std::lock_guard<std::mutex> lock(g_initLock);
  if (--g_initCount == 0) hid_exit();
}

std::vector<HidDeviceInfo> HidapiBackend::Enumerate() {
  std::vector<HidDeviceInfo> result;
  hid_device_info* list = hid_enumerate(0, 0);
  for (hid_device_info* it = list; it; it = it->next) {
    if (!it->path) continue;
    result.push_back({it->path, it->vendor_id, it->product_id});
  }
  hid_free_enumeration(list);
  return result;
}

std::unique_ptr<IHidDevice> HidapiBackend::Open(const std::string& path, int* errorCode) {
#ifdef _WIN32
  if (const int why = WhyNotOpenable(path)) {
    if (errorCode) *errorCode = why;
    return nullptr;
  }
#endif
  errno = 0;
  hid_device* device = hid_open_path(path.c_str());
  if (!device) {
    if (errorCode) *errorCode = errno ? errno : EIO;
    return nullptr;
  }
  if (errorCode) *errorCode = 0;
  return std::make_unique<HidapiDevice>(device);
}

}  // namespace quorlex
