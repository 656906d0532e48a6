// The HID backend for real writers: the writer core's HID interface
// (hid_backend.h) on hidapi, whose backend is the system's (hidraw on
// Linux, the HID class on Windows). The front ends make one; the core sees
// only the interface.
#pragma once

#include "quorlex/hid_backend.h"

namespace quorlex {

class HidapiBackend final : public IHidBackend {
 public:
  HidapiBackend();
  ~HidapiBackend() override;
  std::vector<HidDeviceInfo> Enumerate() override;
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override;
  // The system's HID: any writer found may be a real one.
  bool ReachesRealWriters() const override { return true; }
};

}  // namespace quorlex
