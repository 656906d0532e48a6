// How one hidraw uevent of libudev becomes a device notification, apart
// from the monitor so that it can be tested without udev.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "quorlex/device_events.h"

namespace quorlex {

// Reads "BBBB:VVVVVVVV:PPPPPPPP" (bus, vendor, product in hexadecimal, as
// udev gives HID_ID). False when the text is not in that form or an id does
// not fit 16 bits.
bool ParseHidId(std::string_view text, uint16_t* vendor, uint16_t* product);

// What one hidraw uevent means to the window: "add" of a node with the
// writer's ids is an arrival, "remove" of any node a removal (the window
// compares it with the writer's path). Everything else, and events without
// a device node, mean nothing. The kernel reuses hidraw node names, so an
// arrival counts only when the node's HID ids are the writer's.
std::optional<DeviceNotification> ClassifyHidrawEvent(std::string_view action, const char* devnode,
                                                      const char* hidId);

// The place on the bus of a hidraw device, from its sysfs path: what is
// left without the node and the HID device it belongs to (whose name counts
// up with each plug-in), e.g. ".../usb1/1-1/1-1:1.0" for
// ".../usb1/1-1/1-1:1.0/0003:0416:A316.0002/hidraw/hidraw1". Empty when
// the path is not of that form, and for virtual devices.
std::string HidrawPlace(std::string_view devpath);

// Remembers which node each place last had, so that a writer coming back
// under a new node name can be known by its old one.
class HidrawPlaceMemory {
 public:
  // Notes an "add" or "remove" of `devnode` at `place`. For an "add" it
  // returns the node the place had before when that differs, else empty.
  std::string Note(std::string_view action, const std::string& place, const std::string& devnode);

  // Places remembered at most; the oldest is forgotten first.
  static constexpr size_t kLimit = 64;

 private:
  std::deque<std::pair<std::string, std::string>> m_places;  // place, node
};

}  // namespace quorlex
