// The writer core: the state and procedures behind the main window's
// "Connect" and "Transform" buttons. It finds and opens the writer's boot
// loader, numbers and checks ISP packets, runs the connection handshake,
// follows the writer's arrival and removal, runs every exchange on one
// worker thread, keeps the chosen firmware image and downloads it.
//
// Threads. Handlers named On... run on the caller's (UI) thread; every
// exchange with the writer runs on the worker thread. The device handle, the
// two report buffers and the packet counter belong to the worker alone: a
// disconnect asked for on the UI thread changes the window at once and hands
// the device side (the farewell packet, closing the handle) to the worker,
// which aborts an exchange in progress at its next wait slice. The UI thread
// never waits for the worker.
//
// Connection. The connection is one state (ConnState) changed in one place,
// Transition(): a click, an arrival, a removal, the end of a handshake and
// the device side of a disconnect are each a transition of it. m_bConnected,
// IsConnecting() and IsDeviceOpen() are read-outs of it. The window's look
// follows the state: a side that changes the window while the other side
// changes the state looks again once its calls are done (SettleLook), so
// the window never shows "Connected" for a state without a device.
//
// Lifetime. Create the core with std::make_shared; the worker thread co-owns
// it, so OnDestroy can let the worker go (detached) without it touching a
// freed object. After OnDestroy the worker sends nothing more and calls the
// window no more.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "quorlex/clock.h"
#include "quorlex/hid_backend.h"
#include "quorlex/image_file.h"
#include "quorlex/isp.h"
#include "quorlex/outcome.h"
#include "quorlex/packet.h"
#include "quorlex/resources.h"
#include "quorlex/trace.h"
#include "quorlex/window_port.h"

namespace quorlex {

// ---------------------------------------------------------------------------
// Process-wide state of the link and the image store.

// Packet-number counter: starts at 1, reset to 1 when a command starts and
// on disconnect; advanced by every packet filled and every answer taken.
extern std::atomic<int> g_nPacketNo;
// Outcome of the last exchange: TRANSFER_OK, _SHORT_REPLY, _BAD_CHECKSUM,
// _TIMEOUT.
extern std::atomic<int> g_nTransferStatus;

constexpr uint32_t IMAGE_BUFFER_SIZE = 0x1FC000;
// The image buffer and its valid length (0: no image loaded). Written by the
// series selection and read by the download, always under ImageLock(); the
// download copies the image at its start, so a new selection never changes
// the bytes of a running download.
extern uint8_t g_byImage[IMAGE_BUFFER_SIZE];
extern std::atomic<uint32_t> g_nImageLength;
std::mutex& ImageLock();

struct SeriesEntry {
  const char* name;  // combo box text
  int resourceId;
};
// The five combo entries in their order, with their resource ids.
const std::array<SeriesEntry, 5>& SeriesTable();

// ---------------------------------------------------------------------------

// Disconnected: no device open or about to be. Connecting: a connect was
// handed to the worker and has not ended. Connected: the handshake
// succeeded and the device is open. Releasing: the window shows the
// disconnected look and the worker has yet to close the device.
enum class ConnState { Disconnected, Connecting, Connected, Releasing };
const char* ConnStateName(ConnState state);

class CWriterCore : public std::enable_shared_from_this<CWriterCore> {
 public:
  struct Options {
    std::shared_ptr<IHidBackend> backend;
    std::shared_ptr<IWindowPort> window;
    IClock* clock = nullptr;                        // default: the system clock
    const IResourceTable* resources = nullptr;      // default: the embedded images
    // Worker's idle poll. The link's waits use the clock above.
    int pollIntervalMs = 10;
    // How long a series selection waits for another process's lock on the
    // application-data folder before it gives up.
    int imageLockTimeoutMs = 5000;
  };

  explicit CWriterCore(Options options);
  ~CWriterCore();
  CWriterCore(const CWriterCore&) = delete;
  CWriterCore& operator=(const CWriterCore&) = delete;

  // Starts the worker thread (the window's initialisation does this).
  void StartWorker();

