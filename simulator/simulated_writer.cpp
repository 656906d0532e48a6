// The simulated writer's boot loader and its HID handles. Each OUT report is
// handled at once, under one lock: the device records it, applies it to its
// state and queues its answer with the time from which it may be read.
// Reads wait on a condition variable for that time, their time-out or the
// removal of the device, whichever comes first. Answers nobody read stay
// queued, as a real device's input reports wait in the kernel, so a late
// answer does land in the next exchange (and the tool must skip it by its
// packet number). A report the boot loader refuses is noted in the trace as
// "VIOLATION <what>".
#include "quorlex/simulated_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

#include "quorlex/boot_loader.h"
#include "quorlex/isp.h"
#include "quorlex/report_trace.h"
#include "quorlex/messages.h"

namespace quorlex {
namespace sim_detail {

using Clock = std::chrono::steady_clock;

constexpr uint16_t UNRELATED_VID = 0x1234;
constexpr uint16_t UNRELATED_PID = 0x0001;
constexpr size_t kQueuedAnswers = 64;

struct Answer {
  AnswerBytes bytes;
  // From when it may be read; the earliest time point for an answer that
  // comes at once, so that neither its packet nor its read reads the clock
  // (under Wine a clock read is a system call that costs more than the rest
  // of the exchange).
  Clock::time_point ready = Clock::time_point::min();
};

// The answers waiting to be read, oldest first, in place: a full queue
// drops its oldest answer for a new one, as the kernel does with input
// reports nobody reads. Holding them in place keeps an exchange free of
// heap traffic, which under Wine costs more than the rest of the exchange.
class AnswerQueue {
 public:
  bool empty() const { return m_nCount == 0; }
  size_t size() const { return m_nCount; }
  const Answer& front() const { return m_slots[m_nHead]; }
  void pop_front() {
    m_nHead = (m_nHead + 1) % kQueuedAnswers;
    --m_nCount;
  }
  void push_back(const AnswerBytes& bytes, Clock::time_point ready) {
    if (m_nCount == kQueuedAnswers) pop_front();
    Answer& slot = m_slots[(m_nHead + m_nCount) % kQueuedAnswers];
    slot.bytes = bytes;
    slot.ready = ready;
    ++m_nCount;
  }
  void clear() { m_nHead = m_nCount = 0; }

 private:
  std::array<Answer, kQueuedAnswers> m_slots{};
  size_t m_nHead = 0;
  size_t m_nCount = 0;
};

// One writer: its boot loader and the answers waiting to be read.
struct Device {
  BootLoader loader;
  AnswerQueue pending;
  // Plugged in on its own (a writer of several pulled out alone), and the
  // count of its own removals, which ends the handles opened before.
  bool present = true;
  uint64_t generation = 0;

  void ResetBootLoader() {
    pending.clear();
    loader.ResetBootLoader();
  }
};

struct Event {
  unsigned type;
  std::string path;
};

// A plug-in or pull-out of one writer due at a time.
struct Timed {
  Clock::time_point when;
  int index;
  bool plugIn;
  // A pull-out is for the writer as it was plugged in when it was asked
  // for: one already pulled out (and maybe plugged back) meanwhile is left.
  uint64_t generation = 0;
};

struct State {
  mutable std::mutex mutex;
  std::condition_variable changed;  // answers queued, device gone, backend closing
  std::condition_variable eventsReady;
  SimOptions options;
  bool plugged = true;
  bool closing = false;
  int waitingReads = 0;     // reads blocked in a wait
  uint64_t generation = 0;  // advanced by every removal
  std::vector<Device> devices;
  // Not reset by plugging in again, so that a fault fires only as often as
  // it was asked.
  FaultBudget faults;
  // Stays empty: the budget of a writer the faults are not aimed at.
  FaultBudget noFaults;
  std::deque<Event> events;  // removals to report from the notification thread
  std::function<void(unsigned, const std::string&)> listener;
  ReportTrace trace;
  std::vector<Timed> timeline;  // production-line steps still to come
  std::condition_variable timelineChanged;

  bool Alive(uint64_t handleGeneration) const {
    return !closing && plugged && handleGeneration == generation;
  }
  bool DeviceAlive(int index, uint64_t handleGeneration, uint64_t deviceGeneration) const {
    return Alive(handleGeneration) && devices[size_t(index)].present &&
           devices[size_t(index)].generation == deviceGeneration;
  }
  bool Present(size_t index) const { return plugged && devices[index].present; }

  void Schedule(int index, bool plugIn, double seconds) {
    const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    timeline.push_back({Clock::now() + delay, index, plugIn, devices[size_t(index)].generation});
    timelineChanged.notify_all();
  }

