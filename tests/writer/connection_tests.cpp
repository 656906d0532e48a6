// The connection under every order of clicks, arrivals, removals and stops.
// Each row is a sequence of events played on this thread (as the UI thread)
// while the worker is held at a chosen point: before it writes packet N, or
// right after one of its window calls. The row ends when the core is at
// rest, with the state, what the window shows, whether the farewell
// packet (CMD_RUN_APROM) went out and whether the device is open.
#include <sstream>

#include "fixture.h"

namespace quorlex::test {
namespace {

// Holds the worker at one named point until released. Points reached on
// the test thread itself (the UI side) never hold.
class Gate {
 public:
  void Arm(const std::string& point) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_point = point;
    m_reached = false;
    m_released = false;
    m_test = std::this_thread::get_id();
  }
  void Pass(const std::string& point) {
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_point.empty() || point != m_point || m_reached || std::this_thread::get_id() == m_test) return;
    m_reached = true;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_released; });
  }
  bool WaitReached() {
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_reached; });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_released = true;
    m_point.clear();
    m_changed.notify_all();
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_changed;
  std::string m_point;
  bool m_reached = false;
  bool m_released = true;
  std::thread::id m_test;
};

struct End {
  ConnState state;
  const char* status;  // IDC_STATIC_STATUS
  const char* button;  // IDC_BTN_CONNECT
  int runAproms;       // farewell packets tried
  bool open;           // device open
  std::vector<std::string> boxes = {};
  int progress = 0;  // IDC_PROGRESS position
  size_t beeps = 0;  // error beeps
};

struct Row {
  std::string name;
  // Events: click, transform, transform-no-image, remove, arrive,
  // arrive-gone (an arrival for a writer that is gone again before the
  // search), stop; at:POINT arms the hold (POINT: write:N, a window call,
  // or search)
  // (before the event that leads there), wait waits until the worker is
  // held, release lets it go, settle waits until the core is at rest.
  std::vector<std::string> events;
  End end;
  uint8_t version = 0x40;
};

class ConnectionTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    device->onWrite = [this](uint32_t number) { gate.Pass("write:" + std::to_string(number)); };
    port->onCall = [this](const std::string& name) { gate.Pass(name); };
    backend->onEnumerate = [this] { gate.Pass("search"); };
    writer = backend->interfaces;
    core->StartWorker();
  }
  void TearDown() override {
    gate.Release();
    CoreTest::TearDown();
  }

  // True when nothing is under way: a state at rest, no command handed
  // over, and the same a moment later.
  bool Settle() {
    auto atRest = [&] {
      ConnState s = core->State();
      return (s == ConnState::Disconnected || s == ConnState::Connected) && core->m_bBusy.load() == 0;
    };
    for (int i = 0; i < 3; ++i) {
      if (!Eventually(atRest)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return atRest();
  }

  void Play(const Row& row) {
    device->version = row.version;
    for (const std::string& e : row.events) {
      SCOPED_TRACE(e);
      if (e == "click") {
        core->OnBnClickedConnect();
      } else if (e == "transform") {
        port->selection = 0;
        LoadImage(Pattern(1000));
        core->OnBnClickedTransform();
      } else if (e == "transform-no-image") {
        // A series whose image could not be prepared ("No Source", or a
        // read-only temp.bin).
        port->selection = 0;
        LoadImage({});
        core->OnBnClickedTransform();
      } else if (e == "remove-other") {
        core->OnDeviceChange(DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_DEVICEINTERFACE, "/dev/hidraw0");
      } else if (e == "arrive-upper") {
        // The same path in other letter case is the same interface.
        device->unplugged = false;
        backend->interfaces = writer;
        core->OnDeviceChange(DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, "/DEV/HIDRAW2");
      } else if (e == "arrive-gone") {
        core->OnDeviceChange(DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, kWriterPath);
      } else if (e == "remove") {
        device->unplugged = true;
        backend->interfaces = {writer.front()};
        core->OnDeviceChange(DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_DEVICEINTERFACE, kWriterPath);
      } else if (e == "arrive") {
        device->unplugged = false;
        backend->interfaces = writer;
        core->OnDeviceChange(DBT_DEVICEARRIVAL, DBT_DEVTYP_DEVICEINTERFACE, kWriterPath);
      } else if (e == "stop") {
        core->OnDestroy();
      } else if (e.rfind("at:", 0) == 0) {
        gate.Arm(e.substr(3));
      } else if (e == "wait") {
        ASSERT_TRUE(gate.WaitReached()) << "the worker never got there";
      } else if (e == "release") {
        gate.Release();
      } else if (e == "settle") {
        ASSERT_TRUE(Settle()) << "still " << ConnStateName(core->State());
      } else {
        FAIL() << "unknown event " << e;
      }
    }
  }

  void Check(const End& end) {
    ASSERT_TRUE(Settle()) << "still " << ConnStateName(core->State());
    EXPECT_EQ(ConnStateName(core->State()), std::string(ConnStateName(end.state)));
    EXPECT_EQ(port->Text(IDC_STATIC_STATUS), end.status);
    EXPECT_EQ(port->Text(IDC_BTN_CONNECT), end.button);
    EXPECT_TRUE(port->Enabled(IDC_BTN_CONNECT));
    EXPECT_EQ(device->runAproms.load(), end.runAproms);
    EXPECT_EQ(device->farewellsOutOfTurn.load(), 0);
    EXPECT_EQ(core->IsDeviceOpen(), end.open);
    // The read-outs agree with the state.
    const bool connected = end.state == ConnState::Connected;
    EXPECT_EQ(core->m_bConnected.load(), connected ? 1 : 0);
    EXPECT_EQ(port->Visible(IDC_BTN_TRANSFORM), connected);
    EXPECT_EQ(port->Visible(IDC_PROGRESS), connected);
    EXPECT_EQ(port->Enabled(IDC_BTN_TRANSFORM), connected);
    {
      std::lock_guard<std::mutex> lock(port->m);
      EXPECT_EQ(port->pos, end.progress);
    }
    // A cut exchange is silent: no "Time out!" either.
    EXPECT_EQ(port->Boxes(), end.boxes);
    EXPECT_EQ(port->Beeps(), end.beeps);
  }

  Gate gate;
  std::vector<HidDeviceInfo> writer;
};

const End kConnected{ConnState::Connected, "Connected", "Disconnect", 0, true};
const End kDisconnected{ConnState::Disconnected, "Disconnected", "Connect", 0, false};
End Farewell(End end, int count) {
  end.runAproms = count;
  return end;
}
// A download cut short (or with nothing to send) ends with the error beep.
End Beeped(End end) {
  end.beeps = 1;
  return end;
}

std::vector<Row> Rows() {
  std::vector<Row> rows = {
      // A removal handled while the worker gives the window the connected
      // look: the window must not end up "Connected" without a device.
      {"removal between the connected look's window calls",
       {"at:text:Disconnect", "click", "wait", "remove", "release"},
       Farewell(kDisconnected, 1)},
      {"removal right after the status said connected",
       {"at:text:Connected", "click", "wait", "remove", "release"},
       Farewell(kDisconnected, 1)},
      // The button already reads "Disconnect": a click there disconnects
      // and lets the writer go, it does not connect a second time.
      {"Disconnect clicked between the connected look's window calls",
       {"at:text:Disconnect", "click", "wait", "click", "release"},
       Farewell(kDisconnected, 1)},
      // An arrival hands over a connect, a removal comes before the worker
      // takes it (held in the box of an earlier failed search): the next
      // arrival still connects by itself.
      {"arrival then removal before the worker takes the connect, then arrival",
       {"click", "settle", "remove", "settle", "at:box:No such USB device", "click", "wait", "arrive", "remove",
        "release", "settle", "arrive"},
       Farewell(End{kConnected.state, kConnected.status, kConnected.button, 0, true, {"Error|No such USB device"}},
                1)},
      {"arrival, removal, arrival", {"click", "settle", "remove", "settle", "arrive"}, Farewell(kConnected, 1)},
      {"removal and arrival while the worker is held after connecting",
       {"at:cursor", "click", "wait", "remove", "arrive", "release"},
       Farewell(kConnected, 1)},
      // A disconnect asked for during the older boot loader's checksum
      // question is as silent as any other cut exchange.
      {"Disconnect during the checksum question of a boot loader below 35",
       {"click", "settle", "at:write:39", "transform", "wait", "click", "release"},
       Beeped(Farewell(kDisconnected, 1)),
       34},
      {"removal during a download",
       {"click", "settle", "at:write:9", "transform", "wait", "remove", "release"},
       Beeped(Farewell(kDisconnected, 1))},
      {"Disconnect during a download",
       {"click", "settle", "at:write:9", "transform", "wait", "click", "release"},
       End{ConnState::Disconnected, "Disconnected", "Connect", 1, false, {}, 0, 1}},
      {"removal of another interface while connected", {"click", "settle", "remove-other"}, kConnected},
      {"return spelled in other letter case",
       {"click", "settle", "remove", "settle", "arrive-upper"},
       Farewell(kConnected, 1)},
      {"Disconnect and Connect again during a download",
       {"click", "settle", "at:write:9", "transform", "wait", "click", "click", "release"},
       Beeped(Farewell(kConnected, 1))},
      // A quick unplug and replug handled while the worker gives the
      // connected look: the rest of that look must not land on the new
      // connect, nor stay when that connect fails.
      {"removal and return inside the connected look",
       {"at:text:Connected", "click", "wait", "remove", "arrive", "release"},
       Farewell(kConnected, 1)},
      {"removal and a return that fails, inside the connected look",
       {"at:text:Connected", "click", "wait", "remove", "arrive-gone", "release"},
       End{ConnState::Disconnected, "Disconnected", "Connect", 1, false, {"Error|No such USB device"}}},
      {"removal and a return that fails, between the connected look's first calls",
       {"at:enable:1001:1", "click", "wait", "remove", "arrive-gone", "release"},
       End{ConnState::Disconnected, "Disconnected", "Connect", 1, false, {"Error|No such USB device"}}},
      // A download that sends nothing (no image) still resets the counter:
      // the farewell must carry the number the boot loader expects.
      {"transform without an image, then Disconnect",
       {"click", "settle", "transform-no-image", "settle", "click"},
       Beeped(Farewell(kDisconnected, 1))},
      // The old download's end must not set 100 on the fresh connection.
      {"removal and return while \"Download success!\" is open",
       {"click", "settle", "at:box:Download success!", "transform", "wait", "remove", "arrive", "release"},
       Farewell(End{kConnected.state, kConnected.status, kConnected.button, 0, true, {"|Download success!"}}, 1)},
      // The writer comes back while the search is looking: the search
      // looks again instead of reporting no writer.
      {"arrival during a failing search",
       {"click", "settle", "remove", "settle", "at:search", "click", "wait", "arrive", "release"},
       Farewell(kConnected, 1)},
      // The end of a connect given up must not land on the newer connect.
      {"connect given up and asked for again during the handshake",
       {"at:write:5", "click", "wait", "click", "click", "release"},
       kConnected},
      {"no writer: the box, then the writer arrives and is connected by a click",
       {"remove", "click", "settle", "arrive", "click"},
       End{kConnected.state, kConnected.status, kConnected.button, 0, true, {"Error|No such USB device"}}},
  };
  // Every step of the handshake (with the legacy step of a boot loader
  // below 35): a click there gives the connect up; a removal too, and the
  // writer's return connects it again.
  for (uint32_t packet : {1u, 3u, 5u, 7u, 9u, 11u}) {
    const std::string at = "at:write:" + std::to_string(packet);
    const std::string step = " during handshake packet " + std::to_string(packet);
    rows.push_back({"click" + step, {at, "click", "wait", "click", "release"}, kDisconnected, 34});
    rows.push_back({"removal" + step, {at, "click", "wait", "remove", "release"}, kDisconnected, 34});
    rows.push_back(
        {"removal and return" + step, {at, "click", "wait", "remove", "release", "settle", "arrive"}, kConnected, 34});
  }
  return rows;
}

TEST_F(ConnectionTest, EventSequences) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    TearDown();
    SetUp();
    Play(row);
    if (HasFatalFailure()) return;
    Check(row.end);
    if (HasFatalFailure()) return;
  }
}

