// The command hand-over and the worker thread that runs every exchange with
// the writer. The UI thread stores the command and raises the busy flag
// (release); the worker polls the flag every 10 ms (acquire), runs the
// command, and ends it with the success or the failure end and the queue
// step.
#include "worker.h"

#include <cerrno>

#include "quorlex/download_plan.h"
#include "quorlex/messages.h"
#include "quorlex/image_file.h"
#include "quorlex/open_failure_text.h"
#include "quorlex/trace.h"

namespace quorlex {

Worker::Worker(WriterOptions options)
    : m_options(std::move(options)),
      m_clock(m_options.clock ? *m_options.clock : SystemClock()),
      m_window(m_options.window),
      m_link(m_options.backend, m_clock, *this),
      m_connection(m_window),
      m_transform(m_link, *this),
      m_images(m_options.resources ? *m_options.resources : EmbeddedResources(), m_options.imageLockTimeoutMs,
               *this) {
  m_transform.AllowStandIns(m_options.allowStandInImages ||
                            (m_options.backend && !m_options.backend->ReachesRealWriters()));
}

int Worker::ShowBox(const std::string& text, const std::string& caption, unsigned type) {
  return ShowSaidBox(SaidAsIs(text), caption, type);
}

int Worker::ShowSaidBox(const SaidText& text, const std::string& caption, unsigned type) {
  // The worker's boxes belong to its command's end.
  if (OnWorkerThread() || !m_bWorkerStarted) {
    m_commandBox = text.shown;
    m_commandBoxEnglish = text.english;
  }
  return m_window.Port().MessageBox(text.shown, caption, type);
}

void Worker::RecordEnd(int result, Outcome outcome) {
  std::lock_guard<std::mutex> lock(m_endLock);
  ++m_nCommandsEnded;
  m_nLastResult = result;
  m_lastEnd = CommandEnd{outcome, m_commandBox, m_commandBoxEnglish};
}

bool Worker::OnWorkerThread() const {
  return m_bWorkerStarted && std::this_thread::get_id() == m_workerId;
}

void Worker::Start() {
  if (m_bWorkerStarted) return;
  {
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_nCmdCount = 0;
  }
  std::shared_ptr<Worker> self = shared_from_this();
  std::thread worker([self]() { self->ThreadProc(); });
  m_workerId = worker.get_id();
  m_bWorkerStarted = true;
  worker.detach();
}

void Worker::Stop() {
  // The worker may be waiting for the window (a box, a progress message):
  // it is told to stop and let go, never joined, never killed. It honours
  // the request at its poll, between packets and in every wait slice.
  m_window.Stop();
}

uint64_t Worker::HandOver(int command) {
  m_link.m_nCurrentCommand.store(command);
  const uint64_t serial = m_nHandOver.fetch_add(1) + 1;
  m_bBusy.store(1, std::memory_order_release);
  return serial;
}

void Worker::ClearBusyIfCurrent(uint64_t serial) {
  if (m_nHandOver.load() == serial) m_bBusy.store(0, std::memory_order_release);
}

int Worker::StartCommand(int command) {
  if (command == CMD_GET_FWVER) {
    // The connect command: only from a state without a connection.
    const ConnState state = m_connection.State();
    if (state != ConnState::Disconnected && state != ConnState::Releasing) return 0;
    if (m_bBusy.load(std::memory_order_acquire) == 1) return 0;
    OnBnClickedConnect();
    return 1;
  }
  if (!(m_connection.State() == ConnState::Connected && m_link.IsDeviceOpen())) return 0;
  if (m_bBusy.load(std::memory_order_acquire) == 1) return 0;
  HandOver(command);
  SetProgress(DownloadPlan::HandedOver());
  return 1;
}

Outcome Worker::OnBnClickedTransform() {
  if (m_window.Port().GetSeriesSelection() == CB_ERR) {
    ShowSaidBox(Say(QLX_TEXT("Boxes", "Please choose [IC Serial]!")), "", MB_OK);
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
  return m_connection.State() == ConnState::Connected && m_link.IsDeviceOpen() ? Outcome::Busy
                                                                               : Outcome::NotConnected;
}

void Worker::OnCbnSelchangeSeries() {
  const std::string folder = AppDataFolder();
  const int selection = m_window.Port().GetSeriesSelection();
  if (selection == CB_ERR) return;
  m_images.Select(folder, selection);
}

void Worker::ThreadProc() {
  while (!Stopped()) {
    ProcessPendingRelease();
    if (m_bBusy.load(std::memory_order_acquire) != 1) {
      std::this_thread::sleep_for(std::chrono::milliseconds(m_options.pollIntervalMs));
      continue;
    }
    const uint64_t serial = m_nHandOver.load();
    const int command = m_link.m_nCurrentCommand.load();
    // Every command starts its numbering afresh.
    m_nRunning = serial;
    m_commandBox.clear();
    m_commandBoxEnglish.clear();
    g_nPacketNo.store(1);
    if (command == CMD_GET_FWVER) {
      RunConnectCommand(serial);
      continue;
    }
    m_transform.ResetOutcome();
    int result = command == CMD_UPDATE_APROM ? DownloadImage() : 0;
    if (Stopped()) break;
    EndCommand(serial, result);
  }
}

void Worker::RunConnectCommand(uint64_t serial) {
  int result = 0;
  Outcome outcome;
  bool found = FindWriterDevice();
  // A writer that arrived while the search looked is looked for again.
  while (!found && m_connection.TakeArrival(serial)) found = FindWriterDevice();
  if (found) {
    result = ConnectHandshake();
    if (result == 1) {
      outcome = Outcome::Success;
    } else {
      outcome = m_link.ExchangeFailure();
      if (outcome == Outcome::TransferFailed) outcome = Outcome::HandshakeFailed;
    }
    ClearBusyIfCurrent(serial);
    m_window.Port().RefreshCursor();
  } else {
    outcome = m_link.LastOpenError() == EACCES ? Outcome::NoPermission : Outcome::NoWriter;
    ClearBusyIfCurrent(serial);
    // Unless the connect was given up meanwhile (a removal, a click), the
    // search failing ends it.
    const uint64_t state = m_connection.Transition({ConnState::Connecting}, ConnState::Disconnected, serial);
    if (state != 0) {
      m_window.Port().EnableControl(IDC_BTN_CONNECT, true);
      ShowSaidBox(NoWriterBox(m_link.LastOpenError(), m_link.LastOpenFailurePath()), i18n::Tr("Boxes", "Error"), MB_OK);
      m_window.Port().RefreshCursor();
      m_connection.SettleLook(state);
    } else {
      outcome = Outcome::Cancelled;
    }
  }
  RecordEnd(result, outcome);
  m_endSignal.notify_all();
  if (result != 1) ConnectAgainIfArrived();
}

void Worker::ConnectAgainIfArrived() {
  const uint64_t serial = m_connection.BeginConnect(
      {ConnState::Disconnected}, [this] { return HandOver(CMD_GET_FWVER); }, true);
  if (serial == 0) return;
  m_connection.ApplyLook(ConnState::Connecting);
  m_connection.SettleLook(serial);
}

bool Worker::OwnsProgress(uint64_t serial) const {
  return m_nHandOver.load() == serial && m_connection.State() == ConnState::Connected && !Aborted();
}

void Worker::EndCommand(uint64_t serial, int result) {
  if (result == 1) {
    // Unless the connection changed meanwhile (a removal and a return while
    // "Download success!" was open): a fresh connection's bar stays at 0.
    if (OwnsProgress(serial)) {
      SetProgress(DownloadPlan::Succeeded());
      if (!OwnsProgress(serial)) SetProgress(DownloadPlan::HandedOver());
    }
  } else {
    m_window.Port().Beep(MB_ICONHAND);
    TraceMessage(FormatText("Send fail:progress=%d%%", m_transform.LastProgress()));
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_nCmdCount = 1;  // so that the queue step empties the queue
  }
  RecordEnd(result, result == 1 ? Outcome::Success : m_transform.LastOutcome());
  QueueStep(serial);
  m_endSignal.notify_all();
}

void Worker::QueueStep(uint64_t serial) {
  int next = 0;
  {
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (m_nCmdCount > 0) --m_nCmdCount;
    ClearBusyIfCurrent(serial);
    if (m_nCmdCount > 0) next = m_nCmdQueue[m_nCmdCount];
  }
  if (next == 0) {
    m_window.Port().RefreshCursor();
    return;
  }
  if (next == CMD_GET_FWVER || (m_connection.m_bConnected.load() && m_link.IsDeviceOpen())) {
    if (m_nHandOver.load() != serial) return;  // the UI handed over something newer
    HandOver(next);
    SetProgress(DownloadPlan::HandedOver());
  }
  // Otherwise the entry stays queued and the worker idles.
}

int Worker::CommandCount() const {
  std::lock_guard<std::mutex> lock(m_queueLock);
  return m_nCmdCount;
}

int Worker::QueuedCommand(int position) const {
  std::lock_guard<std::mutex> lock(m_queueLock);
  return position >= 1 && position <= 10 ? m_nCmdQueue[position] : 0;
}

uint64_t Worker::CommandsEnded() const {
  std::lock_guard<std::mutex> lock(m_endLock);
  return m_nCommandsEnded;
}

int Worker::LastCommandResult() const {
  std::lock_guard<std::mutex> lock(m_endLock);
  return m_nLastResult;
}

CommandEnd Worker::LastCommandEnd() const {
  std::lock_guard<std::mutex> lock(m_endLock);
  return m_lastEnd;
}

bool Worker::WaitForCommandsEnded(uint64_t count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(m_endLock);
  return m_endSignal.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_nCommandsEnded >= count; });
}

}  // namespace quorlex
