// The simulated writer's boot loader and its HID handles. Each OUT report is
// handled at once, under one lock: the device records it, applies it to its
// state and queues its answer with the time from which it may be read.
// Reads wait on a condition variable for that time, their time-out or the
// removal of the device, whichever comes first. A new OUT report drops the
// answers nobody read, so that a late answer never lands in the next
// exchange.
#include "quorlex/simulated_writer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>

#include "quorlex/isp.h"
#include "quorlex/messages.h"

namespace quorlex {
namespace sim_detail {

using Clock = std::chrono::steady_clock;

constexpr uint16_t UNRELATED_VID = 0x1234;
constexpr uint16_t UNRELATED_PID = 0x0001;
// Flash that was never written reads as erased.
constexpr uint8_t ERASED_BYTE = 0xFF;

struct Answer {
  std::vector<uint8_t> bytes;  // as delivered: 65 bytes, or 64 for a short one
  Clock::time_point ready;
};

// One writer: its boot loader state and what it has seen.
struct Device {
  // Boot loader state; reset when the writer is plugged back in.
  std::deque<Answer> pending;
  std::vector<uint8_t> image;  // the bytes received so far, in order
  uint32_t imageLength = 0;    // from the header
  bool imageActive = false;    // a header has started an image
  uint32_t lastPiece = 0;      // size of the last piece stored
  bool lastPieceDiscarded = false;

  // History for tests.
  std::vector<std::array<uint8_t, REPORT_SIZE>> reports;
  std::vector<uint32_t> numbers;
  int runAprom = 0;

  void ResetBootLoader() {
    pending.clear();
    image.clear();
    imageLength = 0;
    imageActive = false;
    lastPiece = 0;
    lastPieceDiscarded = false;
  }
};

struct Event {
  unsigned type;
  std::string path;
};

struct State {
  mutable std::mutex mutex;
  std::condition_variable changed;  // answers queued, device gone, backend closing
  std::condition_variable eventsReady;
  SimOptions options;
  bool plugged = true;
  bool closing = false;
  uint64_t generation = 0;  // advanced by every removal
  std::vector<Device> devices;
  // Remaining occurrences of each fault, by packet number. Not reset by
  // plugging in again, so that a fault fires only as often as it was asked.
  std::map<uint32_t, int> spoil, shortReply, stale, silent, unplug;
  std::deque<Event> events;  // removals to report from the notification thread
  std::function<void(unsigned, const std::string&)> listener;
  std::ofstream trace;
  std::string traceError;

  bool Alive(uint64_t handleGeneration) const {
    return !closing && plugged && handleGeneration == generation;
  }

  void Trace(const char* prefix, const uint8_t* data, size_t length) {
    if (!trace.is_open()) return;
    static const char digits[] = "0123456789abcdef";
    std::string line = prefix;
    for (size_t i = 0; i < length; ++i) {
      line += digits[data[i] >> 4];
      line += digits[data[i] & 15];
    }
    line += '\n';
    trace << line << std::flush;
  }

  // Marks the writers gone and wakes every waiting read. Returns the
  // removal events to report.
  std::vector<Event> PullOut() {
    plugged = false;
    ++generation;
    for (Device& d : devices) d.pending.clear();
    changed.notify_all();
    std::vector<Event> out;
    for (size_t i = 0; i < devices.size(); ++i) {
      out.push_back({DBT_DEVICEREMOVECOMPLETE, SimulatedWriter::WriterPath(int(i))});
    }
    return out;
  }

