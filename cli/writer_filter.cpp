/*
 * Narrows a backend's HID interfaces by the writer's vendor and product id, or, through a wrapping
 * backend, to one exact path.
 */
#include "writer_filter.h"

#include "quorlex/isp.h"

namespace quorlex {

bool IsWriter(const HidDeviceInfo& info) { return info.vendorId == WRITER_VID && info.productId == WRITER_PID; }

std::vector<HidDeviceInfo> FindWriters(IHidBackend& backend) {
  std::vector<HidDeviceInfo> writers;
  // The list is a temporary that dies after the loop, so matching entries can be moved out.
  for (HidDeviceInfo& info : backend.Enumerate())
    if (IsWriter(info)) writers.push_back(std::move(info));
  return writers;
}

OnePathBackend::OnePathBackend(std::shared_ptr<IHidBackend> inner, std::string path)
    : m_inner(std::move(inner)), m_path(std::move(path)) {}

std::vector<HidDeviceInfo> OnePathBackend::Enumerate() {
  std::vector<HidDeviceInfo> out;
  // The inner backend is asked anew on each call; no match gives an empty list.
  for (HidDeviceInfo& info : m_inner->Enumerate())
    if (info.path == m_path) out.push_back(info);
  return out;
}

std::unique_ptr<IHidDevice> OnePathBackend::Open(const std::string& path, int* errorCode) {
  return m_inner->Open(path, errorCode);
}

}  // namespace quorlex
