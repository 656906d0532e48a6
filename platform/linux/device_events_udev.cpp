// Device arrival and removal on Linux: libudev's netlink monitor, filtered
// to the hidraw subsystem. Its socket is non-blocking; the caller waits on
// it (WaitHandle) or through Wait, which polls it with a limit.
#include <libudev.h>
#include <poll.h>

#include <cerrno>
#include <charconv>
#include <climits>

#include "quorlex/device_events.h"
#include "quorlex/hidraw_events.h"
#include "quorlex/isp.h"
#include "quorlex/messages.h"

namespace quorlex {
namespace {

// Accepts 1 to 8 hex digits, so the value always fits 32 bits. The whole field must be consumed:
// "04G6" stops at the G and fails, as does a "0x" prefix.
bool ParseHexField(std::string_view field, uint32_t* value) {
  if (field.empty() || field.size() > 8) return false;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), *value, 16);
  return error == std::errc() && end == field.data() + field.size();
}

// m_fd doubles as the sign that setup succeeded: it stays -1 until every step has worked, and the
// methods below test it before they touch the monitor.
class UdevDeviceEvents final : public IDeviceEvents {
 public:
  UdevDeviceEvents() {
    m_udev = udev_new();
    if (m_udev == nullptr) return;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    // The filter goes in before receiving starts, so events of other subsystems are not queued
    // first. On failure the destructor still releases whatever was created.
    if (m_monitor == nullptr ||
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0) {
      return;
    }
    m_fd = udev_monitor_get_fd(m_monitor);
  }

  ~UdevDeviceEvents() override {
    if (m_monitor != nullptr) udev_monitor_unref(m_monitor);
    if (m_udev != nullptr) udev_unref(m_udev);
  }

  bool IsWatching() const override { return m_fd >= 0; }
  std::intptr_t WaitHandle() const override { return m_fd; }

  std::vector<DeviceNotification> TakePending() override {
    std::vector<DeviceNotification> pending;
    if (m_fd < 0) return pending;
    // The socket is non-blocking: take what is queued, no more.
    while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
      const char* action = udev_device_get_action(device);
      const char* devnode = udev_device_get_devnode(device);
      // Stays null when the HID parent can't be found, as may happen on removal; only an "add"
      // needs the ids.
      const char* hidId = nullptr;
      // The parent belongs to the device and is released with it.
      if (udev_device* parent = udev_device_get_parent_with_subsystem_devtype(device, "hid", nullptr)) {
        hidId = udev_device_get_property_value(parent, "HID_ID");
      }
      std::optional<DeviceNotification> notification =
          ClassifyHidrawEvent(action != nullptr ? action : "", devnode, hidId);
      if (notification) {
        const char* devpath = udev_device_get_devpath(device);
        const std::string place = HidrawPlace(devpath != nullptr ? devpath : "");
        // A notification exists only for "add" or "remove", so action can't be null here. Adds of
        // foreign devices never reach the place memory.
        notification->formerPath = m_places.Note(action, place, notification->path);
      }
      // The strings obtained from libudev belong to the device, so it is released only after their
      // last use.
      udev_device_unref(device);
      if (notification) pending.push_back(std::move(*notification));
    }
    return pending;
  }

  std::vector<DeviceNotification> Wait(std::chrono::milliseconds limit) override {
    if (m_fd < 0) return {};
    pollfd p{m_fd, POLLIN, 0};
    // poll takes a negative time-out as endless, so a negative limit becomes 0; 3000000000 ms is
    // cut to INT_MAX, 2147483647.
    const long long ms = limit.count() < 0 ? 0 : std::min<long long>(limit.count(), INT_MAX);
    // A time-out and an error, such as a signal interrupting poll, both give an empty list, so the
    // wait can end before the limit.
    if (poll(&p, 1, int(ms)) <= 0) return {};
    return TakePending();
  }

 private:
  udev* m_udev = nullptr;
  udev_monitor* m_monitor = nullptr;
  int m_fd = -1;
  HidrawPlaceMemory m_places;
};

}  // namespace