  void HandleReport(Device& device, const uint8_t* report);
};

namespace {

std::map<uint32_t, int> Budget(const std::vector<int>& numbers) {
  std::map<uint32_t, int> budget;
  for (int n : numbers) ++budget[uint32_t(n)];
  return budget;
}

// Uses up one occurrence of a fault for packet `number`, if one is left.
bool Take(std::map<uint32_t, int>& budget, uint32_t number) {
  auto it = budget.find(number);
  if (it == budget.end()) return false;
  if (--it->second == 0) budget.erase(it);
  return true;
}

// Stores the next piece of the image: up to `room` bytes from `data`,
// limited by what the header announced.
void StorePiece(Device& d, const uint8_t* data, uint32_t room) {
  uint32_t remaining = d.imageLength - uint32_t(d.image.size());
  uint32_t n = remaining < room ? remaining : room;
  d.image.insert(d.image.end(), data, data + n);
  d.lastPiece = n;
  d.lastPieceDiscarded = false;
}

}  // namespace

// The boot loader's handling of one 64-byte packet (report bytes 1..64).
void State::HandleReport(Device& d, const uint8_t* report) {
  std::array<uint8_t, REPORT_SIZE> copy;
  std::memcpy(copy.data(), report, REPORT_SIZE);
  d.reports.push_back(copy);
  // A new exchange: answers that were never read are gone.
  d.pending.clear();

  const uint8_t* packet = report + 1;
  const uint32_t command = ReadLe32(packet);
  const uint32_t number = ReadLe32(packet + 4);
  d.numbers.push_back(number);

  const bool spoiled = Take(spoil, number);
  const bool shortened = Take(shortReply, number);
  const bool staleFirst = Take(stale, number);
  const bool mute = Take(silent, number);
  const bool pullOut = Take(unplug, number);
  // A packet whose answer comes back spoiled or short was not taken in:
  // its data must come again.
  const bool discard = spoiled || shortened;

  std::array<uint8_t, REPORT_SIZE> answer{};
  uint8_t* payload = answer.data() + 1;  // packet offsets from here
  const uint16_t checksum = ComputeChecksum(packet, int(PACKET_SIZE));
  WriteLe16(payload, checksum);
  WriteLe32(payload + 4, number + 1);

  bool answers = true;
  bool dataPacket = false;
  switch (command) {
    case CMD_GET_FWVER:
      payload[8] = options.version;
      break;
    case CMD_GET_DEVICEID:
      WriteLe32(payload + 8, options.devid);
      break;
    case CMD_READ_CONFIG:
      WriteLe32(payload + 8, options.config0);
      WriteLe32(payload + 12, options.config1);
      break;
    case CMD_UPDATE_APROM:
      dataPacket = true;
      if (!discard) {
        d.image.clear();
        d.imageLength = ReadLe32(packet + 12);
        d.imageActive = true;
        StorePiece(d, packet + 16, HEADER_DATA_BYTES);
      }
      break;
    case CMD_CONTINUATION:
      dataPacket = true;
      if (discard) {
        d.lastPieceDiscarded = true;
      } else if (d.imageActive) {
        StorePiece(d, packet + 8, CONTINUATION_DATA_BYTES);
      }
      break;
    case CMD_RESEND_PACKET:
      // The next piece replaces the last one received. A discarded piece
      // left nothing to take back.
      if (!discard) {
        if (!d.lastPieceDiscarded) d.image.resize(d.image.size() - d.lastPiece);
        d.lastPiece = 0;
        d.lastPieceDiscarded = false;
      }
      break;
    case CMD_READ_CHECKSUM: {
      uint32_t length = ReadLe32(packet + 12);
      uint32_t stored = d.image.size() < length ? uint32_t(d.image.size()) : length;
      uint64_t sum = ComputeChecksum(d.image.data(), int(stored));
      sum += uint64_t(ERASED_BYTE) * (length - stored);
      WriteLe16(payload + 8, uint16_t(sum & 0xFFFF));
      break;
    }
    case CMD_RUN_APROM:
      ++d.runAprom;
      answers = false;
      break;
    default:  // CMD_SYNC_PACKNO, CMD_LEGACY_SETUP and unknown codes: echo only
      break;
  }
  // The last piece of an image is answered with the checksum of what was
  // stored.
  if (dataPacket && !discard && d.imageActive && d.image.size() == d.imageLength) {
    WriteLe16(payload + 8, ComputeChecksum(d.image.data(), int(d.image.size())));
  }

  if (pullOut) {
    for (Event& e : PullOut()) events.push_back(std::move(e));
    eventsReady.notify_all();
    return;
  }
  if (!answers || mute) return;

  if (spoiled) WriteLe16(payload, uint16_t(checksum + 1));
  const Clock::time_point ready = Clock::now() + std::chrono::milliseconds(options.delayMs);
  if (staleFirst) {
    // A late answer to the previous packet arrives first.
    std::array<uint8_t, REPORT_SIZE> old = answer;
    WriteLe32(old.data() + 5, number - 1);
    d.pending.push_back({std::vector<uint8_t>(old.begin(), old.end()), ready});
  }
  const uint8_t* from = shortened ? answer.data() + 1 : answer.data();
  const uint8_t* end = answer.data() + REPORT_SIZE;
  d.pending.push_back({std::vector<uint8_t>(from, end), ready});
  changed.notify_all();
}

namespace {

// A handle on one writer, or on the unrelated interface (index -1), which
// takes writes and never answers.
class SimDevice : public IHidDevice {
 public:
  SimDevice(std::shared_ptr<State> state, int index, uint64_t generation)
      : state_(std::move(state)), index_(index), generation_(generation) {}

