// The device events contract against Windows' own source, under Wine:
// device-interface records sent to the watcher's window as WM_DEVICECHANGE,
// as the system sends them. Also the Windows form's own cases: the ids in
// another case, the events it drops, a name without its terminator.
#include <gtest/gtest.h>

#include <windows.h>
#include <dbt.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "device_events_feed.h"
#include "quorlex/wide_text.h"

namespace quorlex_test {
namespace {

using namespace std::chrono_literals;

const wchar_t kWriterPath[] = L"\\\\?\\HID#VID_0416&PID_A316#7&1A2B3C4D&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";
const wchar_t kKeyboardPath[] =
    L"\\\\?\\HID#VID_046D&PID_C31C&MI_00#7&5E6F&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}";

class WindowsFeed final : public DeviceEventsFeed {
 public:
  WindowsFeed() : m_events(quorlex::OpenDeviceEvents()) {
    // This process's watcher window (other test processes may have theirs).
    for (HWND w = nullptr; (w = FindWindowExW(HWND_MESSAGE, w, L"QuorlexDeviceEvents", nullptr)) != nullptr;) {
      DWORD process = 0;
      GetWindowThreadProcessId(w, &process);
      if (process == GetCurrentProcessId()) m_window = w;
    }
  }

  HWND Window() const { return m_window; }
  quorlex::IDeviceEvents& Events() override { return *m_events; }
  bool HandleIsSet(std::intptr_t handle) override {
    return WaitForSingleObject(reinterpret_cast<HANDLE>(handle), 0) == WAIT_OBJECT_0;
  }
  // Writers by their instance: 7&1A2B3C4D&0&0000, 7&1A2B3C4E&0&0000, ...
  std::string PlugWriter() override {
    std::wstring path = kWriterPath;
    path[path.find(L"1A2B3C4D") + 7] = wchar_t(L'D' + m_nPlugged++);
    Send(DBT_DEVICEARRIVAL, path);
    return quorlex::NarrowText(path);
  }
  void Unplug(const std::string& path) override { Send(DBT_DEVICEREMOVECOMPLETE, quorlex::WideText(path)); }
  bool HasOtherInterfaces() const override { return true; }
  std::string OtherArrives() override {
    Send(DBT_DEVICEARRIVAL, kKeyboardPath);
    return quorlex::NarrowText(kKeyboardPath);
  }

  // Sends one device-interface record; `room` cuts the name's room in the
  // record (0: the whole name and its terminator).
  void Send(WPARAM event, const std::wstring& path, size_t room = 0) {
    const size_t chars = room != 0 ? room : path.size() + 1;
    const size_t size = offsetof(DEV_BROADCAST_DEVICEINTERFACE_W, dbcc_name) + chars * sizeof(wchar_t);
    std::vector<unsigned char> record(size + sizeof(wchar_t), 0xEE);
    auto* iface = reinterpret_cast<DEV_BROADCAST_DEVICEINTERFACE_W*>(record.data());
    iface->dbcc_size = DWORD(size);
    iface->dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    iface->dbcc_reserved = 0;
    std::memcpy(iface->dbcc_name, path.c_str(), std::min(chars, path.size() + 1) * sizeof(wchar_t));
    SendMessageW(m_window, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(record.data()));
  }

 private:
  std::unique_ptr<quorlex::IDeviceEvents> m_events;
  HWND m_window = nullptr;
  int m_nPlugged = 0;
};

class DeviceEventsWindows : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(m_feed.Window(), nullptr) << "the watcher's window is missing"; }
  WindowsFeed m_feed;
};

// The system may give the path in another case than the enumeration did;
// events other than an arrival and a removal are dropped.
TEST_F(DeviceEventsWindows, IdsInAnyCaseNameTheWriterAndOtherEventsAreDropped) {
  m_feed.Send(DBT_DEVICEQUERYREMOVE, kWriterPath);
  std::wstring lower = kWriterPath;
  for (wchar_t& c : lower) c = wchar_t(towlower(c));
  m_feed.Send(DBT_DEVICEARRIVAL, lower);
  const std::vector<quorlex::DeviceNotification> got = m_feed.Events().Wait(5s);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].event, unsigned(DBT_DEVICEARRIVAL));
  EXPECT_EQ(got[0].path, quorlex::NarrowText(lower));
}

TEST_F(DeviceEventsWindows, NameWithoutTerminatorEndsWithItsRecord) {
  const std::wstring path = kWriterPath;
  m_feed.Send(DBT_DEVICEREMOVECOMPLETE, path, path.size());  // no room for the terminator
  const std::vector<quorlex::DeviceNotification> got = m_feed.Events().Wait(5s);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].path, quorlex::NarrowText(path));
}

}  // namespace

std::unique_ptr<DeviceEventsFeed> MakeDeviceEventsFeed() {
  auto feed = std::make_unique<WindowsFeed>();
  if (feed->Window() == nullptr) ADD_FAILURE() << "the watcher's window is missing";
  return feed;
}

}  // namespace quorlex_test
