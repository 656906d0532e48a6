// CDeviceMonitor: the window's end of the system's device notifications.
// The platform's event source is watched by a QSocketNotifier on the UI
// thread, and each arrival or removal goes to the window's handler as a
// device notification (see quorlex/device_events.h). Nothing polls: the
// notifier wakes the UI thread only on an event.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "quorlex/device_events.h"
#include "quorlex/hidraw_events.h"

class QSocketNotifier;

namespace quorlex {

class CDeviceMonitor : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const DeviceNotification&)>;

  // Starts watching at once. When the system's notifications cannot be
  // reached the monitor stays idle and IsWatching() is false; the window
  // works on without notifications.
  explicit CDeviceMonitor(Handler handler, QObject* parent = nullptr);
  // Watches `events` instead of the system's own source (tests).
  CDeviceMonitor(std::unique_ptr<IDeviceEvents> events, Handler handler, QObject* parent = nullptr);
  ~CDeviceMonitor() override;

  bool IsWatching() const { return m_notifier != nullptr; }

 private:
  void OnActivated();

  Handler m_handler;
  std::unique_ptr<IDeviceEvents> m_events;
  QSocketNotifier* m_notifier = nullptr;
};

}  // namespace quorlex
