// Where watch learns of writers arriving and leaving: the simulated bus of
// the watch process, or the system's device manager (udev) for real
// writers. Either gives a descriptor to wait on and, when it is readable,
// the arrivals and removals in the order they happened.
#pragma once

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
  std::string place;   // the USB port path (e.g. 1-1.2), or the simulator's socket
  std::string serial;  // the USB serial number, empty when the writer has none
};

class IWriterSource {
 public:
  virtual ~IWriterSource() = default;
  // Readable when events are waiting.
  virtual int Fd() = 0;
  // The writers present now, in the platform's order.
  virtual std::vector<std::string> Present() = 0;
  // The events since the last call; call when Fd() is readable.
  virtual std::vector<WriterEvent> Take() = 0;
  // Where the writer at `path` is plugged in (asked while it is present).
  virtual WriterPlace Place(const std::string& path) = 0;
};

std::unique_ptr<IWriterSource> MakeSimSource(std::shared_ptr<SimulatedWriter> sim);
// Null with the reason in *error when the device manager cannot be reached.
std::unique_ptr<IWriterSource> MakeUdevSource(std::string* error);

}  // namespace quorlex
