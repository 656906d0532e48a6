// Test doubles for the writer core: a fake clock, a scripted HID device that
// answers like a boot loader unless a case scripts something else for a
// packet, and a window port that records everything the core asks of it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "quorlex/messages.h"
#include "quorlex/writer_core.h"

namespace quorlex::test {

using Report = std::vector<uint8_t>;

class FakeClock final : public IClock {
 public:
  uint64_t NowMs() override {
    ++reads;
    return now.load();
  }
  void SleepMs(int ms) override { now += uint64_t(ms) * sleepScale.load(); }
  std::atomic<uint64_t> now{1000000};
  std::atomic<uint64_t> sleepScale{1};  // 2: every sleep lasts twice as long, as with a coarse timer
  std::atomic<int> reads{0};  // NowMs calls
};

// What the device does when the tool reads after packet N was written.
struct Reply {
  enum Kind { Answer, Short, Long, BadEcho, Stale, StaleStream, ZeroBytes, Silent, Error, Hold };
  Reply(Kind k = Answer, int delay = 0) : kind(k), delayMs(delay) {}
  Kind kind;
  int delayMs;     // fake time that passes before it arrives
  Report payload;  // bytes from packet offset 8; empty: what the command asks for
};

// A scripted writer: by default it answers every packet with the right
// number and echo and the payload its command asks for.
class ScriptedDevice final : public IHidDevice {
 public:
  ScriptedDevice(FakeClock* clock) : m_clock(clock) {}

  int Write(const uint8_t* data, size_t length, int) override {
    if (onWrite) onWrite(ReadLe32(data + 5));
    if (int(ReadLe32(data + 1)) == CMD_RUN_APROM) ++runAproms;
    std::lock_guard<std::mutex> lock(m_lock);
    if (failWrites || unplugged) return -1;
    written.emplace_back(data, data + length);
    m_pending.clear();
    uint32_t number = ReadLe32(data + 5);
    int command = int(ReadLe32(data + 1));
    if (command == CMD_RUN_APROM) {
      // A boot loader takes it only with the number after the last
      // exchange's answer.
      if (written.size() > 1 && number != m_lastNumber + 2) ++farewellsOutOfTurn;
      return int(length);
    }
    m_lastNumber = number;
    auto it = script.find(int(number));
    std::vector<Reply> replies;
    if (it != script.end()) {
      replies = it->second;
      script.erase(it);
    } else {
      replies.push_back(Reply{});
    }
    uint16_t sum = ComputeChecksum(data + 1, 64);
    for (const Reply& r : replies) {
      Pending p;
      p.kind = r.kind;
      p.delayMs = r.delayMs;
      p.bytes.assign(65, 0);
      WriteLe16(p.bytes.data() + 1, r.kind == Reply::BadEcho ? uint16_t(sum + 1) : sum);
      p.bytes[3] = 0x5A;  // not examined
      p.bytes[4] = 0xA5;
      WriteLe32(p.bytes.data() + 5, r.kind == Reply::Stale || r.kind == Reply::StaleStream ? number - 1 : number + 1);
      Report payload = r.payload.empty() ? DefaultPayload(command, data) : r.payload;
      std::memcpy(p.bytes.data() + 9, payload.data(), std::min<size_t>(payload.size(), 56));
      if (r.kind == Reply::Short) p.bytes.resize(64);
      if (r.kind == Reply::Long) p.bytes.push_back(0);  // one byte too many
      m_pending.push_back(p);
    }
    return int(length);
  }

  int Read(uint8_t* buffer, size_t capacity, int timeoutMs) override {
    std::unique_lock<std::mutex> lock(m_lock);
    ++reads;
    if (unplugged) return -1;
    if (instantReads && reads > 100000) return -1;  // a link that spins ends here
    if (m_pending.empty()) {
      if (!instantReads) m_clock->SleepMs(timeoutMs);
      return 0;
    }
    Pending& p = m_pending.front();
    if (instantReads && p.delayMs > 0) {
      // The answer arrives at a point of the clock; reads before it come
      // back at once, empty.
      if (p.readyAt == 0) p.readyAt = m_clock->NowMs() + uint64_t(p.delayMs);
      if (m_clock->NowMs() < p.readyAt) return 0;
      p.delayMs = 0;
    }
    if (p.kind == Reply::Hold && releaseHold) p.kind = Reply::Answer;
    if (p.kind == Reply::Hold) {
      // Blocks in real time, as a writer that never answers would.
      holding = true;
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
      return 0;
    }
    if (p.kind == Reply::StaleStream) {
      // A late answer every slice, for ever.
      m_clock->SleepMs(timeoutMs);
      std::memcpy(buffer, p.bytes.data(), std::min(capacity, p.bytes.size()));
      return int(std::min(capacity, p.bytes.size()));
    }
    if (p.kind == Reply::Silent) {
      m_clock->SleepMs(timeoutMs);
      return 0;
    }
    if (p.delayMs > 0) {
      int step = std::min(p.delayMs, timeoutMs);
      p.delayMs -= step;
      m_clock->SleepMs(step);
      return 0;
    }
    if (p.kind == Reply::Error) {
      m_pending.pop_front();
      return -1;
    }
    if (p.kind == Reply::ZeroBytes) {
      m_pending.pop_front();
      return 0;
    }
    size_t n = std::min(capacity, p.bytes.size());
    std::memcpy(buffer, p.bytes.data(), n);
    m_pending.pop_front();
    return int(n);
  }

