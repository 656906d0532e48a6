// What the writer core is made with: its device backend, its window, its
// clock and images, and its waits.
#pragma once

#include <memory>

#include "quorlex/clock.h"
#include "quorlex/hid_backend.h"
#include "quorlex/resources.h"
#include "quorlex/window_port.h"

namespace quorlex {

struct WriterOptions {
  std::shared_ptr<IHidBackend> backend;
  std::shared_ptr<IWindowPort> window;
  IClock* clock = nullptr;                    // default: the system clock
  const IResourceTable* resources = nullptr;  // default: the embedded images
  // Worker's idle poll. The link's waits use the clock above.
  int pollIntervalMs = 10;
  // How long a series selection waits for another process's lock on the
  // application-data folder before it gives up.
  int imageLockTimeoutMs = 5000;
  // Lets stand-in images go to a backend that reaches real writers. For
  // test benches whose "real" writer is an emulated one; never a default.
  bool allowStandInImages = false;
};

}  // namespace quorlex
