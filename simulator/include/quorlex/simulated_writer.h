// The simulated writer: the boot loader's side of the ISP protocol, offered
// to the core as a HID backend. It answers every command of the set, echoes
// each packet's checksum and number + 1, refuses packets out of numbering
// as a real boot loader does, stores the image it receives, and
// can be told to misbehave on chosen packet numbers (spoiled, short, stale or
// missing answers, removal in the middle of a transfer). Tests, the demo and
// the benchmarks run the real link against it; it can also record every
// report in both directions to a trace file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "quorlex/hid_backend.h"

namespace quorlex {

namespace sim_detail {
struct State;  // the device state shared with the open handles
}

struct SimOptions {
  uint8_t version = 0x40;      // boot loader version byte (answer to CMD_GET_FWVER)
  uint32_t devid = 0x00235100;  // device id (answer to CMD_GET_DEVICEID)
  uint32_t config0 = 0xFFFFFF7F, config1 = 0x0001F000;  // answer to CMD_READ_CONFIG
  int delayMs = 0;  // ms from a packet's arrival until its answer can be read
  // Packet numbers that get a fault; each occurrence applies once.
  std::vector<int> spoil, shortReply, stale, silent, unplug;
  // 0: the faults above hit every writer; K: only the K-th (WriterPath(K - 1)).
  int faultWriter = 0;
  bool absent = false;  // the writers start unplugged
  bool denied = false;  // the writers are listed but may not be opened (EACCES)
  int count = 1;        // writers present, WriterPath(0) first
  std::string traceFile;  // empty: no trace
  // A production line: writer k arrives arrive[k] seconds after the
  // simulator was made (empty: every writer is there from the start).
  std::vector<double> arrive;
  // Writers (1-based) that the operator leaves plugged in after their
  // transform; every other one is pulled out half a second after
  // TransformEnded().
  std::vector<int> leave;
  // Seconds after which a writer pulled out by an unplug fault is plugged
  // back in; negative: it stays out.
  double replugSeconds = -1;
};

// Parses comma-separated KEY=VALUE items such as
// "version=34,spoil=7,spoil=9,delay=5,absent,count=2". Keys: version, devid,
// config0, config1, delay, spoil, short, stale, silent, unplug (these five
// may repeat), writer=K (the faults hit the K-th writer only, K <= count),
// absent and denied (bare, or =0/=1), count, trace=FILE, arrive=T1:T2:...
// (seconds, one per writer; count follows it when not given), leave=K (may
// repeat) and replug=SECONDS. Numbers are
// decimal or 0x hexadecimal. An empty text gives the defaults. On failure
// returns false, leaves *out untouched and puts a one-line reason in *error.
bool ParseSimOptions(const std::string& text, SimOptions* out, std::string* error);

class SimulatedWriter : public IHidBackend {
 public:
  explicit SimulatedWriter(SimOptions options = {});
  ~SimulatedWriter() override;
  SimulatedWriter(const SimulatedWriter&) = delete;
  SimulatedWriter& operator=(const SimulatedWriter&) = delete;

  // One unrelated HID interface (UnrelatedPath(), ids 0x1234:0x0001) first,
  // then the writers in index order while they are plugged in.
  std::vector<HidDeviceInfo> Enumerate() override;
  // A writer's path opens while it is plugged in; the unrelated interface
  // opens too but never answers. Otherwise null with ENOENT (ENODEV once
  // the backend is being destroyed).
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override;
  // Its writers are simulated: stand-in images may go down to them.
  bool ReachesRealWriters() const override { return false; }

  // Pulling out makes every open handle fail (-1) at once, including a Read
  // in progress; plugging back makes the writers enumerable again with a
  // fresh boot loader state (handles opened before stay dead). The listener
  // gets DBT_DEVICEARRIVAL / DBT_DEVICEREMOVECOMPLETE with each writer's
  // path, on the calling thread, or on the simulator's own notification
  // thread when an unplug=N fault pulls the writers out. It is never called
  // with the simulator's lock held, so it may call back into the simulator.
  void Plug();
  void Unplug();
  bool IsPlugged() const;
  // The operator's plug key: pulls the writers out when they are plugged
  // in, plugs them back otherwise, decided and done under one lock (a
  // fault pulling them out at the same moment cannot make it plug twice).
  // Returns whether they are plugged in afterwards.
  bool TogglePlugged();
  // One writer of several: pulled out or plugged back alone (a fresh boot
  // loader), with its own removal or arrival event. IsWriterPlugged tells
  // whether writer `index` is enumerable now.
  void PlugWriter(int index);
  void UnplugWriter(int index);
  bool IsWriterPlugged(int index) const;
  // The front end says writer `index`'s transform has ended, whatever its
  // result: half a second later the writer is pulled out, as an operator
  // would, unless it is one that the options leave plugged in.
  void TransformEnded(int index);
  static constexpr int kPullOutAfterMs = 500;
  // Reads blocked at this moment, waiting for an answer or a removal.
  int WaitingReads() const;
  void SetHotplugListener(std::function<void(unsigned event, const std::string& path)> listener);

  // What writer `index` holds and has seen (thread-safe snapshots). The
  // history (reports, numbers, run count) survives plugging out and in.
  std::vector<uint8_t> StoredImage(int index = 0) const;  // image bytes received so far
  uint16_t StoredChecksum(int index = 0) const;           // ComputeChecksum of StoredImage
  std::vector<std::array<uint8_t, 65>> ReceivedReports(int index = 0) const;  // the newest OUT reports
  std::vector<uint32_t> PacketNumbers(int index = 0) const;  // their packet numbers, in order
  int RunApromCount(int index = 0) const;                    // CMD_RUN_APROM packets received
  // Reports the boot loader refused (wrong packet number, sync parameter,
  // continuation without header, legacy setup parameter), oldest first.
  std::vector<std::string> Violations(int index = 0) const;

  // Empty when tracing works or was not asked for; otherwise why the trace
  // file could not be opened.
  std::string TraceError() const;

  static std::string WriterPath(int index);  // "/dev/hidraw-sim1", "/dev/hidraw-sim2", ...
  static std::string UnrelatedPath();        // "/dev/hidraw-sim0"

 private:
  void NotifyLoop();
  // Carries out the timed plug-ins and pull-outs of a production line.
  void TimelineLoop();

  std::shared_ptr<sim_detail::State> m_state;
  std::thread m_notifier;
  std::thread m_timeline;
};

}  // namespace quorlex
