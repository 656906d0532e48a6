// Real writers on Windows: arrivals and removals from the device-interface
// notifications, the writers present from the HID enumeration, and where
// each is plugged in from the configuration manager (the location of the
// USB device above the HID interface, such as "Port_#0002.Hub_#0001").
//
// The notifications may spell an interface's path in another case than
// the enumeration does, so paths are matched without regard to case and
// handed on as the enumeration spells them (the attempt opens that one).
#include <windows.h>
// windows.h first: the configuration manager's and SetupAPI's headers need it.
#include <cfgmgr32.h>
#include <dbt.h>
#include <setupapi.h>

#include <algorithm>
#include <cwctype>
#include <map>

#include "quorlex/device_events.h"
#include "quorlex/hidapi_backend.h"
#include "watch_sources.h"
#include "wide_text.h"
#include "writer_filter.h"

namespace quorlex {
namespace {

std::string Folded(const std::string& path) {
  std::wstring wide = WideText(path);
  std::transform(wide.begin(), wide.end(), wide.begin(), [](wchar_t c) { return wchar_t(std::towlower(c)); });
  return NarrowText(wide);
}

std::string DevNodeText(DEVINST node, ULONG property) {
  wchar_t buffer[512];
  ULONG size = sizeof buffer;
  ULONG type = 0;
  if (CM_Get_DevNode_Registry_PropertyW(node, property, &type, buffer, &size, 0) != CR_SUCCESS || type != REG_SZ)
    return {};
  buffer[std::min<size_t>(size / sizeof(wchar_t), 511)] = L'\0';
  return NarrowText(buffer);
}

class DeviceSource final : public IWriterSource {
 public:
  explicit DeviceSource(std::unique_ptr<IDeviceEvents> events) : m_events(std::move(events)) {}

  std::intptr_t WaitHandle() override { return m_events->WaitHandle(); }

  std::vector<std::string> Present() override {
    std::vector<std::string> paths;
    for (const HidDeviceInfo& info : FindWriters(m_hid)) {
      m_known[Folded(info.path)] = info.path;
      paths.push_back(info.path);
    }
    return paths;
  }

  std::vector<WriterEvent> Take() override {
    std::vector<WriterEvent> out;
    std::vector<DeviceNotification> pending = m_events->TakePending();
    bool listed = false;
    for (const DeviceNotification& n : pending) {
      const std::string key = Folded(n.path);
      if (n.event == DBT_DEVICEARRIVAL) {
        if (!listed) {
          // The enumeration's spelling of the paths that arrived.
          for (const HidDeviceInfo& info : FindWriters(m_hid)) m_known[Folded(info.path)] = info.path;
          listed = true;
        }
        auto it = m_known.find(key);
        out.push_back({true, it != m_known.end() ? it->second : n.path});
      } else if (n.event == DBT_DEVICEREMOVECOMPLETE) {
        auto it = m_known.find(key);
        out.push_back({false, it != m_known.end() ? it->second : n.path});
      }
    }
    return out;
  }

  WriterPlace Place(const std::string& path) override {
    WriterPlace where;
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

 private:
  std::unique_ptr<IDeviceEvents> m_events;
  HidapiBackend m_hid;
  std::map<std::string, std::string> m_known;  // folded path -> the enumeration's
};

}  // namespace

std::intptr_t MakeWakeEvent() { return reinterpret_cast<std::intptr_t>(CreateEventW(nullptr, TRUE, FALSE, nullptr)); }

void SetWakeEvent(std::intptr_t event, bool set) {
  if (event == 0) return;
  if (set)
    SetEvent(reinterpret_cast<HANDLE>(event));
  else
    ResetEvent(reinterpret_cast<HANDLE>(event));
}

void CloseWakeEvent(std::intptr_t event) {
  if (event != 0) CloseHandle(reinterpret_cast<HANDLE>(event));
}

std::unique_ptr<IWriterSource> MakeDeviceSource(std::string* error) {
  std::unique_ptr<IDeviceEvents> events = OpenDeviceEvents();
  if (!events || !events->IsWatching() || events->WaitHandle() == -1) {
    *error = "cannot follow device arrivals (device-interface notifications)";
    return nullptr;
  }
  return std::make_unique<DeviceSource>(std::move(events));
}

}  // namespace quorlex