  int Write(const uint8_t* data, size_t length, int /*timeoutMs*/) override {
    if (data == nullptr) return -1;
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (index_ < 0) return state_->closing ? -1 : int(length);
    if (!state_->Alive(generation_)) return -1;
    state_->Trace("OUT ", data, length);
    // Anything but a report id 0 report of full size is not for the boot
    // loader.
    if (length == REPORT_SIZE && data[0] == 0) {
      state_->HandleReport(state_->devices[index_], data);
    }
    return int(length);
  }

  int Read(uint8_t* buffer, size_t capacity, int timeoutMs) override {
    if (buffer == nullptr) return -1;
    std::unique_lock<std::mutex> lock(state_->mutex);
    const bool forever = timeoutMs < 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(forever ? 0 : timeoutMs);
    for (;;) {
      if (index_ < 0) {
        if (state_->closing) return -1;
      } else {
        if (!state_->Alive(generation_)) return -1;
        std::deque<Answer>& pending = state_->devices[index_].pending;
        if (!pending.empty() && pending.front().ready <= Clock::now()) {
          const std::vector<uint8_t>& bytes = pending.front().bytes;
          size_t n = bytes.size() < capacity ? bytes.size() : capacity;
          std::memcpy(buffer, bytes.data(), n);
          state_->Trace("IN ", buffer, n);
          pending.pop_front();
          return int(n);
        }
      }
      const Clock::time_point now = Clock::now();
      if (!forever && now >= deadline) return 0;
      Clock::time_point wake = forever ? Clock::time_point::max() : deadline;
      if (index_ >= 0 && !state_->devices[index_].pending.empty()) {
        wake = std::min(wake, state_->devices[index_].pending.front().ready);
      }
      if (wake == Clock::time_point::max()) {
        state_->changed.wait(lock);
      } else {
        state_->changed.wait_until(lock, wake);
      }
    }
  }

 private:
  std::shared_ptr<State> state_;
  int index_;
  uint64_t generation_;
};

}  // namespace
}  // namespace sim_detail

using sim_detail::State;

SimulatedWriter::SimulatedWriter(SimOptions options) : state_(std::make_shared<State>()) {
  State& s = *state_;
  if (options.count < 1) options.count = 1;
  s.plugged = !options.absent;
  s.devices.resize(size_t(options.count));
  s.spoil = sim_detail::Budget(options.spoil);
  s.shortReply = sim_detail::Budget(options.shortReply);
  s.stale = sim_detail::Budget(options.stale);
  s.silent = sim_detail::Budget(options.silent);
  s.unplug = sim_detail::Budget(options.unplug);
  if (!options.traceFile.empty()) {
    s.trace.open(options.traceFile, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!s.trace.is_open()) {
      s.traceError = "cannot open trace file \"" + options.traceFile + "\": " + std::strerror(errno);
    }
  }
  s.options = std::move(options);
  if (!s.unplug.empty()) notifier_ = std::thread([this] { NotifyLoop(); });
}

SimulatedWriter::~SimulatedWriter() {
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->closing = true;
    state_->listener = nullptr;
    state_->changed.notify_all();
    state_->eventsReady.notify_all();
  }
  if (notifier_.joinable()) notifier_.join();
}