  Report DefaultPayload(int command, const uint8_t* data) {
    Report out(56, 0);
    switch (command) {
      case CMD_GET_FWVER: out[0] = version; break;
      case CMD_GET_DEVICEID: WriteLe32(out.data(), deviceId); break;
      case CMD_READ_CONFIG:
        WriteLe32(out.data(), config0);
        WriteLe32(out.data() + 4, config1);
        break;
      case CMD_UPDATE_APROM:
        image.assign(data + 17, data + 17 + std::min<uint32_t>(ReadLe32(data + 13), 48));
        expected = ReadLe32(data + 13);
        WriteLe16(out.data(), ComputeChecksum(image.data(), int(image.size())));
        break;
      case CMD_CONTINUATION: {
        size_t n = std::min<size_t>(56, expected > image.size() ? expected - image.size() : 0);
        image.insert(image.end(), data + 9, data + 9 + n);
        lastPiece = n;
        WriteLe16(out.data(), ComputeChecksum(image.data(), int(image.size())));
        break;
      }
      case CMD_RESEND_PACKET:
        image.resize(image.size() - std::min(image.size(), lastPiece));
        lastPiece = 0;
        break;
      case CMD_READ_CHECKSUM:
        WriteLe16(out.data(), checksumOverride >= 0 ? uint16_t(checksumOverride)
                                                    : ComputeChecksum(image.data(), int(image.size())));
        break;
      default: break;
    }
    if (command == CMD_CONTINUATION && checksumOverride >= 0) WriteLe16(out.data(), uint16_t(checksumOverride));
    if (command == CMD_UPDATE_APROM && checksumOverride >= 0) WriteLe16(out.data(), uint16_t(checksumOverride));
    return out;
  }

  // Packets written, oldest first, and the ones with a given command code.
  std::vector<Report> Written() {
    std::lock_guard<std::mutex> lock(m_lock);
    return written;
  }

  std::mutex m_lock;
  FakeClock* m_clock;
  std::map<int, std::vector<Reply>> script;  // by packet number
  std::vector<Report> written;
  uint8_t version = 0x40;
  uint32_t deviceId = 0x00235100;
  uint32_t config0 = 0xFFFFFF7F, config1 = 0x0001F000;
  int checksumOverride = -1;
  std::atomic<bool> failWrites{false};
  std::atomic<bool> unplugged{false};
  Report image;
  uint32_t expected = 0;
  size_t lastPiece = 0;
  std::atomic<int> reads{0};
  // Reads with nothing to deliver return at once, without the clock moving
  // (as a backend whose read does not wait).
  std::atomic<bool> instantReads{false};
  std::atomic<bool> holding{false};      // a Hold reply is being waited for
  std::atomic<bool> releaseHold{false};  // Hold replies become answers
  std::function<void(uint32_t)> onWrite;  // called before a packet is taken
  std::atomic<int> runAproms{0};          // CMD_RUN_APROM writes tried, taken or not
  std::atomic<int> farewellsOutOfTurn{0};  // CMD_RUN_APROM taken with another number

 private:
  struct Pending {
    Reply::Kind kind;
    int delayMs;
    Report bytes;
    uint64_t readyAt = 0;
  };
  std::deque<Pending> m_pending;
  uint32_t m_lastNumber = 0;
};

// Lists interfaces; opens those it has a device for.
class ScriptedBackend final : public IHidBackend {
 public:
  // The list is taken before onEnumerate runs: an arrival during the hook
  // comes too late for this search.
  std::vector<HidDeviceInfo> Enumerate() override {
    std::vector<HidDeviceInfo> present = interfaces;
    if (onEnumerate) onEnumerate();
    return present;
  }
  std::function<void()> onEnumerate;
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override {
    opened.push_back(path);
    auto it = devices.find(path);
    if (it == devices.end() || !it->second) {
      if (errorCode) *errorCode = refuse.count(path) ? refuse[path] : ENOENT;
      return nullptr;
    }
    return std::unique_ptr<IHidDevice>(new Borrowed(it->second.get()));
  }
  std::vector<HidDeviceInfo> interfaces;
  std::map<std::string, std::shared_ptr<ScriptedDevice>> devices;
  std::map<std::string, int> refuse;
  std::vector<std::string> opened;

