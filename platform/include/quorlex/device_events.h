// Writers arriving and leaving, as the system reports them. Each event is
// handed on as a device notification: an interface with the writer's ids
// that appeared is DBT_DEVICEARRIVAL, any interface that went is
// DBT_DEVICEREMOVECOMPLETE (the window compares its path with the writer's),
// both of device type DBT_DEVTYP_DEVICEINTERFACE with the interface's path.
// Nothing polls: the caller's event loop waits on WaitHandle(), or a thread
// of its own calls Wait().
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorlex {

struct DeviceNotification {
  unsigned event = 0;
  unsigned deviceType = 0;
  std::string path;
  // An arrival at a place on the bus where the interface had another path
  // before: that earlier path, else empty. Linux names a returning writer's
  // node afresh while its old node is still held open (hidraw0 comes back
  // as hidraw1), and the window knows its writer by the path it last
  // opened.
  std::string formerPath;
};

class IDeviceEvents {
 public:
  virtual ~IDeviceEvents() = default;
  // False when the system's notifications could not be reached; the
  // program then works on without them.
  virtual bool IsWatching() const = 0;
  // What an event loop can wait on until events are pending: a file
  // descriptor on Linux; -1 when not watching.
  virtual std::intptr_t WaitHandle() const = 0;
  // The notifications pending now, in their order, without waiting.
  virtual std::vector<DeviceNotification> TakePending() = 0;
  // Waits up to `limit` for events and returns them (none when the limit
  // ran out).
  virtual std::vector<DeviceNotification> Wait(std::chrono::milliseconds limit) = 0;
};

// Starts watching at once.
std::unique_ptr<IDeviceEvents> OpenDeviceEvents();

}  // namespace quorlex
