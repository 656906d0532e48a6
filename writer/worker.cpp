// The command hand-over and the worker thread that runs every exchange with
// the writer. The UI thread stores the command and raises the busy flag
// (release); the worker polls the flag every 10 ms (acquire), runs the
// command, and ends it with the success or the failure end and the queue
// step.
#include <cerrno>

#include "quorlex/messages.h"
#include "quorlex/open_failure_text.h"
#include "quorlex/writer_core.h"

namespace quorlex {

std::atomic<int> g_nPacketNo{1};
std::atomic<int> g_nTransferStatus{TRANSFER_OK};

namespace {

// What the worker talks to once it was told to stop: nothing.
class NullWindowPort final : public IWindowPort {
 public:
  long SendProgressMessage(unsigned, long) override { return 0; }
  void SetControlText(int, const std::string&) override {}
  void EnableControl(int, bool) override {}
  void ShowControl(int, bool) override {}
  void InvalidateWindow() override {}
  int MessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
  void Beep(unsigned) override {}
  void RefreshCursor() override {}
  int GetSeriesSelection() override { return CB_ERR; }
};

}  // namespace

CWriterCore::CWriterCore(Options options)
    : m_options(std::move(options)),
      m_clock(m_options.clock ? *m_options.clock : SystemClock()),
      m_silentWindow(std::make_unique<NullWindowPort>()) {
  if (!m_options.resources) m_options.resources = &EmbeddedResources();
}

CWriterCore::~CWriterCore() = default;

IWindowPort& CWriterCore::Window() {
  if (m_bStop.load()) return *m_silentWindow;
  return *m_options.window;
}

int CWriterCore::ShowBox(const std::string& text, const std::string& caption, unsigned type) {
  // The worker's boxes belong to its command's end.
  if (OnWorkerThread() || !m_bWorkerStarted) m_commandBox = text;
  return Window().MessageBox(text, caption, type);
}

Outcome CWriterCore::ExchangeFailure() const {
  if (Aborted()) return Outcome::Cancelled;
  return g_nTransferStatus.load() == TRANSFER_TIMEOUT ? Outcome::TimedOut : Outcome::TransferFailed;
}

void CWriterCore::RecordEnd(int result, Outcome outcome) {
  std::lock_guard<std::mutex> lock(m_endLock);
  ++m_nCommandsEnded;
  m_nLastResult = result;
  m_lastEnd = CommandEnd{outcome, m_commandBox};
}

void CWriterCore::SetProgress(int position) { Window().SendProgressMessage(PBM_SETPOS, position); }

int CWriterCore::GetProgress() { return int(Window().SendProgressMessage(PBM_GETPOS, 0)); }

void CWriterCore::HideTransformControls(bool hide) {
  for (int id : {IDC_PROGRESS, IDC_COMBO_SERIES, IDC_STATIC_SERIES, IDC_BTN_TRANSFORM, IDCANCEL})
    Window().ShowControl(id, !hide);
}

bool CWriterCore::OnWorkerThread() const {
  return m_bWorkerStarted && std::this_thread::get_id() == m_workerId;
}

void CWriterCore::StartWorker() {
  if (m_bWorkerStarted) return;
  {
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_nCmdCount = 0;
  }
  // The thread co-owns the core, so that letting it go at the end never
  // leaves it with a freed object.
  std::shared_ptr<CWriterCore> self = shared_from_this();
  std::thread worker([self]() { self->WorkerThreadProc(); });
  m_workerId = worker.get_id();
  m_bWorkerStarted = true;
  worker.detach();
}

void CWriterCore::OnDestroy() {
  // The worker may be waiting for the window (a box, a progress message):
  // it is told to stop and let go, never joined, never killed. It honours
  // the request at its poll, between packets and in every wait slice, and
  // from now on neither sends to the writer nor calls the window.
  m_bStop.store(true);
}

void CWriterCore::HandOver(int command) {
  m_nCurrentCommand.store(command);
  m_nHandOver.fetch_add(1);
  m_bBusy.store(1, std::memory_order_release);
}

void CWriterCore::ClearBusyIfCurrent(uint64_t serial) {
  if (m_nHandOver.load() == serial) m_bBusy.store(0, std::memory_order_release);
}

int CWriterCore::StartCommand(int command) {
  if (command == CMD_GET_FWVER) {
    // The connect command: only from a state without a connection.
    const ConnState state = State();
    if (state != ConnState::Disconnected && state != ConnState::Releasing) return 0;
    if (m_bBusy.load(std::memory_order_acquire) == 1) return 0;
    OnBnClickedConnect();
    return 1;
  }
  if (!(State() == ConnState::Connected && m_bDeviceOpen.load())) return 0;
  if (m_bBusy.load(std::memory_order_acquire) == 1) return 0;
  HandOver(command);
  SetProgress(0);
  return 1;
}

Outcome CWriterCore::OnBnClickedTransform() {
  if (Window().GetSeriesSelection() == CB_ERR) {
    ShowBox("Please choose [IC Serial]!", "", MB_OK);
    return Outcome::NoSeries;
  }
  int command;
  {
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_nCmdCount = 1;
    m_nCmdQueue[1] = CMD_UPDATE_APROM;
    command = m_nCmdQueue[m_nCmdCount];
  }
  if (StartCommand(command)) return Outcome::Running;
  return State() == ConnState::Connected && m_bDeviceOpen.load() ? Outcome::Busy : Outcome::NotConnected;
}

void CWriterCore::WorkerThreadProc() {
  while (!m_bStop.load()) {
    ProcessPendingRelease();
    if (m_bBusy.load(std::memory_order_acquire) != 1) {
      std::this_thread::sleep_for(std::chrono::milliseconds(m_options.pollIntervalMs));
      continue;
    }
    const uint64_t serial = m_nHandOver.load();
    const int command = m_nCurrentCommand.load();
    // Every command starts its numbering afresh.
    m_nRunning = serial;
    m_commandBox.clear();
    g_nPacketNo.store(1);
    if (command == CMD_GET_FWVER) {
      RunConnectCommand(serial);
      continue;
    }
    m_downloadOutcome = Outcome::TransferFailed;
    int result = command == CMD_UPDATE_APROM ? DownloadImage() : 0;
    if (m_bStop.load()) break;
    EndCommand(serial, result);
  }
}

void CWriterCore::RunConnectCommand(uint64_t serial) {
  int result = 0;
  Outcome outcome;
  bool found = FindWriterDevice();
  // A writer that arrived while the search looked is looked for again.
  while (!found && TakeArrival(serial)) found = FindWriterDevice();
  if (found) {
    result = ConnectHandshake();
    if (result == 1) {
      outcome = Outcome::Success;
    } else {
      outcome = ExchangeFailure();
      if (outcome == Outcome::TransferFailed) outcome = Outcome::HandshakeFailed;
    }
    ClearBusyIfCurrent(serial);
    Window().RefreshCursor();
  } else {
    outcome = LastOpenError() == EACCES ? Outcome::NoPermission : Outcome::NoWriter;
    ClearBusyIfCurrent(serial);
    // Unless the connect was given up meanwhile (a removal, a click), the
    // search failing ends it.
    const uint64_t state = Transition({ConnState::Connecting}, ConnState::Disconnected, serial);
    if (state != 0) {
      Window().EnableControl(IDC_BTN_CONNECT, true);
      ShowBox(NoWriterBoxText(LastOpenError(), LastOpenFailurePath()), "Error", MB_OK);
      Window().RefreshCursor();
      SettleLook(state);
    } else {
      outcome = Outcome::Cancelled;
    }
  }
  RecordEnd(result, outcome);
  m_endSignal.notify_all();
  if (result != 1) ConnectAgainIfArrived();
}

bool CWriterCore::TakeArrival(uint64_t serial) {
  std::lock_guard<std::mutex> lock(m_stateLock);
  if (m_bStop.load() || !m_bArrivalDuringConnect) return false;
  if (m_state != ConnState::Connecting || m_nConnectSerial != serial) return false;
  m_bArrivalDuringConnect = false;
  return true;
}

void CWriterCore::ConnectAgainIfArrived() {
  const uint64_t serial = Transition({ConnState::Disconnected}, ConnState::Connecting, 0, [this](ConnState) {
    if (m_bStop.load() || !m_bArrivalDuringConnect) return false;
    m_bArrivalDuringConnect = false;
    HandOver(CMD_GET_FWVER);
    m_nConnectSerial = m_nHandOver.load();
    return true;
  });
  if (serial == 0) return;
  ApplyLook(ConnState::Connecting);
  SettleLook(serial);
}

bool CWriterCore::OwnsProgress(uint64_t serial) const {
  return m_nHandOver.load() == serial && State() == ConnState::Connected && !Aborted();
}

void CWriterCore::EndCommand(uint64_t serial, int result) {
  if (result == 1) {
    // Unless the connection changed meanwhile (a removal and a return while
    // "Download success!" was open): a fresh connection's bar stays at 0.
    if (OwnsProgress(serial)) {
      SetProgress(100);
      if (!OwnsProgress(serial)) SetProgress(0);
    }
  } else {
    Window().Beep(MB_ICONHAND);
    TraceMessage(FormatText("Send fail:progress=%d%%", m_nLastProgress.load()));
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_nCmdCount = 1;  // so that the queue step empties the queue
  }
  RecordEnd(result, result == 1 ? Outcome::Success : m_downloadOutcome);
  QueueStep(serial);
  m_endSignal.notify_all();
}

void CWriterCore::QueueStep(uint64_t serial) {
  int next = 0;
  {
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (m_nCmdCount > 0) --m_nCmdCount;
    ClearBusyIfCurrent(serial);
    if (m_nCmdCount > 0) next = m_nCmdQueue[m_nCmdCount];
  }
  if (next == 0) {
    Window().RefreshCursor();
    return;
  }
  if (next == CMD_GET_FWVER || (m_bConnected.load() && m_bDeviceOpen.load())) {
    if (m_nHandOver.load() != serial) return;  // the UI handed over something newer
    HandOver(next);
    SetProgress(0);
  }
  // Otherwise the entry stays queued and the worker idles.
}

int CWriterCore::CommandCount() const {
  std::lock_guard<std::mutex> lock(m_queueLock);
  return m_nCmdCount;
}

int CWriterCore::QueuedCommand(int position) const {
  std::lock_guard<std::mutex> lock(m_queueLock);
  return position >= 1 && position <= 10 ? m_nCmdQueue[position] : 0;
}

uint64_t CWriterCore::CommandsEnded() const {
  std::lock_guard<std::mutex> lock(m_endLock);
  return m_nCommandsEnded;
}

int CWriterCore::LastCommandResult() const {
  std::lock_guard<std::mutex> lock(m_endLock);
  return m_nLastResult;
}

CommandEnd CWriterCore::LastCommandEnd() const {
  std::lock_guard<std::mutex> lock(m_endLock);
  return m_lastEnd;
}

bool CWriterCore::WaitForCommandsEnded(uint64_t count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(m_endLock);
  return m_endSignal.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_nCommandsEnded >= count; });
}

}  // namespace quorlex
