// Where watch learns of writers arriving and leaving: the simulated bus of
// the watch process, or the system's device manager (udev) for real
// writers (udev on Linux, device-interface notifications on Windows).
// Either gives something to wait on (a descriptor on Linux, an event handle
// on Windows) and, when it is ready, the arrivals and removals in the order
// they happened.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorlex {

class SimulatedWriter;

struct WriterEvent {
  bool arrived = false;  // false: removed
  std::string path;
};

// Where a writer is plugged in.
struct WriterPlace {
  std::string place;   // the USB port path (e.g. 1-1.2), or the simulator's socket;
                       // on Windows the device's location path when the system gives one
  std::string serial;  // the USB serial number, empty when the writer has none
};

class IWriterSource {
 public:
  virtual ~IWriterSource() = default;
  // Readable (Linux) or set (Windows) when events are waiting.
  virtual std::intptr_t WaitHandle() = 0;
  // The writers present now, in the platform's order.
  virtual std::vector<std::string> Present() = 0;
  // The events since the last call; call when Fd() is readable.
  virtual std::vector<WriterEvent> Take() = 0;
  // Where the writer at `path` is plugged in (asked while it is present).
  virtual WriterPlace Place(const std::string& path) = 0;
};

#ifdef _WIN32
// A manual-reset event for the simulated source's wake-ups, kept apart from
// windows.h, whose names clash with the message constants the simulator
// shares.
std::intptr_t MakeWakeEvent();
void SetWakeEvent(std::intptr_t event, bool set);
void CloseWakeEvent(std::intptr_t event);
#endif

std::unique_ptr<IWriterSource> MakeSimSource(std::shared_ptr<SimulatedWriter> sim);
// The system's writers. Null with the reason in *error when the device
// manager cannot be reached.
std::unique_ptr<IWriterSource> MakeDeviceSource(std::string* error);

}  // namespace quorlex
