// Where a writer's interface is plugged in, from the system's device
// manager: the USB port path and serial number on Linux (udev, the USB
// device above the hidraw node), the location of the USB device above the
// HID interface on Windows (the configuration manager, such as
// "Port_#0002.Hub_#0001"). Also how the system spells an interface's path:
// Windows' notifications may spell it in another case than its enumeration
// does, so paths are compared by their key.
#pragma once

#include <memory>
#include <string>

namespace quorlex {

struct DevicePlace {
  std::string place;   // the USB port path (e.g. 1-1.2), or on Windows the device's
                       // location when the system gives one
  std::string serial;  // the USB serial number, empty when the writer has none
};

class IDevicePlaces {
 public:
  virtual ~IDevicePlaces() = default;
  // Where the interface at `path` is (asked while it is present); empty
  // fields when the system cannot tell.
  virtual DevicePlace Of(const std::string& path) = 0;
};

// Null with the reason in *error when the device manager cannot be reached.
std::unique_ptr<IDevicePlaces> OpenDevicePlaces(std::string* error);

// What two spellings of one interface's path have in common: the path
// itself where the system spells it one way, its lower case on Windows.
std::string DevicePathKey(const std::string& path);
// Whether DevicePathKey is more than the path itself.
extern const bool kDevicePathsFoldCase;

// The reason for a command's message when OpenDeviceEvents() follows
// nothing, in the words of the system's notifications.
extern const char* const kDeviceEventsUnreachable;

}  // namespace quorlex
