// The two writer sources of watch.
#include "watch_sources.h"

#include <fcntl.h>
#include <libudev.h>
#include <strings.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

#include "quorlex/isp.h"
#include "quorlex/messages.h"
#include "quorlex/simulated_writer.h"

namespace quorlex {
namespace {

// Simulated writers: the simulator's hot-plug events, passed through a pipe
// so that the watch loop can wait for them with everything else.
class SimSource final : public IWriterSource {
 public:
  explicit SimSource(std::shared_ptr<SimulatedWriter> sim) : m_sim(std::move(sim)) {
    if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) m_pipe[0] = m_pipe[1] = -1;
    m_sim->SetHotplugListener([this](unsigned event, const std::string& path) {
      {
        std::lock_guard<std::mutex> lock(m_lock);
        m_events.push_back({event == DBT_DEVICEARRIVAL, path});
      }
      const char byte = 1;
      if (write(m_pipe[1], &byte, 1) < 0) {
        // The pipe is full: the loop has wake-ups waiting anyway.
      }
    });
  }
  ~SimSource() override {
    m_sim->SetHotplugListener(nullptr);
    if (m_pipe[0] >= 0) close(m_pipe[0]);
    if (m_pipe[1] >= 0) close(m_pipe[1]);
  }
  int Fd() override { return m_pipe[0]; }
  std::vector<std::string> Present() override {
    std::vector<std::string> paths;
    for (const HidDeviceInfo& info : m_sim->Enumerate())
      if (info.vendorId == WRITER_VID && info.productId == WRITER_PID) paths.push_back(info.path);
    return paths;
  }
  std::vector<WriterEvent> Take() override {
    char buffer[256];
    while (read(m_pipe[0], buffer, sizeof buffer) > 0) {
    }
    std::lock_guard<std::mutex> lock(m_lock);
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
  int m_pipe[2];
  std::mutex m_lock;
  std::vector<WriterEvent> m_events;
};

// Real writers: hidraw nodes whose HID device carries the writer's ids.
class UdevSource final : public IWriterSource {
 public:
  UdevSource(udev* u, udev_monitor* monitor) : m_udev(u), m_monitor(monitor) {}
  ~UdevSource() override {
    udev_monitor_unref(m_monitor);
    udev_unref(m_udev);
  }
  int Fd() override { return udev_monitor_get_fd(m_monitor); }

  std::vector<std::string> Present() override {
    std::vector<std::string> paths;
    udev_enumerate* e = udev_enumerate_new(m_udev);
    udev_enumerate_add_match_subsystem(e, "hidraw");
    udev_enumerate_scan_devices(e);
    for (udev_list_entry* it = udev_enumerate_get_list_entry(e); it; it = udev_list_entry_get_next(it)) {
      udev_device* d = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(it));
      if (!d) continue;
      const char* node = udev_device_get_devnode(d);
      if (node && IsWriter(d)) paths.push_back(node);
      udev_device_unref(d);
    }
    udev_enumerate_unref(e);
    return paths;
  }

  std::vector<WriterEvent> Take() override {
    std::vector<WriterEvent> out;
    while (udev_device* d = udev_monitor_receive_device(m_monitor)) {
      const char* action = udev_device_get_action(d);
      const char* node = udev_device_get_devnode(d);
      if (action && node) {
        // A node name may come back for another device, so an arrival
        // counts only with the writer's ids; a removal of a node that is
        // no writer's is ignored by the caller.
        if (std::strcmp(action, "add") == 0 && IsWriter(d)) out.push_back({true, node});
        if (std::strcmp(action, "remove") == 0) out.push_back({false, node});
      }
      udev_device_unref(d);
    }
    return out;
  }

  WriterPlace Place(const std::string& path) override {
    WriterPlace where;
    const size_t slash = path.rfind('/');
    udev_device* d =
        udev_device_new_from_subsystem_sysname(m_udev, "hidraw", path.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
    if (!d) return where;
    if (udev_device* usb = udev_device_get_parent_with_subsystem_devtype(d, "usb", "usb_device")) {
      if (const char* name = udev_device_get_sysname(usb)) where.place = name;
      if (const char* serial = udev_device_get_sysattr_value(usb, "serial")) where.serial = serial;
    }
    udev_device_unref(d);
    return where;
  }

 private:
  static bool IsWriter(udev_device* hidraw) {
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    const char* id = hid ? udev_device_get_property_value(hid, "HID_ID") : nullptr;
    if (!id) return false;
    char expected[32];
    std::snprintf(expected, sizeof expected, "0003:%08X:%08X", unsigned(WRITER_VID), unsigned(WRITER_PID));
    return strcasecmp(id, expected) == 0;
  }

  udev* m_udev;
  udev_monitor* m_monitor;
};

}  // namespace

std::unique_ptr<IWriterSource> MakeSimSource(std::shared_ptr<SimulatedWriter> sim) {
  return std::make_unique<SimSource>(std::move(sim));
}

std::unique_ptr<IWriterSource> MakeUdevSource(std::string* error) {
  udev* u = udev_new();
  if (!u) {
    *error = "cannot reach the device manager (udev)";
    return nullptr;
  }
  udev_monitor* monitor = udev_monitor_new_from_netlink(u, "udev");
  if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0 ||
      udev_monitor_enable_receiving(monitor) < 0) {
    if (monitor) udev_monitor_unref(monitor);
    udev_unref(u);
    *error = "cannot follow device arrivals through udev";
    return nullptr;
  }
  // Non-blocking, so that Take() ends when the queue is empty.
  const int fd = udev_monitor_get_fd(monitor);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  return std::make_unique<UdevSource>(u, monitor);
}

}  // namespace quorlex