 private:
  struct Borrowed final : IHidDevice {
    explicit Borrowed(ScriptedDevice* d) : device(d) {}
    int Write(const uint8_t* data, size_t length, int t) override { return device->Write(data, length, t); }
    int Read(uint8_t* b, size_t c, int t) override { return device->Read(b, c, t); }
    ScriptedDevice* device;
  };
};

// Records what the core asks of the window; boxes are answered at once.
class RecordingPort final : public IWindowPort {
 public:
  long SendProgressMessage(unsigned message, long wParam) override {
    std::unique_lock<std::mutex> lock(m);
    if (message == PBM_SETPOS) {
      long old = pos;
      pos = wParam;
      positions.push_back(int(wParam));
      lock.unlock();
      Hook("progress:" + std::to_string(wParam));
      return old;
    }
    if (message == PBM_GETPOS) return pos;
    return 0;
  }
  void SetControlText(int id, const std::string& text) override {
    Record([&] { texts[id] = text; }, "text:" + text);
  }
  void EnableControl(int id, bool enable) override {
    Record([&] { enabled[id] = enable; }, "enable:" + std::to_string(id) + (enable ? ":1" : ":0"));
  }
  void ShowControl(int id, bool show) override {
    Record([&] { visible[id] = show; }, "show:" + std::to_string(id) + (show ? ":1" : ":0"));
  }
  void InvalidateWindow() override {
    Record([&] { ++invalidations; }, "invalidate");
  }
  int MessageBox(const std::string& text, const std::string& caption, unsigned) override {
    Record([&] { boxes.push_back(caption + "|" + text); }, "box:" + text);
    return IDOK;
  }
  void Beep(unsigned type) override {
    Record([&] { beeps.push_back(type); }, "beep");
  }
  void RefreshCursor() override {
    Record([&] { ++cursorRefreshes; }, "cursor");
  }
  // Window calls so far (each counted once it was recorded).
  int Calls() { return calls.load(); }
  int GetSeriesSelection() override { return selection.load(); }

  std::vector<std::string> Boxes() {
    std::lock_guard<std::mutex> lock(m);
    return boxes;
  }
  std::vector<int> Positions() {
    std::lock_guard<std::mutex> lock(m);
    return positions;
  }
  size_t Beeps() {
    std::lock_guard<std::mutex> lock(m);
    return beeps.size();
  }
  std::string Text(int id) {
    std::lock_guard<std::mutex> lock(m);
    return texts[id];
  }
  bool Visible(int id) {
    std::lock_guard<std::mutex> lock(m);
    return visible[id];
  }
  bool Enabled(int id) {
    std::lock_guard<std::mutex> lock(m);
    return enabled[id];
  }

  // Called after each call was recorded, on the caller's thread, with its
  // name ("text:Connected", "box:Time out!", "progress:5", "cursor", ...):
  // tests hold the worker there. Set before the worker starts.
  std::function<void(const std::string&)> onCall;

  std::mutex m;
  std::atomic<int> calls{0};
  long pos = 0;
  std::vector<int> positions;
  std::map<int, std::string> texts;
  std::map<int, bool> enabled, visible;
  std::vector<std::string> boxes;
  std::vector<unsigned> beeps;
  int invalidations = 0;
  int cursorRefreshes = 0;
  std::atomic<int> selection{CB_ERR};

 private:
  void Hook(const std::string& name) {
    ++calls;
    if (onCall) onCall(name);
  }
  template <typename F>
  void Record(F change, const std::string& name) {
    {
      std::lock_guard<std::mutex> lock(m);
      change();
    }
    Hook(name);
  }
};

// A resource table with chosen contents.
class MapResources final : public IResourceTable {
 public:
  std::optional<std::span<const uint8_t>> Find(int id) const override {
    auto it = items.find(id);
    if (it == items.end()) return std::nullopt;
    return std::span<const uint8_t>(it->second.data(), it->second.size());
  }
  std::map<int, std::vector<uint8_t>> items;
};

// Polls a condition in real time (for work done by the worker thread).
inline bool Eventually(const std::function<bool()>& condition, int timeoutMs = 5000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return condition();
}

}  // namespace quorlex::test
