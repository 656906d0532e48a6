// The device events contract against libudev's monitor on a real USB
// stack, run in the test guest (at the end of usbstack/scenarios/two_writers.sh) with
// systemd-udevd running: two emulated writers, on root-hub ports 1 and 2,
// are pulled out and plugged in through their control folders
// ($QUORLEX_RUNDIR/ctl and ctl2: a command written by rename, its reply
// awaited), and the kernel and udev report it. The scenario starts this
// program with both pulled out; each case leaves them so.
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "device_events_feed.h"

namespace quorlex_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The emulated writer's HID ids as the kernel gives them in HID_ID.
constexpr char kWriterHidId[] = "HID_ID=0003:00000416:0000A316";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr int kWriters = 2;

// The hidraw node ("/dev/hidraw0") of the writer on root-hub port `port`,
// or empty while it has none.
std::string WriterNode(int port) {
  const std::regex onPort("/usb[0-9]+/[0-9]+-" + std::to_string(port) + "/");
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/sys/class/hidraw", error)) {
    if (ReadAll(entry.path() / "device" / "uevent").find(kWriterHidId) == std::string::npos) continue;
    if (std::regex_search(fs::canonical(entry.path(), error).string(), onPort)) {
      return "/dev/" + entry.path().filename().string();
    }
  }
  return {};
}

// Sends writer `port` one control command; true when it answered ok.
bool WriterCommand(int port, const std::string& command) {
  const char* rundir = std::getenv("QUORLEX_RUNDIR");
  if (rundir == nullptr) return false;
  const fs::path ctl = fs::path(rundir) / (port == 1 ? "ctl" : "ctl" + std::to_string(port));
  std::error_code error;
  fs::remove(ctl / "reply", error);
  {
    std::ofstream part(ctl / "cmd.part");
    part << command << "\n";
  }
  fs::rename(ctl / "cmd.part", ctl / "cmd", error);
  if (error) return false;
  for (int i = 0; i < 200; ++i) {
    if (!fs::exists(ctl / "cmd") && fs::exists(ctl / "reply")) return ReadAll(ctl / "reply").rfind("ok", 0) == 0;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

class UsbstackFeed final : public DeviceEventsFeed {
 public:
  UsbstackFeed() : m_events(quorlex::OpenDeviceEvents()) {}
  ~UsbstackFeed() override {
    for (int port = 1; port <= kWriters; ++port) {
      if (WriterNode(port).empty()) continue;
      WriterCommand(port, "unplug");
      WaitFor([port] { return WriterNode(port).empty(); });
    }
  }

  quorlex::IDeviceEvents& Events() override { return *m_events; }
  bool HandleIsSet(std::intptr_t handle) override {
    pollfd p{int(handle), POLLIN, 0};
    return poll(&p, 1, 0) > 0;
  }
  std::string PlugWriter() override {
    int port = 1;
    while (port <= kWriters && !WriterNode(port).empty()) ++port;
    if (port > kWriters || !WriterCommand(port, "plug")) return {};
    std::string node;
    WaitFor([&node, port] { return !(node = WriterNode(port)).empty(); });
    if (!node.empty()) m_ports[node] = port;
    return node;
  }
  void Unplug(const std::string& path) override {
    const auto it = m_ports.find(path);
    if (it == m_ports.end()) return;
    const int port = it->second;
    m_ports.erase(it);
    if (WriterCommand(port, "unplug")) WaitFor([port] { return WriterNode(port).empty(); });
  }
  // The guest's bus has the emulated writers alone.
  bool HasOtherInterfaces() const override { return false; }
  std::string OtherArrives() override { return {}; }

 private:
  template <typename Done>
  static bool WaitFor(Done done) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

  std::unique_ptr<quorlex::IDeviceEvents> m_events;
  std::map<std::string, int> m_ports;  // node, port
};

}  // namespace

std::unique_ptr<DeviceEventsFeed> MakeDeviceEventsFeed() { return std::make_unique<UsbstackFeed>(); }

}  // namespace quorlex_test
