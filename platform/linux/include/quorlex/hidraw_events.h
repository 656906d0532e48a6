// How one hidraw uevent of libudev becomes a device notification, apart
// from the monitor so that it can be tested without udev.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

}  // namespace quorlex
