// Device arrival and removal on Windows: RegisterDeviceNotificationW for the
// HID interface class, delivered as WM_DEVICECHANGE to a message-only window
// that a thread of its own runs. Each notification is queued and an event
// object is set, which the caller waits on (WaitHandle) or through Wait.
//
// An arrival is handed on only for an interface with the writer's vendor
// and product id (named in the interface path); a removal is handed on for
// every interface, since the window compares the path with its writer's.
// The system may give the path in another case than the enumeration did,
// so the window compares paths without regard to case.
#include <windows.h>
#include <dbt.h>

#include <cstdio>
#include <cwchar>
#include <future>
#include <mutex>
#include <thread>

#include "quorlex/device_events.h"
#include "quorlex/isp.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

// The HID device interface class, {4D1E55B2-F16F-11CF-88CB-001111000030}.
constexpr GUID kHidInterfaceClass = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

// True when an interface path names the writer's ids ("VID_0416&PID_A316"),
// in any case.
bool PathNamesWriter(const std::wstring& path) {
  wchar_t ids[32];
  std::swprintf(ids, 32, L"vid_%04x&pid_%04x", unsigned(WRITER_VID), unsigned(WRITER_PID));
  std::wstring lower = path;
  for (wchar_t& c : lower) c = wchar_t(towlower(c));
  return lower.find(ids) != std::wstring::npos;
}

class WindowsDeviceEvents final : public IDeviceEvents {
 public:
  WindowsDeviceEvents() {
    m_ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (m_ready == nullptr) return;
    std::promise<bool> started;
    std::future<bool> watching = started.get_future();
    m_thread = std::thread([this, &started] { Run(started); });
    m_watching = watching.get();
  }

  ~WindowsDeviceEvents() override {
    if (m_thread.joinable()) {
      if (m_window != nullptr) PostMessageW(m_window, WM_CLOSE, 0, 0);
      m_thread.join();
    }
    if (m_ready != nullptr) CloseHandle(m_ready);
  }

  bool IsWatching() const override { return m_watching; }
  std::intptr_t WaitHandle() const override {
    return m_watching ? reinterpret_cast<std::intptr_t>(m_ready) : std::intptr_t(-1);
  }

  std::vector<DeviceNotification> TakePending() override {
    std::lock_guard lock(m_lock);
    std::vector<DeviceNotification> pending;
    pending.swap(m_pending);
    ResetEvent(m_ready);
    return pending;
  }

  std::vector<DeviceNotification> Wait(std::chrono::milliseconds limit) override {
    if (!m_watching) return {};
    const long long ms = limit.count() < 0 ? 0 : std::min<long long>(limit.count(), INFINITE - 1);
    if (WaitForSingleObject(m_ready, DWORD(ms)) != WAIT_OBJECT_0) return {};
    return TakePending();
  }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<WindowsDeviceEvents*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
      case WM_DEVICECHANGE:
        if (self != nullptr) self->OnDeviceChange(wParam, lParam);
        return TRUE;
      case WM_CLOSE:
        DestroyWindow(window);
        return 0;
      case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
      default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
  }

  void OnDeviceChange(WPARAM event, LPARAM data) {
    if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) return;
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
    if (header == nullptr || header->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) return;
    const auto* iface = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(header);
    // The name fills the rest of the record; it may lack its terminator.
    const size_t offset = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name);
    if (header->dbch_size <= offset) return;
    const size_t room = (header->dbch_size - offset) / sizeof(wchar_t);
    const std::wstring path(iface->dbcc_name, wcsnlen(iface->dbcc_name, room));
    if (event == DBT_DEVICEARRIVAL && !PathNamesWriter(path)) return;
    std::lock_guard lock(m_lock);
    m_pending.push_back({unsigned(event), unsigned(DBT_DEVTYP_DEVICEINTERFACE), NarrowText(path), {}});
    SetEvent(m_ready);
  }

  void Run(std::promise<bool>& started) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &WindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = L"QuorlexDeviceEvents";
    RegisterClassExW(&wc);  // a second watcher finds the class registered
    HWND window = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, this);
    if (window == nullptr) {
      started.set_value(false);
      return;
    }
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = kHidInterfaceClass;
    HDEVNOTIFY registration = RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    m_window = window;
    started.set_value(registration != nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (registration != nullptr) UnregisterDeviceNotification(registration);
  }

  HANDLE m_ready = nullptr;
  HWND m_window = nullptr;
  bool m_watching = false;
  std::thread m_thread;
  std::mutex m_lock;
  std::vector<DeviceNotification> m_pending;
};

}  // namespace

std::unique_ptr<IDeviceEvents> OpenDeviceEvents() { return std::make_unique<WindowsDeviceEvents>(); }

}  // namespace quorlex
