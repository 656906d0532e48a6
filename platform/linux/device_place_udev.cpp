// Where a writer is plugged in, on Linux: udev's USB device above the
// hidraw node, its name (the port path) and its serial attribute.
#include <libudev.h>

#include "quorlex/device_place.h"
#include "quorlex/tr.h"

namespace quorlex {
namespace {

class UdevPlaces final : public IDevicePlaces {
 public:
  explicit UdevPlaces(udev* u) : m_udev(u) {}
  ~UdevPlaces() override { udev_unref(m_udev); }

  DevicePlace Of(const std::string& path) override {
    DevicePlace where;
    const size_t slash = path.rfind('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    udev_device* d = udev_device_new_from_subsystem_sysname(m_udev, "hidraw", name.c_str());
    if (!d) return where;
    if (udev_device* usb = udev_device_get_parent_with_subsystem_devtype(d, "usb", "usb_device")) {
      if (const char* port = udev_device_get_sysname(usb)) where.place = port;
      if (const char* serial = udev_device_get_sysattr_value(usb, "serial")) where.serial = serial;
    }
    udev_device_unref(d);
    return where;
  }

 private:
  udev* m_udev;
};

}  // namespace

std::unique_ptr<IDevicePlaces> OpenDevicePlaces(std::string* error) {
  udev* u = udev_new();
  if (!u) {
    *error = i18n::Tr("DevicePlaces", "cannot reach the device manager (udev)");
    return nullptr;
  }
  return std::make_unique<UdevPlaces>(u);
}

std::string DevicePathKey(const std::string& path) { return path; }
const bool kDevicePathsFoldCase = false;

const char* const kDeviceEventsUnreachable = "cannot follow device arrivals through udev";

}  // namespace quorlex
