// Which HID interfaces are writers: the command line's one filter on the
// writer's vendor and product id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quorlex/hid_backend.h"

namespace quorlex {

bool IsWriter(const HidDeviceInfo& info);

// The writers among the backend's interfaces, in the platform's order.
std::vector<HidDeviceInfo> FindWriters(IHidBackend& backend);

// Shows only the interface at one path (`--device`, and the one writer a
// watch attempt is for); opening passes straight through.
class OnePathBackend final : public IHidBackend {
 public:
  OnePathBackend(std::shared_ptr<IHidBackend> inner, std::string path);
  std::vector<HidDeviceInfo> Enumerate() override;
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override;
  bool ReachesRealWriters() const override { return m_inner->ReachesRealWriters(); }

 private:
  std::shared_ptr<IHidBackend> m_inner;
  std::string m_path;
};

}  // namespace quorlex
