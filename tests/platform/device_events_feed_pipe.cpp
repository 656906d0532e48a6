// The device events contract against the tests' own source on Linux
// (pipe_device_events.h), which the window's tests put in place of the
// system's: raised notifications stand for the system's.
#include <poll.h>

#include <string>

#include "device_events_feed.h"
#include "pipe_device_events.h"
#include "quorlex/messages.h"

namespace quorlex_test {
namespace {

class PipeFeed final : public DeviceEventsFeed {
 public:
  quorlex::IDeviceEvents& Events() override { return m_events; }
  bool HandleIsSet(std::intptr_t handle) override {
    pollfd p{int(handle), POLLIN, 0};
    return poll(&p, 1, 0) > 0;
  }
  std::string PlugWriter() override {
    const std::string path = "/dev/hidraw" + std::to_string(m_nNext++);
    m_events.Raise({{quorlex::DBT_DEVICEARRIVAL, quorlex::DBT_DEVTYP_DEVICEINTERFACE, path, {}}});
    return path;
  }
  void Unplug(const std::string& path) override {
    m_events.Raise({{quorlex::DBT_DEVICEREMOVECOMPLETE, quorlex::DBT_DEVTYP_DEVICEINTERFACE, path, {}}});
  }
  // It hands on whatever it is given: choosing is the system's sources' part.
  bool HasOtherInterfaces() const override { return false; }
  std::string OtherArrives() override { return {}; }

 private:
  PipeEvents m_events;
  int m_nNext = 0;
};

}  // namespace

std::unique_ptr<DeviceEventsFeed> MakeDeviceEventsFeed() { return std::make_unique<PipeFeed>(); }

}  // namespace quorlex_test