  // --- UI-thread handlers -------------------------------------------------
  void OnBnClickedConnect();
  // Outcome::Running when the download was handed to the worker; otherwise
  // why it was refused (NoSeries, NotConnected, Busy).
  Outcome OnBnClickedTransform();
  void OnCbnSelchangeSeries();
  // event: DBT_DEVICEARRIVAL or DBT_DEVICEREMOVECOMPLETE; deviceType 5 for
  // a device interface; path: the interface's path. Always returns 1.
  int OnDeviceChange(unsigned event, unsigned deviceType, const std::string& path);
  // Ends the worker at once: it stops at its next poll, between packets or
  // in its current wait slice, and is not waited for.
  void OnDestroy();
  // Hands a command to the worker; 1 when handed over, 0 when refused.
  int StartCommand(int command);
  // Leaves the boot loader if connected, closes the device and returns the
  // window to the disconnected look.
  void Disconnect();

  // --- Link and protocol (worker thread; public for tests) ----------------
  int FindWriterDevice();
  int SendPacket();
  int ReceiveReply();
  int SendSimpleCommand(int command);
  int ConnectHandshake();
  int DownloadImage();
  int QueryChecksum(uint32_t length, uint16_t* checksum);
  int ExtractFirmwareResource(const IResourceTable& module, int resourceId, const std::string& path);
  // Why the last series selection loaded no image, in one line; empty
  // after one that loaded its image.
  std::string ImageError() const;
  // Clears the output report, writes the command code and the packet
  // number, advances the counter; returns the number written.
  int FillPacket(int command);

  // --- State (read by front ends and tests) -------------------------------
  std::atomic<int> m_bConnected{0};
  std::atomic<int> m_bBusy{0};
  std::atomic<int> m_nCurrentCommand{0};
  std::atomic<uint8_t> m_byFwVersion{0};
  std::atomic<uint32_t> m_dwDeviceId{0};
  std::atomic<uint32_t> m_dwConfig0{0};
  std::atomic<uint32_t> m_dwConfig1{0};
  uint8_t m_byOutReport[REPORT_SIZE] = {};
  uint8_t m_byInReport[REPORT_SIZE] = {};
  uint16_t m_wLastChecksum = 0;

  std::string DevicePath() const;
  void SetDevicePathForTest(const std::string& path);
  bool IsDeviceOpen() const { return m_bDeviceOpen.load(); }
  bool IsConnecting() const { return State() == ConnState::Connecting; }
  ConnState State() const;
  int CommandCount() const;
  int QueuedCommand(int position) const;
  // errno of the last failed open of a writer during a search (EACCES when
  // a writer is present but may not be opened), 0 otherwise.
  int LastOpenError() const { return m_nLastOpenError.load(); }
  // The path of the writer whose open failed with LastOpenError().
  std::string LastOpenFailurePath() const;
  // The worker's last progress position.
  int LastProgress() const { return m_nLastProgress.load(); }
  // The checksums of the last download, the image's own and the one the
  // writer reported; -1 while not known (no download yet, or it ended
  // before the writer reported one).
  int LastImageChecksum() const { return m_nLastImageChecksum.load(); }
  int LastDeviceChecksum() const { return m_nLastDeviceChecksum.load(); }

  // Front ends that wait (the command line, tests) use these: the number of
  // commands ended so far, the result of the last one (1 success, 0
  // failure), and a wait for the next end.
  uint64_t CommandsEnded() const;
  int LastCommandResult() const;
  // How the last command ended and the text of its last box.
  CommandEnd LastCommandEnd() const;
  bool WaitForCommandsEnded(uint64_t count, int timeoutMs);

 private:
  struct PendingRelease;

  // The one place the connection state changes: when the state is one of
  // `from` (and, for a worker-side end of a connect, the connect is still
  // the one handed over as `connectSerial`), it becomes `to`, the
  // read-outs follow and the state's serial rises. Returns the new serial,
  // or 0 when the transition does not apply.
  // `alongside`, when given, runs under the state's lock with the old
  // state just before the change (for what must change with it, such as a
  // hand-over); returning false refuses the transition.
  uint64_t Transition(std::initializer_list<ConnState> from, ConnState to, uint64_t connectSerial = 0,
                      const std::function<bool(ConnState)>& alongside = {});
  uint64_t StateSerial() const;
  // After a side's window calls for the state of serial `serial`: if the
  // state changed meanwhile, the window is given the look of the current
  // state (again, until it holds still).
  void SettleLook(uint64_t serial);
  void ApplyLook(ConnState state);
  void DisconnectedLook();
  void ConnectedLook();
  // The common end of taking the connection down for the state of serial
  // `serial`: frees the hand-over, shows the disconnected look, empties the
  // command queue and settles the look.
  void EndDisconnect(uint64_t serial);

