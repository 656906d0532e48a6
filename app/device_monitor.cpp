// The device notifications carried onto the UI thread.
#include "quorlex/device_monitor.h"

#include <QSocketNotifier>

#include "quorlex/messages.h"

namespace quorlex {

CDeviceMonitor::CDeviceMonitor(Handler handler, QObject* parent)
    : CDeviceMonitor(OpenDeviceEvents(), std::move(handler), parent) {}

CDeviceMonitor::CDeviceMonitor(std::unique_ptr<IDeviceEvents> events, Handler handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_events(std::move(events)) {
  if (!m_events || !m_events->IsWatching() || m_events->WaitHandle() < 0) return;
  m_notifier = new QSocketNotifier(qintptr(m_events->WaitHandle()), QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &CDeviceMonitor::OnActivated);
}

CDeviceMonitor::~CDeviceMonitor() {
  delete m_notifier;  // before the source and its descriptor go
}

void CDeviceMonitor::OnActivated() {
  // Every event queued now, in its order; the handler may start work of
  // its own between them.
  for (const DeviceNotification& notification : m_events->TakePending()) {
    if (!m_handler) continue;
    m_handler(notification);
    // A writer back under a new name is also announced under the name it
    // had, which is the one the window remembers.
    if (notification.event == DBT_DEVICEARRIVAL && !notification.formerPath.empty() &&
        notification.formerPath != notification.path) {
      m_handler(DeviceNotification{notification.event, notification.deviceType, notification.formerPath, {}});
    }
  }
}

}  // namespace quorlex
