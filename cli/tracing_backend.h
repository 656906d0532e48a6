// A HID backend wrapper that records every report in both directions, in
// the simulator's trace format ("OUT " / "IN " and lowercase hex), so that
// traffic with a real writer can be compared with the simulated one.
#pragma once

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "quorlex/hid_backend.h"

namespace quorlex {

class TracingBackend final : public IHidBackend {
 public:
  TracingBackend(std::shared_ptr<IHidBackend> inner, std::FILE* file);
  ~TracingBackend() override;
  std::vector<HidDeviceInfo> Enumerate() override { return m_inner->Enumerate(); }
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override;
  bool ReachesRealWriters() const override { return m_inner->ReachesRealWriters(); }

  void Record(const char* direction, const uint8_t* data, size_t length);

 private:
  std::shared_ptr<IHidBackend> m_inner;
  std::FILE* m_file;
  std::mutex m_lock;
};

}  // namespace quorlex
