// The contract of device_events.h, one source run against every
// implementation that can be driven (device_events_feed.h): a writer's
// arrival and any interface's removal are handed on as device
// notifications with the interface's path, in their order; they wait,
// with what the event loop waits on set, until they are taken; an
// interface that is not a writer's is not handed on when it arrives. The
// interfaces are still there, or gone, when their events are taken: an
// arrival taken after its writer has gone again is not held to (Windows
// hands it on; libudev's source reads the writer's ids from the system
// when it is taken, and finds none).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "device_events_feed.h"
#include "quorlex/messages.h"

namespace {

using namespace std::chrono_literals;
using quorlex::DBT_DEVICEARRIVAL;
using quorlex::DBT_DEVICEREMOVECOMPLETE;
using quorlex::DBT_DEVTYP_DEVICEINTERFACE;
using quorlex::DeviceNotification;

class DeviceEventsContract : public ::testing::Test {
 protected:
  void SetUp() override {
    m_feed = quorlex_test::MakeDeviceEventsFeed();
    ASSERT_TRUE(m_feed->Events().IsWatching()) << "the system's notifications could not be reached";
  }

  // The notifications handed on until there are `count` of them, taken as
  // they come (an implementation may hand them over in several waits); at
  // most 30 s.
  std::vector<DeviceNotification> Collect(size_t count) {
    std::vector<DeviceNotification> got;
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (got.size() < count && std::chrono::steady_clock::now() < end) {
      for (DeviceNotification& n : m_feed->Events().Wait(500ms)) got.push_back(std::move(n));
    }
    return got;
  }

  // Waits until the handle is set; false after 30 s.
  bool HandleComesSet() {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!m_feed->HandleIsSet(m_feed->Events().WaitHandle())) {
      if (std::chrono::steady_clock::now() >= end) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

  void ExpectNotification(const DeviceNotification& n, unsigned event, const std::string& path) {
    EXPECT_EQ(n.event, event) << n.path;
    EXPECT_EQ(n.deviceType, unsigned(DBT_DEVTYP_DEVICEINTERFACE)) << n.path;
    EXPECT_EQ(n.path, path);
  }

  std::unique_ptr<quorlex_test::DeviceEventsFeed> m_feed;
};

TEST_F(DeviceEventsContract, NothingPendingWhileNothingHappens) {
  quorlex::IDeviceEvents& events = m_feed->Events();
  ASSERT_NE(events.WaitHandle(), -1);
  EXPECT_FALSE(m_feed->HandleIsSet(events.WaitHandle()));
  EXPECT_TRUE(events.TakePending().empty());
  EXPECT_TRUE(events.Wait(50ms).empty());
}

TEST_F(DeviceEventsContract, AWritersArrivalAndRemovalAreHandedOnWithItsPath) {
  const std::string path = m_feed->PlugWriter();
  ASSERT_FALSE(path.empty());
  ASSERT_TRUE(HandleComesSet()) << "the arrival did not set the handle";
  std::vector<DeviceNotification> got = Collect(1);
  ASSERT_EQ(got.size(), 1u);
  ExpectNotification(got[0], DBT_DEVICEARRIVAL, path);
  // Taken: nothing more is pending, and the handle is no longer set.
  EXPECT_TRUE(m_feed->Events().TakePending().empty());
  EXPECT_FALSE(m_feed->HandleIsSet(m_feed->Events().WaitHandle()));

  m_feed->Unplug(path);
  got = Collect(1);
  ASSERT_EQ(got.size(), 1u);
  ExpectNotification(got[0], DBT_DEVICEREMOVECOMPLETE, path);
}

TEST_F(DeviceEventsContract, EventsWaitInTheirOrderUntilTaken) {
  const std::string first = m_feed->PlugWriter();
  const std::string second = m_feed->PlugWriter();
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  ASSERT_NE(first, second);
  std::vector<DeviceNotification> got = Collect(2);
  ASSERT_EQ(got.size(), 2u);
  ExpectNotification(got[0], DBT_DEVICEARRIVAL, first);
  ExpectNotification(got[1], DBT_DEVICEARRIVAL, second);
  m_feed->Unplug(first);
  m_feed->Unplug(second);
  got = Collect(2);
  ASSERT_EQ(got.size(), 2u);
  ExpectNotification(got[0], DBT_DEVICEREMOVECOMPLETE, first);
  ExpectNotification(got[1], DBT_DEVICEREMOVECOMPLETE, second);
  EXPECT_TRUE(m_feed->Events().Wait(50ms).empty());
}

TEST_F(DeviceEventsContract, AnotherInterfacesArrivalIsNotHandedOnItsRemovalIs) {
  if (!m_feed->HasOtherInterfaces()) GTEST_SKIP() << "this source has no interface other than the writer's";
  const std::string other = m_feed->OtherArrives();
  const std::string writer = m_feed->PlugWriter();
  m_feed->Unplug(other);
  const std::vector<DeviceNotification> got = Collect(2);
  ASSERT_EQ(got.size(), 2u);
  ExpectNotification(got[0], DBT_DEVICEARRIVAL, writer);
  ExpectNotification(got[1], DBT_DEVICEREMOVECOMPLETE, other);
  EXPECT_TRUE(m_feed->Events().Wait(50ms).empty());
}

}  // namespace
