// Where watch learns of writers arriving and leaving: the simulated bus of
// the watch process, or the system's device events and device manager for
// real writers (platform/include/quorlex/device_events.h and
// device_place.h). Either gives something to wait on (a descriptor on
// Linux, an event handle on Windows) and, when it is ready, the arrivals
// and removals in the order they happened.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quorlex/device_place.h"

namespace quorlex {

class SimulatedWriter;

struct WriterEvent {
  bool arrived = false;  // false: removed
  std::string path;
};

// Where a writer is plugged in: as the device manager tells it, or the
// simulator's socket.
using WriterPlace = DevicePlace;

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

std::unique_ptr<IWriterSource> MakeSimSource(std::shared_ptr<SimulatedWriter> sim);
// The system's writers. Null with the reason in *error when the device
// manager cannot be reached.
std::unique_ptr<IWriterSource> MakeDeviceSource(std::string* error);

}  // namespace quorlex
