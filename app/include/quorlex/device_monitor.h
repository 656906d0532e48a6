// CDeviceMonitor: follows hidraw nodes coming and going through a libudev
// monitor whose descriptor a QSocketNotifier watches on the UI thread, and
// hands each event to the window as a device notification: an added node
// whose HID ids (udev's HID_ID of the parent "hid" device) are the writer's
// becomes DBT_DEVICEARRIVAL, every removed node DBT_DEVICEREMOVECOMPLETE,
// both of device type DBT_DEVTYP_DEVICEINTERFACE with the device node as the
// path. Nothing polls: the notifier wakes the UI thread only on an event.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace quorlex {

struct DeviceNotification {
  unsigned event = 0;
  unsigned deviceType = 0;
  std::string path;
};

// Reads "BBBB:VVVVVVVV:PPPPPPPP" (bus, vendor, product in hexadecimal, as
// udev gives HID_ID). False when the text is not in that form or an id does
// not fit 16 bits.
bool ParseHidId(std::string_view text, uint16_t* vendor, uint16_t* product);

// What one hidraw uevent means to the window: "add" of a node with the
// writer's ids is an arrival, "remove" of any node a removal (the window
// compares it with the writer's path). Everything else, and events without
// a device node, mean nothing.
std::optional<DeviceNotification> ClassifyHidrawEvent(std::string_view action, const char* devnode,
                                                      const char* hidId);

class CDeviceMonitor : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const DeviceNotification&)>;

  // Starts watching at once. When udev cannot be reached the monitor stays
  // idle and IsWatching() is false; the window works on without
  // notifications.
  explicit CDeviceMonitor(Handler handler, QObject* parent = nullptr);
  ~CDeviceMonitor() override;

  bool IsWatching() const { return m_notifier != nullptr; }

 private:
  void OnActivated();

  Handler m_handler;
  udev* m_udev = nullptr;
  udev_monitor* m_monitor = nullptr;
  QSocketNotifier* m_notifier = nullptr;
};

}  // namespace quorlex
