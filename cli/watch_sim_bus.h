// The simulated writers of a watch session live in the watch process, which
// plugs them in and pulls them out on the session's timeline. Each attempt
// still runs in a child process of its own (the writer core keeps
// process-wide state), so a child reaches its simulated writer through a
// socket (Windows: a duplex pipe the child inherits): SimBusBackend is the HID backend the child's core runs on, and
// ServeSimBus answers its calls in the watch process against the one
// SimulatedWriter. A writer pulled out in the watch process fails the
// child's read in progress at once, as a real removal does.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "quorlex/hid_backend.h"

namespace quorlex {

class SimulatedWriter;

// Child side: every call is one request and one answer on `fd` (which it
// owns; a descriptor, or on Windows a pipe handle's value). A broken connection reads as a writer gone: -1 from reads and
// writes, an empty enumeration.
class SimBusBackend final : public IHidBackend {
 public:
  explicit SimBusBackend(std::intptr_t fd);
  ~SimBusBackend() override;
  SimBusBackend(const SimBusBackend&) = delete;
  SimBusBackend& operator=(const SimBusBackend&) = delete;

  std::vector<HidDeviceInfo> Enumerate() override;
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override;
  // The bus leads to the parent's simulated writer and nowhere else.
  bool ReachesRealWriters() const override { return false; }

  // One round trip; false when the connection is broken. Public for the
  // device handles.
  bool Call(char op, int32_t a, int32_t b, const std::string& payload, int32_t* result, std::string* answer);

 private:
  std::mutex m_lock;
  std::intptr_t m_fd;
  bool m_broken = false;
};

// Watch side: answers the requests on `fd` until the child closes it, then
// closes it. Runs on a thread of its own, one per child.
void ServeSimBus(std::intptr_t fd, std::shared_ptr<SimulatedWriter> sim);

}  // namespace quorlex
