// The narrow HID interface the writer link runs on. Two implementations
// exist: hidapi (the real USB path) and the simulated writer. Tests add a
// scripted one that returns exactly the answers a case needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorlex {

struct HidDeviceInfo {
  std::string path;
  uint16_t vendorId = 0;
  uint16_t productId = 0;
};

// One open HID interface. Calls on one device come from one thread at a time.
class IHidDevice {
 public:
  virtual ~IHidDevice() = default;
  // Writes one report (report id first). Returns the number of bytes
  // written, or -1 on error or when the write did not finish within
  // timeoutMs.
  virtual int Write(const uint8_t* data, size_t length, int timeoutMs) = 0;
  // Waits at most timeoutMs for one input report and copies it, report id
  // first, into buffer. Returns its length, 0 when nothing arrived in time,
  // or -1 when the device failed or is gone.
  virtual int Read(uint8_t* buffer, size_t capacity, int timeoutMs) = 0;
};

class IHidBackend {
 public:
  virtual ~IHidBackend() = default;
  // Every HID interface present, in the platform's order.
  virtual std::vector<HidDeviceInfo> Enumerate() = 0;
  // Opens an interface for transfer. On failure returns null and, when
  // errorCode is given, stores an errno value there (EACCES when the
  // interface exists but the user may not open it).
  virtual std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) = 0;
  // Whether the writers this backend reaches may be real ones, reached
  // through the system's HID. Only a backend that knows it talks to no real
  // device (the simulated writer) answers false; stand-in images are never
  // sent through one that answers true. Wrappers forward it.
  virtual bool ReachesRealWriters() const { return true; }
};

}  // namespace quorlex