  // Pulls one writer out, leaving the others; returns its removal event.
  Event PullOutOne(size_t index) {
    Device& d = devices[index];
    d.present = false;
    ++d.generation;
    d.pending.clear();
    changed.notify_all();
    return {DBT_DEVICEREMOVECOMPLETE, SimulatedWriter::WriterPath(int(index))};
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

  // Plugs the writers back in, each with a fresh boot loader. Returns the
  // arrival events to report.
  std::vector<Event> PlugIn() {
    plugged = true;
    std::vector<Event> out;
    for (size_t i = 0; i < devices.size(); ++i) {
      devices[i].ResetBootLoader();
      out.push_back({DBT_DEVICEARRIVAL, SimulatedWriter::WriterPath(int(i))});
    }
    return out;
  }

  void HandleReport(Device& device, const uint8_t* report);
};

// Runs one OUT report through the writer's boot loader and queues its
// answers with the time from which they may be read.
void State::HandleReport(Device& d, const uint8_t* report) {
  // Faults aimed at one writer leave the others alone (and unspent).
  const int index = int(&d - devices.data());
  FaultBudget& budget = options.faultWriter == 0 || options.faultWriter == index + 1 ? faults : noFaults;
  BootLoader::Result result = d.loader.HandleReport(report, options, budget);
  if (!result.violation.empty()) {
    trace.Note("VIOLATION " + result.violation);
    return;
  }
  if (result.pullOut) {
    // A writer of several pulls out alone; a single one as the whole bus.
    if (devices.size() > 1) {
      events.push_back(PullOutOne(size_t(index)));
    } else {
      for (Event& e : PullOut()) events.push_back(std::move(e));
    }
    eventsReady.notify_all();
    if (options.replugSeconds >= 0) Schedule(index, true, options.replugSeconds);
    return;
  }
  const Clock::time_point ready =
      options.delayMs > 0 ? Clock::now() + std::chrono::milliseconds(options.delayMs) : Clock::time_point::min();
  for (const AnswerBytes& bytes : result.answers) {
    d.pending.push_back(bytes, ready);
  }
  if (!result.answers.empty()) changed.notify_all();
}

namespace {

// A handle on one writer, or on the unrelated interface (index -1), which
// takes writes and never answers.
class SimDevice : public IHidDevice {
 public:
  SimDevice(std::shared_ptr<State> state, int index, uint64_t generation)
      : m_state(std::move(state)), m_nIndex(index), m_nGeneration(generation),
        m_nDeviceGeneration(index >= 0 ? m_state->devices[size_t(index)].generation : 0) {}

  int Write(const uint8_t* data, size_t length, int /*timeoutMs*/) override {
    if (data == nullptr) return -1;
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_nIndex < 0) return m_state->closing ? -1 : int(length);
    if (!Alive()) return -1;
    m_state->trace.Write("OUT ", data, length);
    // Anything but a report id 0 report of full size is not for the boot
    // loader.
    if (length == REPORT_SIZE && data[0] == 0) {
      m_state->HandleReport(m_state->devices[m_nIndex], data);
    }
    return int(length);
  }

  int Read(uint8_t* buffer, size_t capacity, int timeoutMs) override {
    if (buffer == nullptr) return -1;
    std::unique_lock<std::mutex> lock(m_state->mutex);
    const bool forever = timeoutMs < 0;
    // The clock is read only once the read has to wait: the deadline counts
    // from the first look that found no answer.
    Clock::time_point deadline = Clock::time_point::max();
    bool deadlineSet = forever;
    for (;;) {
      if (m_nIndex < 0) {
        if (m_state->closing) return -1;
      } else {
        if (!Alive()) return -1;
        AnswerQueue& pending = m_state->devices[m_nIndex].pending;
        if (!pending.empty() &&
            (pending.front().ready == Clock::time_point::min() || pending.front().ready <= Clock::now())) {
          const AnswerBytes& bytes = pending.front().bytes;
          size_t n = bytes.size() < capacity ? bytes.size() : capacity;
          // A whole report, the usual answer, is copied by a copy of
          // fixed size, which the compiler does in place.
          if (n == REPORT_SIZE) {
            std::memcpy(buffer, bytes.data(), REPORT_SIZE);
          } else {
            std::memcpy(buffer, bytes.data(), n);
          }
          m_state->trace.Write("IN ", buffer, n);
          pending.pop_front();
          return int(n);
        }
      }
      const Clock::time_point now = Clock::now();
      if (!deadlineSet) {
        deadline = now + std::chrono::milliseconds(timeoutMs);
        deadlineSet = true;
      }
      if (!forever && now >= deadline) return 0;
      Clock::time_point wake = forever ? Clock::time_point::max() : deadline;
      if (m_nIndex >= 0 && !m_state->devices[m_nIndex].pending.empty()) {
        wake = std::min(wake, m_state->devices[m_nIndex].pending.front().ready);
      }
      ++m_state->waitingReads;
      if (wake == Clock::time_point::max()) {
        m_state->changed.wait(lock);
      } else {
        m_state->changed.wait_until(lock, wake);
      }
      --m_state->waitingReads;
    }
  }

