// The writer sources of watch: the simulated one, and the system's, the
// same on every system over the platform's device events and places.
#include "watch_sources.h"

#include <map>
#include <mutex>

#include "quorlex/device_events.h"
#include "quorlex/hidapi_backend.h"
#include "quorlex/messages.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/wake_signal.h"
#include "writer_filter.h"

namespace quorlex {
namespace {

// Simulated writers: the simulator's hot-plug events, passed through a
// wake-up so that the watch loop can wait for them with everything else.
class SimSource final : public IWriterSource {
 public:
  explicit SimSource(std::shared_ptr<SimulatedWriter> sim) : m_sim(std::move(sim)) {
    m_sim->SetHotplugListener([this](unsigned event, const std::string& path) {
      std::lock_guard<std::mutex> lock(m_lock);
      m_events.push_back({event == DBT_DEVICEARRIVAL, path});
      m_ready.Raise();
    });
  }
  ~SimSource() override { m_sim->SetHotplugListener(nullptr); }
  std::intptr_t WaitHandle() override { return m_ready.WaitHandle(); }
  std::vector<std::string> Present() override {
    std::vector<std::string> paths;
    for (const HidDeviceInfo& info : FindWriters(*m_sim)) paths.push_back(info.path);
    return paths;
  }
  std::vector<WriterEvent> Take() override {
    std::lock_guard<std::mutex> lock(m_lock);
    m_ready.Clear();
    std::vector<WriterEvent> out(m_events.begin(), m_events.end());
    m_events.clear();
    return out;
  }
  WriterPlace Place(const std::string& path) override {
    // The simulated writers' "sockets" are numbered like their paths.
    const std::string prefix = SimulatedWriter::WriterPath(0);
    return {"sim-" + path.substr(prefix.size() - 1), {}};
  }

 private:
  std::shared_ptr<SimulatedWriter> m_sim;
  WakeSignal m_ready;
  std::mutex m_lock;
  std::vector<WriterEvent> m_events;
};

// Real writers: arrivals and removals from the platform's device events,
// the writers present from the HID enumeration, and where each is plugged
// in from the device manager.
//
// Where the system may spell an interface's path in another case in its
// notifications than in its enumeration, paths are matched by their key
// and handed on as the enumeration spells them (the attempt opens that one).
class DeviceSource final : public IWriterSource {
 public:
  DeviceSource(std::unique_ptr<IDeviceEvents> events, std::unique_ptr<IDevicePlaces> places)
      : m_events(std::move(events)), m_places(std::move(places)) {}

  std::intptr_t WaitHandle() override { return m_events->WaitHandle(); }

  std::vector<std::string> Present() override {
    std::vector<std::string> paths;
    for (const HidDeviceInfo& info : FindWriters(m_hid)) {
      if (kDevicePathsFoldCase) m_known[DevicePathKey(info.path)] = info.path;
      paths.push_back(info.path);
    }
    return paths;
  }

  std::vector<WriterEvent> Take() override {
    // An arrival comes only for an interface with the writer's ids; a
    // removal of a node that is no writer's is ignored by the caller.
    std::vector<WriterEvent> out;
    bool listed = false;
    for (const DeviceNotification& n : m_events->TakePending()) {
      if (n.event == DBT_DEVICEARRIVAL) {
        if (kDevicePathsFoldCase && !listed) {
          // The enumeration's spelling of the paths that arrived.
          for (const HidDeviceInfo& info : FindWriters(m_hid)) m_known[DevicePathKey(info.path)] = info.path;
          listed = true;
        }
        out.push_back({true, Spelled(n.path)});
      } else if (n.event == DBT_DEVICEREMOVECOMPLETE) {
        out.push_back({false, Spelled(n.path)});
      }
    }
    return out;
  }

  WriterPlace Place(const std::string& path) override { return m_places->Of(path); }

 private:
  std::string Spelled(const std::string& path) const {
    if (!kDevicePathsFoldCase) return path;
    auto it = m_known.find(DevicePathKey(path));
    return it != m_known.end() ? it->second : path;
  }

  std::unique_ptr<IDeviceEvents> m_events;
  std::unique_ptr<IDevicePlaces> m_places;
  HidapiBackend m_hid;
  std::map<std::string, std::string> m_known;  // path key -> the enumeration's spelling
};

}  // namespace

std::unique_ptr<IWriterSource> MakeSimSource(std::shared_ptr<SimulatedWriter> sim) {
  return std::make_unique<SimSource>(std::move(sim));
}

std::unique_ptr<IWriterSource> MakeDeviceSource(std::string* error) {
  std::unique_ptr<IDeviceEvents> events = OpenDeviceEvents();
  if (!events || !events->IsWatching() || events->WaitHandle() == -1) {
    *error = kDeviceEventsUnreachable;
    return nullptr;
  }
  std::unique_ptr<IDevicePlaces> places = OpenDevicePlaces(error);
  if (!places) return nullptr;
  return std::make_unique<DeviceSource>(std::move(events), std::move(places));
}

}  // namespace quorlex