// "0003:00000416:0000A316" gives vendor 0x0416 and product 0xA316. A third colon ends up in the
// last field and fails there. The outputs are written only on success.
bool ParseHidId(std::string_view text, uint16_t* vendor, uint16_t* product) {
  const size_t first = text.find(':');
  if (first == std::string_view::npos) return false;
  const size_t second = text.find(':', first + 1);
  if (second == std::string_view::npos) return false;
  uint32_t bus = 0, vid = 0, pid = 0;
  if (!ParseHexField(text.substr(0, first), &bus) ||
      !ParseHexField(text.substr(first + 1, second - first - 1), &vid) ||
      !ParseHexField(text.substr(second + 1), &pid)) {
    return false;
  }
  if (vid > 0xFFFF || pid > 0xFFFF) return false;
  *vendor = uint16_t(vid);
  *product = uint16_t(pid);
  return true;
}

std::optional<DeviceNotification> ClassifyHidrawEvent(std::string_view action, const char* devnode,
                                                      const char* hidId) {
  if (devnode == nullptr || devnode[0] == '\0') return std::nullopt;
  if (action == "add") {
    uint16_t vendor = 0, product = 0;
    if (hidId == nullptr || !ParseHidId(hidId, &vendor, &product)) return std::nullopt;
    if (vendor != WRITER_VID || product != WRITER_PID) return std::nullopt;
    return DeviceNotification{DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, devnode, {}};
  }
  if (action == "remove") {
    return DeviceNotification{DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_DEVICEINTERFACE, devnode, {}};
  }
  return std::nullopt;
}

std::string HidrawPlace(std::string_view devpath) {
  // .../<place>/<bus:vendor:product.instance>/hidraw/<node>; a virtual
  // device (uhid) has no place on a bus.
  if (devpath.substr(0, 17) == "/devices/virtual/") return {};
  // The last "/hidraw/" counts; its 8 characters are the offset to the node name, which must be
  // non-empty and the final component.
  const size_t hidraw = devpath.rfind("/hidraw/");
  if (hidraw == std::string_view::npos || hidraw == 0) return {};
  if (devpath.find('/', hidraw + 8) != std::string_view::npos || hidraw + 8 == devpath.size()) return {};
  // Searching from hidraw - 1 skips the slash just found. In
  // "/devices/a/0003:0416:A316.0002/hidraw/hidraw1" hidraw is 30 and hid is 10, leaving
  // "/devices/a".
  const size_t hid = devpath.rfind('/', hidraw - 1);
  if (hid == std::string_view::npos || hid == 0) return {};
  return std::string(devpath.substr(0, hid));
}

// Each place is held at most once: its old entry is erased and a new one goes to the back, so the
// front is the place noted longest ago. After "remove" of hidraw1, an "add" of hidraw2 at the same
// place returns hidraw1; repeating that "add" returns empty.
std::string HidrawPlaceMemory::Note(std::string_view action, const std::string& place, const std::string& devnode) {
  if (place.empty() || devnode.empty() || (action != "add" && action != "remove")) return {};
  std::string former;
  for (auto it = m_places.begin(); it != m_places.end(); ++it) {
    if (it->first != place) continue;
    former = it->second;
    m_places.erase(it);
    break;
  }
  m_places.emplace_back(place, devnode);
  // One call adds at most one entry, so dropping one is enough to keep the limit.
  if (m_places.size() > kLimit) m_places.pop_front();
  return action == "add" && former != devnode ? former : std::string();
}

// Never null: when udev can't be set up, the object still comes back and IsWatching() reports
// false.
std::unique_ptr<IDeviceEvents> OpenDeviceEvents() { return std::make_unique<UdevDeviceEvents>(); }

}  // namespace quorlex
