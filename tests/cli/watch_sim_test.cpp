// The simulated writer as a production line plays it: writers arriving on
// a timeline, pulled out one by one, pulled out half a second after their
// transform unless left in, and brought back after an unplug fault.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "quorlex/isp.h"
#include "quorlex/messages.h"
#include "quorlex/simulated_writer.h"

using namespace quorlex;

namespace {

TEST(WatchSimOptions, ProductionLineKeys) {
  SimOptions o;
  std::string error;
  ASSERT_TRUE(ParseSimOptions("arrive=0:0.5:12.25", &o, &error)) << error;
  EXPECT_EQ(o.count, 3);
  EXPECT_EQ(o.arrive, (std::vector<double>{0, 0.5, 12.25}));
  ASSERT_TRUE(ParseSimOptions("count=2,leave=2,leave=1,replug=1.5", &o, &error)) << error;
  EXPECT_EQ(o.leave, (std::vector<int>{2, 1}));
  EXPECT_DOUBLE_EQ(o.replugSeconds, 1.5);

  const struct {
    const char* text;
    const char* reason;
  } bad[] = {
      {"arrive=", "bad value"},
      {"arrive=1::2", "bad value"},
      {"arrive=1.2.3", "bad value"},
      {"arrive=-1", "bad value"},
      {"arrive=1e3", "bad value"},
      {"arrive=99999", "bad value"},
      {"count=3,arrive=0:1", "gives 2 times for count=3"},
      {"leave=3,count=2", "names no writer"},
      {"leave=0", "bad value"},
      {"replug=soon", "bad value"},
  };
  for (const auto& c : bad) {
    SimOptions untouched;
    error.clear();
    EXPECT_FALSE(ParseSimOptions(c.text, &untouched, &error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
  }
}

// Records the simulator's hot-plug events and waits for them, with a limit.
class Events {
 public:
  void Add(unsigned type, const std::string& path) {
    std::lock_guard<std::mutex> lock(m_);
    seen_.push_back((type == DBT_DEVICEARRIVAL ? "+" : "-") + path.substr(path.size() - 1));
    cv_.notify_all();
  }
  bool WaitFor(size_t count, int ms) {
    std::unique_lock<std::mutex> lock(m_);
    return cv_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return seen_.size() >= count; });
  }
  std::vector<std::string> Seen() {
    std::lock_guard<std::mutex> lock(m_);
    return seen_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::string> seen_;
};

std::vector<std::string> Listed(SimulatedWriter& sim) {
  std::vector<std::string> out;
  for (const HidDeviceInfo& info : sim.Enumerate())
    if (info.vendorId == WRITER_VID) out.push_back(info.path.substr(info.path.size() - 1));
  return out;
}

TEST(WatchSim, WritersArriveOnTheTimeline) {
  SimOptions o;
  std::string error;
  ASSERT_TRUE(ParseSimOptions("arrive=0:0.3:0.1", &o, &error));
  SimulatedWriter sim(o);
  Events events;
  sim.SetHotplugListener([&](unsigned t, const std::string& p) { events.Add(t, p); });
  EXPECT_EQ(Listed(sim), std::vector<std::string>{"1"});
  ASSERT_TRUE(events.WaitFor(2, 5000));
  EXPECT_EQ(events.Seen(), (std::vector<std::string>{"+3", "+2"}));
  EXPECT_EQ(Listed(sim), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(WatchSim, OneWriterOutAndInLeavesTheOthers) {
  SimOptions o;
  o.count = 2;
  SimulatedWriter sim(o);
  int error = 0;
  auto second = sim.Open(SimulatedWriter::WriterPath(1), &error);
  auto first = sim.Open(SimulatedWriter::WriterPath(0), &error);
  ASSERT_TRUE(first && second);
  sim.UnplugWriter(1);
  EXPECT_EQ(Listed(sim), std::vector<std::string>{"1"});
  uint8_t report[65] = {};
  EXPECT_EQ(second->Write(report, sizeof report, 100), -1);  // its handle died
  EXPECT_EQ(first->Write(report, sizeof report, 100), 65);   // the other's did not
  EXPECT_TRUE(sim.IsPlugged());
  EXPECT_FALSE(sim.IsWriterPlugged(1));
  sim.PlugWriter(1);
  EXPECT_TRUE(sim.IsWriterPlugged(1));
  EXPECT_EQ(second->Write(report, sizeof report, 100), -1);  // old handles stay dead
  EXPECT_TRUE(sim.Open(SimulatedWriter::WriterPath(1), &error));
}

TEST(WatchSim, PulledOutAfterItsTransformUnlessLeftIn) {
  SimOptions o;
  std::string error;
  ASSERT_TRUE(ParseSimOptions("count=2,leave=2", &o, &error));
  SimulatedWriter sim(o);
  Events events;
  sim.SetHotplugListener([&](unsigned t, const std::string& p) { events.Add(t, p); });
  sim.TransformEnded(0);
  sim.TransformEnded(1);
  EXPECT_TRUE(sim.IsWriterPlugged(0));  // not at once: the operator takes a moment
  ASSERT_TRUE(events.WaitFor(1, 5000));
  std::this_thread::sleep_for(std::chrono::milliseconds(SimulatedWriter::kPullOutAfterMs));
  EXPECT_EQ(events.Seen(), std::vector<std::string>{"-1"});
  EXPECT_FALSE(sim.IsWriterPlugged(0));
  EXPECT_TRUE(sim.IsWriterPlugged(1));
}

// A pull-out meant for a writer's last transform spares it when it was
// pulled out and plugged back in meanwhile (a new attempt is running).
TEST(WatchSim, LatePullOutSparesAWriterPluggedBackIn) {
  SimOptions o;
  o.count = 2;
  SimulatedWriter sim(o);
  sim.TransformEnded(0);
  sim.UnplugWriter(0);
  sim.PlugWriter(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(SimulatedWriter::kPullOutAfterMs + 300));
  EXPECT_TRUE(sim.IsWriterPlugged(0));
}

}  // namespace
