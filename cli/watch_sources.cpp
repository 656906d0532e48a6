// The writer sources of watch: the simulated one, and udev's on Linux
// (Windows: watch_sources_windows.cpp).
#include "watch_sources.h"

#ifndef _WIN32
#include <fcntl.h>
#include <libudev.h>
#include <unistd.h>
#endif

#include <mutex>

#include "quorlex/device_events.h"
#include "quorlex/hidapi_backend.h"
#include "quorlex/messages.h"
#include "quorlex/simulated_writer.h"
#include "writer_filter.h"

namespace quorlex {
namespace {

// Simulated writers: the simulator's hot-plug events, passed through a pipe
// (Windows: an event) so that the watch loop can wait for them with
// everything else.
class SimSource final : public IWriterSource {
 public:
  explicit SimSource(std::shared_ptr<SimulatedWriter> sim) : m_sim(std::move(sim)) {
#ifdef _WIN32
    m_ready = MakeWakeEvent();
#else
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) m_pipe[0] = m_pipe[1] = -1;
#endif
    m_sim->SetHotplugListener([this](unsigned event, const std::string& path) {
      {
        std::lock_guard<std::mutex> lock(m_lock);
        m_events.push_back({event == DBT_DEVICEARRIVAL, path});
#ifdef _WIN32
        SetWakeEvent(m_ready, true);
#endif
      }
#ifndef _WIN32
      const char byte = 1;
      if (write(m_pipe[1], &byte, 1) < 0) {
        // The pipe is full: the loop has wake-ups waiting anyway.
      }
#endif
    });
  }
  ~SimSource() override {
    m_sim->SetHotplugListener(nullptr);
#ifdef _WIN32
    CloseWakeEvent(m_ready);
#else
    if (m_pipe[0] >= 0) close(m_pipe[0]);
    if (m_pipe[1] >= 0) close(m_pipe[1]);
#endif
  }
#ifdef _WIN32
  std::intptr_t WaitHandle() override { return m_ready; }
#else
  std::intptr_t WaitHandle() override { return m_pipe[0]; }
#endif
  std::vector<std::string> Present() override {
    std::vector<std::string> paths;
    for (const HidDeviceInfo& info : FindWriters(*m_sim)) paths.push_back(info.path);
    return paths;
  }
  std::vector<WriterEvent> Take() override {
#ifndef _WIN32
    char buffer[256];
    while (read(m_pipe[0], buffer, sizeof buffer) > 0) {
    }
#endif
    std::lock_guard<std::mutex> lock(m_lock);
#ifdef _WIN32
    SetWakeEvent(m_ready, false);
#endif
    std::vector<WriterEvent> out(m_events.begin(), m_events.end());
    m_events.clear();
    return out;
  }
  WriterPlace Place(const std::string& path) override {
    // The simulated writers' "sockets" are numbered like their paths.
    const std::string prefix = SimulatedWriter::WriterPath(0);
    return {"sim-" + path.substr(prefix.size() - 1), {}};
  }

 private:
  std::shared_ptr<SimulatedWriter> m_sim;
#ifdef _WIN32
  std::intptr_t m_ready;
#else
  int m_pipe[2];
#endif
  std::mutex m_lock;
  std::vector<WriterEvent> m_events;
};

#ifndef _WIN32
// Real writers: arrivals and removals from the platform's device events,
// the writers present from the HID enumeration, and where each is plugged
// in from udev (the USB device above the hidraw node).
class UdevSource final : public IWriterSource {
 public:
  UdevSource(std::unique_ptr<IDeviceEvents> events, udev* u) : m_events(std::move(events)), m_udev(u) {}
  ~UdevSource() override { udev_unref(m_udev); }
  std::intptr_t WaitHandle() override { return m_events->WaitHandle(); }

  std::vector<std::string> Present() override {
    std::vector<std::string> paths;
    for (const HidDeviceInfo& info : FindWriters(m_hid)) paths.push_back(info.path);
    return paths;
  }

  std::vector<WriterEvent> Take() override {
    // An arrival comes only for an interface with the writer's ids; a
    // removal of a node that is no writer's is ignored by the caller.
    std::vector<WriterEvent> out;
    for (const DeviceNotification& n : m_events->TakePending()) {
      if (n.event == DBT_DEVICEARRIVAL) out.push_back({true, n.path});
      if (n.event == DBT_DEVICEREMOVECOMPLETE) out.push_back({false, n.path});
    }
    return out;
  }

  WriterPlace Place(const std::string& path) override {
    WriterPlace where;
    const size_t slash = path.rfind('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    udev_device* d = udev_device_new_from_subsystem_sysname(m_udev, "hidraw", name.c_str());
    if (!d) return where;
    if (udev_device* usb = udev_device_get_parent_with_subsystem_devtype(d, "usb", "usb_device")) {
      if (const char* port = udev_device_get_sysname(usb)) where.place = port;
      if (const char* serial = udev_device_get_sysattr_value(usb, "serial")) where.serial = serial;
    }
    udev_device_unref(d);
    return where;
  }

 private:
  std::unique_ptr<IDeviceEvents> m_events;
  udev* m_udev;
  HidapiBackend m_hid;
};
#endif

}  // namespace

std::unique_ptr<IWriterSource> MakeSimSource(std::shared_ptr<SimulatedWriter> sim) {
  return std::make_unique<SimSource>(std::move(sim));
}

#ifndef _WIN32
std::unique_ptr<IWriterSource> MakeDeviceSource(std::string* error) {
  std::unique_ptr<IDeviceEvents> events = OpenDeviceEvents();
  if (!events || !events->IsWatching() || events->WaitHandle() < 0) {
    *error = "cannot follow device arrivals through udev";
    return nullptr;
  }
  udev* u = udev_new();
  if (!u) {
    *error = "cannot reach the device manager (udev)";
    return nullptr;
  }
  return std::make_unique<UdevSource>(std::move(events), u);
}

#endif

}  // namespace quorlex
