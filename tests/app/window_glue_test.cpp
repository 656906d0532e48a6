// The window's ends of two services: the window port that carries the
// worker's calls to the UI thread, and the device monitor that carries the
// system's notifications to the window. Real widgets on the offscreen
// platform; the UI thread here is the test's own.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <future>
#include <memory>

#include "pipe_device_events.h"
#include "quorlex/device_monitor.h"
#include "quorlex/messages.h"
#include "quorlex/prompter.h"
#include "quorlex/qt_window_port.h"
#include "quorlex/quorlex_dlg.h"
#include "quorlex/simulated_writer.h"

namespace quorlex {
namespace {

using namespace std::chrono_literals;
using quorlex_test::PipeEvents;

class SilentPrompter : public IPrompter {
 public:
  int MessageBox(const QString&, const QString&, unsigned) override { return IDOK; }
};

class SilentBeeps : public IBeepSink {
 public:
  void Beep(unsigned) override {}
};

std::unique_ptr<CQuorlexDlg> MakeWindow(SilentPrompter* prompter, SilentBeeps* beeps) {
  QuorlexDlgOptions options;
  options.simulator = std::make_shared<SimulatedWriter>(SimOptions{});
  options.watchDevices = false;
  options.prompter = prompter;
  options.beepSink = beeps;
  return std::make_unique<CQuorlexDlg>(std::move(options));
}

// When the window goes, relative to a worker's call.
enum class WindowEnd { kStays, kBeforeTheCall, kWhileTheCallIsMade };

struct PortCase {
  const char* name;
  WindowEnd end;
  int expected;  // the combo's selection, or CB_ERR for a window gone
};

std::ostream& operator<<(std::ostream& os, const PortCase& c) { return os << c.name; }

class PortCall : public ::testing::TestWithParam<PortCase> {};

// A call from the worker reaches a living window; once the window goes, a
// call already made or made later returns the neutral answer without the
// UI thread running another event: nothing is left posted to a window or
// an application that is going.
TEST_P(PortCall, EndsWithTheWindow) {
  const PortCase& c = GetParam();
  SilentPrompter prompter;
  SilentBeeps beeps;
  std::unique_ptr<CQuorlexDlg> window = MakeWindow(&prompter, &beeps);
  window->SeriesCombo()->setCurrentIndex(3);
  auto port = std::make_shared<QtWindowPort>(window.get());

  if (c.end == WindowEnd::kBeforeTheCall) window.reset();
  auto call = std::async(std::launch::async, [port] { return port->GetSeriesSelection(); });
  if (c.end == WindowEnd::kWhileTheCallIsMade) window.reset();

  if (c.end == WindowEnd::kStays) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return call.wait_for(0s) == std::future_status::ready; }, 10000));
  } else if (call.wait_for(10s) != std::future_status::ready) {
    // Let the stuck call through so that the test can end, then fail.
    QTest::qWaitFor([&] { return call.wait_for(0s) == std::future_status::ready; }, 10000);
    FAIL() << "the worker's call waited for the UI thread after the window had gone";
  }
  EXPECT_EQ(call.get(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Calls, PortCall,
                         ::testing::Values(PortCase{"window_there", WindowEnd::kStays, 3},
                                           PortCase{"window_gone_before", WindowEnd::kBeforeTheCall, CB_ERR},
                                           PortCase{"window_going_during", WindowEnd::kWhileTheCallIsMade, CB_ERR}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every notification pending when the UI thread wakes goes to the window,
// in its order: a quick removal and return arrive together.
TEST(DeviceMonitor, HandsOnEveryPendingNotificationInOrder) {
  auto owned = std::make_unique<PipeEvents>();
  PipeEvents* events = owned.get();
  std::vector<DeviceNotification> seen;
  CDeviceMonitor monitor(std::move(owned), [&](const DeviceNotification& n) { seen.push_back(n); });
  ASSERT_TRUE(monitor.IsWatching());
  ASSERT_TRUE(events->Raise({{DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_DEVICEINTERFACE, "/dev/hidraw3", {}},
                                 {DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, "/dev/hidraw4", {}}}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 2; }, 10000));
  EXPECT_EQ(seen[0].event, unsigned(DBT_DEVICEREMOVECOMPLETE));
  EXPECT_EQ(seen[0].path, "/dev/hidraw3");
  EXPECT_EQ(seen[1].event, unsigned(DBT_DEVICEARRIVAL));
  EXPECT_EQ(seen[1].deviceType, unsigned(DBT_DEVTYP_DEVICEINTERFACE));
  EXPECT_EQ(seen[1].path, "/dev/hidraw4");
}

// A writer back under a new node name reaches the window under both names:
// the new one, then the one the window remembers.
TEST(DeviceMonitor, AnnouncesAReturningWriterUnderItsFormerNameToo) {
  auto owned = std::make_unique<PipeEvents>();
  PipeEvents* events = owned.get();
  std::vector<DeviceNotification> seen;
  CDeviceMonitor monitor(std::move(owned), [&](const DeviceNotification& n) { seen.push_back(n); });
  ASSERT_TRUE(monitor.IsWatching());
  ASSERT_TRUE(events->Raise({{DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_DEVICEINTERFACE, "/dev/hidraw0", {}},
                                 {DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, "/dev/hidraw1", "/dev/hidraw0"},
                                 {DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, "/dev/hidraw2", {}}}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 4; }, 10000));
  std::vector<std::pair<unsigned, std::string>> got;
  for (const DeviceNotification& n : seen) got.emplace_back(n.event, n.path);
  const std::vector<std::pair<unsigned, std::string>> want = {{DBT_DEVICEREMOVECOMPLETE, "/dev/hidraw0"},
                                                              {DBT_DEVICEARRIVAL, "/dev/hidraw1"},
                                                              {DBT_DEVICEARRIVAL, "/dev/hidraw0"},
                                                              {DBT_DEVICEARRIVAL, "/dev/hidraw2"}};
  EXPECT_EQ(got, want);
}

TEST(HidrawPlace, IsTheSysfsPathAboveTheHidDevice) {
  const struct {
    const char* devpath;
    const char* place;
  } cases[] = {
      {"/devices/pci0000:00/0000:00:01.0/usb1/1-1/1-1:1.0/0003:0416:A316.0002/hidraw/hidraw1",
       "/devices/pci0000:00/0000:00:01.0/usb1/1-1/1-1:1.0"},
      {"/devices/virtual/misc/uhid/0003:0416:A316.0007/hidraw/hidraw12", ""},  // no bus
      {"/devices/pci0000:00/usb1/1-1/1-1:1.0", ""},          // no hidraw node
      {"/devices/pci0000:00/usb1/1-1/1-1:1.0/hidraw/", ""},  // no node name
      {"/hidraw/hidraw0", ""},
      {"x/hidraw/hidraw0", ""},
      {"/devices/a/0003:0416:A316.0001/hidraw/hidraw0/extra", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HidrawPlace(c.devpath), c.place) << c.devpath;
}

TEST(HidrawPlaceMemory, KnowsAReturningWriterByItsFormerNode) {
  const struct {
    const char* action;
    const char* place;
    const char* node;
    const char* former;
  } steps[] = {
      {"add", "P", "/dev/hidraw0", ""},        // first seen
      {"remove", "P", "/dev/hidraw0", ""},     // pulled out
      {"add", "P", "/dev/hidraw1", "/dev/hidraw0"},  // back while hidraw0 was still held open
      {"add", "Q", "/dev/hidraw2", ""},        // another socket
      {"remove", "P", "/dev/hidraw1", ""},
      {"add", "P", "/dev/hidraw1", ""},        // back under the same name
      {"change", "P", "/dev/hidraw5", ""},     // not an add or a remove: not noted
      {"add", "P", "/dev/hidraw0", "/dev/hidraw1"},
      {"add", "", "/dev/hidraw3", ""},         // no place known
  };
  HidrawPlaceMemory memory;
  for (const auto& s : steps) {
    EXPECT_EQ(memory.Note(s.action, s.place, s.node), s.former) << s.action << " " << s.place << " " << s.node;
  }
}

TEST(HidrawPlaceMemory, ForgetsTheOldestPlaceBeyondItsLimit) {
  HidrawPlaceMemory memory;
  for (size_t i = 0; i <= HidrawPlaceMemory::kLimit; ++i) {
    memory.Note("add", "place" + std::to_string(i), "/dev/hidraw" + std::to_string(i));
  }
  EXPECT_EQ(memory.Note("add", "place0", "/dev/hidraw99"), "");  // forgotten
  EXPECT_EQ(memory.Note("add", "place2", "/dev/hidraw98"), "/dev/hidraw2");
}

class IdleEvents final : public IDeviceEvents {
 public:
  bool IsWatching() const override { return false; }
  std::intptr_t WaitHandle() const override { return -1; }
  std::vector<DeviceNotification> TakePending() override { return {}; }
  std::vector<DeviceNotification> Wait(std::chrono::milliseconds) override { return {}; }
};

TEST(DeviceMonitor, IdleWithoutTheSystemsNotifications) {
  CDeviceMonitor monitor(std::make_unique<IdleEvents>(), [](const DeviceNotification&) {});
  EXPECT_FALSE(monitor.IsWatching());
}

}  // namespace
}  // namespace quorlex

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QUORLEX_UPDATE_SITE_BASE_URL", "http://127.0.0.1:1/");
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
