// The real USB path: the writer's boot loader through hidapi (its hidraw
// backend on Linux, the HID class on Windows); what hidapi cannot tell of
// an interface that will not open is asked of the system first
// (hid_open_check.h). hidapi hands over an input report of a device
// without numbered reports without its report id byte; the 0 is put back
// in front so the link sees the 65-byte report it expects, while a reply
// that really was short stays short.
#include "quorlex/hidapi_backend.h"

#include <hidapi/hidapi.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "quorlex/hid_open_check.h"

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
  // What the system can tell before hidapi opens it (see hid_open_check.h).
  if (const int why = HidOpenBlocker(path)) {
    if (errorCode) *errorCode = why;
    return nullptr;
  }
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