  void WorkerThreadProc();
  void RunConnectCommand(uint64_t serial);
  // True (and forgotten) when the writer arrived while the connect of
  // `serial` was still under way: its search may look again.
  bool TakeArrival(uint64_t serial);
  // After a connect that failed: if the writer arrived meanwhile, a new
  // connect is handed over as its arrival would have done.
  void ConnectAgainIfArrived();
  // The command of `serial` still owns the window's progress bar: no newer
  // hand-over, and the connection it ran on is still there.
  bool OwnsProgress(uint64_t serial) const;
  void EndCommand(uint64_t serial, int result);
  void QueueStep(uint64_t serial);
  void ClearBusyIfCurrent(uint64_t serial);
  // The code, then the flag; the worker sets g_nPacketNo to 1 when it takes
  // the command, so the counter is only ever touched by the worker.
  void HandOver(int command);

  // Device side of a disconnect, on the worker.
  void ProcessPendingRelease();
  void ReleaseDevice(bool sayGoodbye);
  bool OnWorkerThread() const;
  bool Aborted() const;

  // The output report and the reply, by their named fields.
  PacketView Out() { return PacketView(m_byOutReport); }
  ConstAnswerView In() const { return ConstAnswerView(m_byInReport); }
  int Exchange();
  void PulseTick(int* counter);
  void SetProgress(int position);
  int GetProgress();
  void HideTransformControls(bool hide);
  // The window, or a port that does nothing once the worker was told to stop.
  IWindowPort& Window();
  int ShowBox(const std::string& text, const std::string& caption, unsigned type);
  // The outcome of a failed exchange: a cut one, a time-out, or another.
  Outcome ExchangeFailure() const;
  // Counts a command as ended with `result` and `outcome`.
  void RecordEnd(int result, Outcome outcome);

  Options m_options;
  IClock& m_clock;
  std::unique_ptr<IHidDevice> m_hDevice;  // worker thread only
  std::atomic<bool> m_bDeviceOpen{false};
  std::atomic<bool> m_bStop{false};
  // Number of the last packet written to the open device, 0 when none was.
  // The boot loader expects that number + 2 next, whatever the counter was
  // reset to since (a command that ended before its first packet), so the
  // farewell packet takes it.
  uint32_t m_nLastWritten = 0;  // worker thread only
  // The outcome DownloadImage came to, and the last box of the worker's
  // command (worker thread only).
  Outcome m_downloadOutcome = Outcome::None;
  std::string m_commandBox;
  uint64_t m_nRunning = 0;        // hand-over serial of the worker's command
  // What the worker talks to once it was told to stop. A member, so that it
  // lives as long as the worker holds the core, whatever the process's
  // exit-time destructors do meanwhile.
  std::unique_ptr<IWindowPort> m_silentWindow;

  mutable std::mutex m_stateLock;
  ConnState m_state = ConnState::Disconnected;
  uint64_t m_nStateSerial = 1;
  uint64_t m_nConnectSerial = 0;  // hand-over serial of the connect in progress
  bool m_bArrivalDuringConnect = false;  // the writer arrived while connecting
  std::atomic<int> m_nLastOpenError{0};
  std::atomic<int> m_nLastProgress{0};
  std::atomic<int> m_nLastImageChecksum{-1};
  std::atomic<int> m_nLastDeviceChecksum{-1};

  // Hand-over serial: raised with every command handed to the worker, so
  // that the end of an older command never clears the flag of a newer one.
  std::atomic<uint64_t> m_nHandOver{0};

  // Disconnect requests from the UI thread, served by the worker.
  std::atomic<uint64_t> m_nReleaseRequested{0};
  std::atomic<uint64_t> m_nReleaseDone{0};
  bool m_bReleaseSaysGoodbye = false;  // under m_stateLock

  mutable std::mutex m_pathLock;
  std::string m_strDevicePath;
  std::string m_strLastOpenFailurePath;  // under m_pathLock
  std::string m_strImageError;           // under m_pathLock
  void SetImageError(const std::string& reason);

  mutable std::mutex m_queueLock;
  int m_nCmdCount = 0;
  int m_nCmdQueue[11] = {};  // positions 1 to 10

  mutable std::mutex m_endLock;
  std::condition_variable m_endSignal;
  uint64_t m_nCommandsEnded = 0;
  int m_nLastResult = 0;
  CommandEnd m_lastEnd;

  std::thread::id m_workerId;
  bool m_bWorkerStarted = false;
};

}  // namespace quorlex
