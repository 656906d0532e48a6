// Which HID interfaces are writers: the command line's one filter on the
// writer's vendor and product id.
#pragma once

#include <vector>

#include "quorlex/hid_backend.h"

namespace quorlex {

bool IsWriter(const HidDeviceInfo& info);

// The writers among the backend's interfaces, in the platform's order.
std::vector<HidDeviceInfo> FindWriters(IHidBackend& backend);

}  // namespace quorlex