 private:
  bool Alive() const { return m_state->DeviceAlive(m_nIndex, m_nGeneration, m_nDeviceGeneration); }

  std::shared_ptr<State> m_state;
  int m_nIndex;
  uint64_t m_nGeneration;
  uint64_t m_nDeviceGeneration;
};

}  // namespace
}  // namespace sim_detail

using sim_detail::State;

SimulatedWriter::SimulatedWriter(SimOptions options) : m_state(std::make_shared<State>()) {
  State& s = *m_state;
  if (options.count < 1) options.count = 1;
  s.plugged = !options.absent;
  s.devices.resize(size_t(options.count));
  s.faults = FaultBudget::From(options);
  s.trace.Open(options.traceFile);
  for (size_t i = 0; i < options.arrive.size() && i < s.devices.size(); ++i) {
    if (options.arrive[i] <= 0) continue;
    s.devices[i].present = false;
    s.Schedule(int(i), true, options.arrive[i]);
  }
  s.options = std::move(options);
  if (!s.faults.unplug.empty()) m_notifier = std::thread([this] { NotifyLoop(); });
  m_timeline = std::thread([this] { TimelineLoop(); });
}

SimulatedWriter::~SimulatedWriter() {
  {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    m_state->closing = true;
    m_state->listener = nullptr;
    m_state->changed.notify_all();
    m_state->eventsReady.notify_all();
    m_state->timelineChanged.notify_all();
  }
  if (m_notifier.joinable()) m_notifier.join();
  if (m_timeline.joinable()) m_timeline.join();
}

void SimulatedWriter::TimelineLoop() {
  std::unique_lock<std::mutex> lock(m_state->mutex);
  for (;;) {
    if (m_state->closing) return;
    auto& timeline = m_state->timeline;
    if (timeline.empty()) {
      m_state->timelineChanged.wait(lock);
      continue;
    }
    auto next = std::min_element(timeline.begin(), timeline.end(),
                                 [](const sim_detail::Timed& a, const sim_detail::Timed& b) { return a.when < b.when; });
    if (next->when > sim_detail::Clock::now()) {
      m_state->timelineChanged.wait_until(lock, next->when);
      continue;
    }
    const sim_detail::Timed step = *next;
    timeline.erase(next);
    if (!step.plugIn && m_state->devices[size_t(step.index)].generation != step.generation) continue;
    lock.unlock();
    if (step.plugIn) {
      PlugWriter(step.index);
    } else {
      UnplugWriter(step.index);
    }
    lock.lock();
  }
}

// Reports the removals that an unplug=N fault caused, away from the thread
// that wrote the packet.
void SimulatedWriter::NotifyLoop() {
  std::unique_lock<std::mutex> lock(m_state->mutex);
  for (;;) {
    m_state->eventsReady.wait(lock, [this] { return m_state->closing || !m_state->events.empty(); });
    if (m_state->closing) return;
    sim_detail::Event event = std::move(m_state->events.front());
    m_state->events.pop_front();
    auto listener = m_state->listener;
    lock.unlock();
    if (listener) listener(event.type, event.path);
    lock.lock();
  }
}

std::vector<HidDeviceInfo> SimulatedWriter::Enumerate() {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  std::vector<HidDeviceInfo> list;
  list.push_back({UnrelatedPath(), sim_detail::UNRELATED_VID, sim_detail::UNRELATED_PID});
  for (size_t i = 0; i < m_state->devices.size(); ++i) {
    if (m_state->Present(i)) list.push_back({WriterPath(int(i)), WRITER_VID, WRITER_PID});
  }
  return list;
}

std::unique_ptr<IHidDevice> SimulatedWriter::Open(const std::string& path, int* errorCode) {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  if (path == UnrelatedPath()) {
    return std::make_unique<sim_detail::SimDevice>(m_state, -1, m_state->generation);
  }
  if (m_state->plugged) {
    for (size_t i = 0; i < m_state->devices.size(); ++i) {
      if (path == WriterPath(int(i)) && m_state->devices[i].present) {
        if (m_state->options.denied) {
          // As a node without the user's access rights answers.
          if (errorCode) *errorCode = EACCES;
          return nullptr;
        }
        return std::make_unique<sim_detail::SimDevice>(m_state, int(i), m_state->generation);
      }
    }
  }
  if (errorCode) *errorCode = ENOENT;
  return nullptr;
}

void SimulatedWriter::Plug() {
  std::vector<sim_detail::Event> events;
  std::function<void(unsigned, const std::string&)> listener;
  {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->plugged) return;
    events = m_state->PlugIn();
    listener = m_state->listener;
  }
  if (listener) {
    for (const sim_detail::Event& e : events) listener(e.type, e.path);
  }
}

