// Where a writer is plugged in, on Windows: SetupAPI finds the device of
// the HID interface, and the configuration manager walks up its parents to
// the USB device that has a location.
#include <windows.h>
// windows.h first: the configuration manager's and SetupAPI's headers need it.
#include <cfgmgr32.h>
#include <setupapi.h>

#include <algorithm>
#include <cwctype>

#include "quorlex/device_place.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

std::string DevNodeText(DEVINST node, ULONG property) {
  wchar_t buffer[512];
  ULONG size = sizeof buffer;
  ULONG type = 0;
  if (CM_Get_DevNode_Registry_PropertyW(node, property, &type, buffer, &size, 0) != CR_SUCCESS || type != REG_SZ)
    return {};
  buffer[std::min<size_t>(size / sizeof(wchar_t), 511)] = L'\0';
  return NarrowText(buffer);
}

class ConfigManagerPlaces final : public IDevicePlaces {
 public:
  DevicePlace Of(const std::string& path) override {
    DevicePlace where;
    HDEVINFO set = SetupDiCreateDeviceInfoList(nullptr, nullptr);
    if (set == INVALID_HANDLE_VALUE) return where;
    SP_DEVICE_INTERFACE_DATA face{};
    face.cbSize = sizeof face;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    // Asked with no room for the detail on purpose: the device's data comes
    // with the "buffer too small" answer.
    bool found = false;
    if (SetupDiOpenDeviceInterfaceW(set, WideText(path).c_str(), 0, &face)) {
      found = SetupDiGetDeviceInterfaceDetailW(set, &face, nullptr, 0, nullptr, &device) ||
              GetLastError() == ERROR_INSUFFICIENT_BUFFER;
    }
    if (found) {
      // The HID device's parents up to the USB device that has a location.
      DEVINST node = device.DevInst;
      for (int depth = 0; depth < 3 && where.place.empty(); ++depth) {
        DEVINST parent = 0;
        if (CM_Get_Parent(&parent, node, 0) != CR_SUCCESS) break;
        node = parent;
        where.place = DevNodeText(node, CM_DRP_LOCATION_INFORMATION);
      }
    }
    SetupDiDestroyDeviceInfoList(set);
    return where;
  }
};

}  // namespace

std::unique_ptr<IDevicePlaces> OpenDevicePlaces(std::string*) { return std::make_unique<ConfigManagerPlaces>(); }

std::string DevicePathKey(const std::string& path) {
  std::wstring wide = WideText(path);
  std::transform(wide.begin(), wide.end(), wide.begin(), [](wchar_t c) { return wchar_t(std::towlower(c)); });
  return NarrowText(wide);
}
const bool kDevicePathsFoldCase = true;

const char* const kDeviceEventsUnreachable = "cannot follow device arrivals (device-interface notifications)";

}  // namespace quorlex
