// The HID backend for real writers, on hidapi (hidraw on Linux).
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