// Reports the removals that an unplug=N fault caused, away from the thread
// that wrote the packet.
void SimulatedWriter::NotifyLoop() {
  std::unique_lock<std::mutex> lock(state_->mutex);
  for (;;) {
    state_->eventsReady.wait(lock, [this] { return state_->closing || !state_->events.empty(); });
    if (state_->closing) return;
    sim_detail::Event event = std::move(state_->events.front());
    state_->events.pop_front();
    auto listener = state_->listener;
    lock.unlock();
    if (listener) listener(event.type, event.path);
    lock.lock();
  }
}

std::vector<HidDeviceInfo> SimulatedWriter::Enumerate() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  std::vector<HidDeviceInfo> list;
  list.push_back({UnrelatedPath(), sim_detail::UNRELATED_VID, sim_detail::UNRELATED_PID});
  if (state_->plugged) {
    for (size_t i = 0; i < state_->devices.size(); ++i) {
      list.push_back({WriterPath(int(i)), WRITER_VID, WRITER_PID});
    }
  }
  return list;
}

std::unique_ptr<IHidDevice> SimulatedWriter::Open(const std::string& path, int* errorCode) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  if (path == UnrelatedPath()) {
    return std::make_unique<sim_detail::SimDevice>(state_, -1, state_->generation);
  }
  if (state_->plugged) {
    for (size_t i = 0; i < state_->devices.size(); ++i) {
      if (path == WriterPath(int(i))) {
        if (state_->options.denied) {
          // As a node without the user's access rights answers.
          if (errorCode) *errorCode = EACCES;
          return nullptr;
        }
        return std::make_unique<sim_detail::SimDevice>(state_, int(i), state_->generation);
      }
    }
  }
  if (errorCode) *errorCode = ENOENT;
  return nullptr;
}

void SimulatedWriter::Plug() {
  std::vector<std::string> paths;
  std::function<void(unsigned, const std::string&)> listener;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->plugged) return;
    state_->plugged = true;
    for (size_t i = 0; i < state_->devices.size(); ++i) {
      state_->devices[i].ResetBootLoader();
      paths.push_back(WriterPath(int(i)));
    }
    listener = state_->listener;
  }
  if (listener) {
    for (const std::string& path : paths) listener(DBT_DEVICEARRIVAL, path);
  }
}

void SimulatedWriter::Unplug() {
  std::vector<sim_detail::Event> events;
  std::function<void(unsigned, const std::string&)> listener;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (!state_->plugged) return;
    events = state_->PullOut();
    listener = state_->listener;
  }
  if (listener) {
    for (const sim_detail::Event& e : events) listener(e.type, e.path);
  }
}

bool SimulatedWriter::IsPlugged() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->plugged;
}

void SimulatedWriter::SetHotplugListener(std::function<void(unsigned, const std::string&)> listener) {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->listener = std::move(listener);
}

std::vector<uint8_t> SimulatedWriter::StoredImage(int index) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->devices.at(size_t(index)).image;
}

uint16_t SimulatedWriter::StoredChecksum(int index) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  const std::vector<uint8_t>& image = state_->devices.at(size_t(index)).image;
  return ComputeChecksum(image.data(), int(image.size()));
}

std::vector<std::array<uint8_t, 65>> SimulatedWriter::ReceivedReports(int index) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->devices.at(size_t(index)).reports;
}

std::vector<uint32_t> SimulatedWriter::PacketNumbers(int index) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->devices.at(size_t(index)).numbers;
}

int SimulatedWriter::RunApromCount(int index) const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->devices.at(size_t(index)).runAprom;
}

std::string SimulatedWriter::TraceError() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->traceError;
}

std::string SimulatedWriter::WriterPath(int index) { return "/dev/hidraw-sim" + std::to_string(index + 1); }

std::string SimulatedWriter::UnrelatedPath() { return "/dev/hidraw-sim0"; }

}  // namespace quorlex
