#include "writer_filter.h"

#include "quorlex/isp.h"

namespace quorlex {

bool IsWriter(const HidDeviceInfo& info) { return info.vendorId == WRITER_VID && info.productId == WRITER_PID; }

std::vector<HidDeviceInfo> FindWriters(IHidBackend& backend) {
  std::vector<HidDeviceInfo> writers;
  for (HidDeviceInfo& info : backend.Enumerate())
    if (IsWriter(info)) writers.push_back(std::move(info));
  return writers;
}

}  // namespace quorlex