void SimulatedWriter::Unplug() {
  std::vector<sim_detail::Event> events;
  std::function<void(unsigned, const std::string&)> listener;
  {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (!m_state->plugged) return;
    events = m_state->PullOut();
    listener = m_state->listener;
  }
  if (listener) {
    for (const sim_detail::Event& e : events) listener(e.type, e.path);
  }
}

bool SimulatedWriter::TogglePlugged() {
  std::vector<sim_detail::Event> events;
  std::function<void(unsigned, const std::string&)> listener;
  bool pluggedNow = false;
  {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    events = m_state->plugged ? m_state->PullOut() : m_state->PlugIn();
    pluggedNow = m_state->plugged;
    listener = m_state->listener;
  }
  if (listener) {
    for (const sim_detail::Event& e : events) listener(e.type, e.path);
  }
  return pluggedNow;
}

bool SimulatedWriter::IsPlugged() const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->plugged;
}

void SimulatedWriter::PlugWriter(int index) {
  std::function<void(unsigned, const std::string&)> listener;
  {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (index < 0 || size_t(index) >= m_state->devices.size() || m_state->closing) return;
    if (m_state->Present(size_t(index))) return;
    if (!m_state->plugged) {
      // The bus was pulled out as a whole: this writer comes back alone.
      m_state->plugged = true;
      for (sim_detail::Device& d : m_state->devices) d.present = false;
    }
    sim_detail::Device& d = m_state->devices[size_t(index)];
    d.present = true;
    ++d.generation;
    d.ResetBootLoader();
    listener = m_state->listener;
  }
  if (listener) listener(DBT_DEVICEARRIVAL, WriterPath(index));
}

void SimulatedWriter::UnplugWriter(int index) {
  std::function<void(unsigned, const std::string&)> listener;
  sim_detail::Event event;
  {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (index < 0 || size_t(index) >= m_state->devices.size()) return;
    if (!m_state->Present(size_t(index))) return;
    event = m_state->PullOutOne(size_t(index));
    listener = m_state->listener;
  }
  if (listener) listener(event.type, event.path);
}

bool SimulatedWriter::IsWriterPlugged(int index) const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return index >= 0 && size_t(index) < m_state->devices.size() && m_state->Present(size_t(index));
}

void SimulatedWriter::TransformEnded(int index) {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  if (index < 0 || size_t(index) >= m_state->devices.size() || !m_state->Present(size_t(index))) return;
  const std::vector<int>& leave = m_state->options.leave;
  if (std::find(leave.begin(), leave.end(), index + 1) != leave.end()) return;
  m_state->Schedule(index, false, kPullOutAfterMs / 1000.0);
}

void SimulatedWriter::SetHotplugListener(std::function<void(unsigned, const std::string&)> listener) {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  m_state->listener = std::move(listener);
}

int SimulatedWriter::WaitingReads() const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->waitingReads;
}

std::vector<uint8_t> SimulatedWriter::StoredImage(int index) const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->devices.at(size_t(index)).loader.Image();
}

uint16_t SimulatedWriter::StoredChecksum(int index) const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->devices.at(size_t(index)).loader.ImageChecksum();
}

std::vector<std::array<uint8_t, 65>> SimulatedWriter::ReceivedReports(int index) const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->devices.at(size_t(index)).loader.Reports();
}

std::vector<uint32_t> SimulatedWriter::PacketNumbers(int index) const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->devices.at(size_t(index)).loader.PacketNumbers();
}

std::vector<std::string> SimulatedWriter::Violations(int index) const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->devices.at(size_t(index)).loader.Violations();
}

int SimulatedWriter::RunApromCount(int index) const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->devices.at(size_t(index)).loader.RunApromCount();
}

std::string SimulatedWriter::TraceError() const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->trace.Error();
}

std::string SimulatedWriter::WriterPath(int index) { return "/dev/hidraw-sim" + std::to_string(index + 1); }

std::string SimulatedWriter::UnrelatedPath() { return "/dev/hidraw-sim0"; }

}  // namespace quorlex