// A stop (the window closing) at any of these points ends the worker: no
// packet and no window call follow it, and the worker lets go of the core.
TEST_F(ConnectionTest, StopAtAnyPointEndsEverything) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
      {"handshake packet 1", {"at:write:1", "click", "wait"}},
      {"handshake packet 9", {"at:write:9", "click", "wait"}},
      {"connected look", {"at:text:Disconnect", "click", "wait"}},
      {"no writer box", {"remove", "at:box:No such USB device", "click", "wait"}},
      {"download header", {"click", "settle", "at:write:3", "transform", "wait"}},
      {"download piece", {"click", "settle", "at:write:9", "transform", "wait"}},
      {"download progress", {"click", "settle", "at:progress:5", "transform", "wait"}},
      {"removal during a download",
       {"click", "settle", "at:write:9", "transform", "wait", "remove"}},
  };
  for (const auto& [name, events] : rows) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    Play(Row{name, events, kDisconnected});
    if (HasFatalFailure()) return;
    const std::weak_ptr<const void> watch = core->WorkerLifetime();
    core->OnDestroy();
    const size_t written = device->Written().size();
    const int calls = port->Calls();
    const int farewells = device->runAproms.load();
    gate.Release();
    core.reset();
    ASSERT_TRUE(Eventually([&] { return watch.expired(); })) << "the worker has not let go";
    // The packet the worker was held before may still go out; nothing else.
    EXPECT_LE(device->Written().size(), written + 1);
    EXPECT_EQ(port->Calls(), calls);
    EXPECT_EQ(device->runAproms.load(), farewells);
    core = std::make_shared<CWriterCore>(CWriterCore::Options{backend, port, &clock, &resources});
  }
}

}  // namespace
}  // namespace quorlex::test
