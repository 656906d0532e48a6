// A HID backend wrapper that records every report in both directions, in
// the simulator's trace format ("OUT " / "IN " and lowercase hex), so that
// traffic with a real writer can be compared with the simulated one. The
// trace is a platform output stream: it may be a pipe, and a write that
// fails is kept in Error() for the command to fail with.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "quorlex/hid_backend.h"
#include "quorlex/output_file.h"

namespace quorlex {

class TracingBackend final : public IHidBackend {
 public:
  TracingBackend(std::shared_ptr<IHidBackend> inner, std::unique_ptr<OutputStream> trace);
  std::vector<HidDeviceInfo> Enumerate() override { return m_inner->Enumerate(); }
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override;
  bool ReachesRealWriters() const override { return m_inner->ReachesRealWriters(); }

  void Record(const char* direction, const uint8_t* data, size_t length);
  // Empty while every line has been written.
  std::string Error();

 private:
  std::shared_ptr<IHidBackend> m_inner;
  std::unique_ptr<OutputStream> m_trace;
  std::mutex m_lock;
};

}  // namespace quorlex
