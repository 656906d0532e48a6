// Connection management: the Connect/Disconnect button, the handshake that
// confirms the boot loader, and the writer's arrival and removal.
//
// The connection is one state, changed only by Transition(). The UI thread
// changes it for a click, an arrival and a removal; the worker for the end
// of a handshake and when it has closed the device after a disconnect.
// Each side then gives the window the look of that state, and looks again
// if the other side changed the state while it was at it.
#include <strings.h>

#include "quorlex/messages.h"
#include "quorlex/writer_core.h"

namespace quorlex {

namespace {
const std::initializer_list<ConnState> kAnyState = {ConnState::Disconnected, ConnState::Connecting,
                                                    ConnState::Connected, ConnState::Releasing};
}  // namespace

const char* ConnStateName(ConnState state) {
  switch (state) {
    case ConnState::Disconnected: return "disconnected";
    case ConnState::Connecting: return "connecting";
    case ConnState::Connected: return "connected";
    case ConnState::Releasing: return "releasing";
  }
  return "?";
}

ConnState CWriterCore::State() const {
  std::lock_guard<std::mutex> lock(m_stateLock);
  return m_state;
}

uint64_t CWriterCore::StateSerial() const {
  std::lock_guard<std::mutex> lock(m_stateLock);
  return m_nStateSerial;
}

uint64_t CWriterCore::Transition(std::initializer_list<ConnState> from, ConnState to, uint64_t connectSerial,
                                 const std::function<bool(ConnState)>& alongside) {
  std::lock_guard<std::mutex> lock(m_stateLock);
  bool allowed = false;
  for (ConnState s : from) allowed = allowed || s == m_state;
  if (!allowed) return 0;
  // A connect's end applies only to the connect still under way.
  if (connectSerial != 0 && m_state == ConnState::Connecting && m_nConnectSerial != connectSerial) return 0;
  if (alongside && !alongside(m_state)) return 0;
  m_state = to;
  m_bConnected.store(to == ConnState::Connected ? 1 : 0);
  return ++m_nStateSerial;
}

void CWriterCore::DisconnectedLook() {
  // The window is asked for at every call: a close in between silences the
  // rest.
  Window().EnableControl(IDC_BTN_TRANSFORM, false);
  Window().EnableControl(IDC_PROGRESS, false);
  Window().SetControlText(IDC_BTN_CONNECT, "Connect");
  Window().EnableControl(IDC_BTN_CONNECT, true);
  SetProgress(0);
  HideTransformControls(true);
  Window().InvalidateWindow();
  Window().SetControlText(IDC_STATIC_STATUS, "Disconnected");
}

void CWriterCore::ConnectedLook() {
  Window().SetControlText(IDC_BTN_CONNECT, "Disconnect");
  Window().EnableControl(IDC_BTN_CONNECT, true);
  Window().EnableControl(IDC_BTN_TRANSFORM, true);
  Window().EnableControl(IDC_PROGRESS, true);
  Window().SetControlText(IDC_STATIC_STATUS, "Connected");
  HideTransformControls(false);
  Window().InvalidateWindow();
}

void CWriterCore::ApplyLook(ConnState state) {
  switch (state) {
    case ConnState::Connected: ConnectedLook(); break;
    case ConnState::Connecting:
      // Nothing of an older connected look may stay: a connecting window is
      // the disconnected one with its button disabled.
      DisconnectedLook();
      Window().EnableControl(IDC_BTN_CONNECT, false);
      break;
    case ConnState::Disconnected:
    case ConnState::Releasing: DisconnectedLook(); break;
  }
}

void CWriterCore::SettleLook(uint64_t serial) {
  // Each round trip to the window may let the other side change the state;
  // the last look given is that of a state that held still through it.
  for (int round = 0; round < 64 && !m_bStop.load(); ++round) {
    ConnState state;
    {
      std::lock_guard<std::mutex> lock(m_stateLock);
      if (m_nStateSerial == serial) return;
      serial = m_nStateSerial;
      state = m_state;
    }
    ApplyLook(state);
  }
}

void CWriterCore::OnBnClickedConnect() {
  m_bBusy.store(0, std::memory_order_release);
  const ConnState state = State();
  if (state == ConnState::Connected || state == ConnState::Connecting) {
    // "Disconnect", or a click that gets through while a connect runs: the
    // connection is given up.
    Disconnect();
    return;
  }
  const uint64_t serial =
      Transition({ConnState::Disconnected, ConnState::Releasing}, ConnState::Connecting, 0, [this](ConnState) {
        m_bArrivalDuringConnect = false;
        HandOver(CMD_GET_FWVER);
        m_nConnectSerial = m_nHandOver.load();
        return true;
      });
  if (serial == 0) return;
  Window().EnableControl(IDC_BTN_CONNECT, false);
  SetProgress(0);
  SettleLook(serial);
}

int CWriterCore::ConnectHandshake() {
  // Run by hand (tests) instead of by the worker's connect command: the
  // call itself is the hand-over.
  uint64_t connect = m_nRunning;
  if (!OnWorkerThread()) {
    Transition(kAnyState, ConnState::Connecting, 0, [this](ConnState) {
      m_nConnectSerial = 0;
      return true;
    });
    connect = 0;
  }

  auto fail = [this, connect]() {
    if (m_bStop.load()) return 0;
    const uint64_t serial = Transition({ConnState::Connecting}, ConnState::Disconnected, connect);
    // Otherwise a removal or a click has already taken the connection down
    // and asked for the device to be closed.
    if (serial == 0) return 0;
    Window().EnableControl(IDC_BTN_CONNECT, true);
    ReleaseDevice(false);
    EndDisconnect(serial);
    return 0;
  };

  // The first sync may meet a boot loader that is still settling: it is
  // repeated once, with the packet number going on from where it stopped.
  FillPacket(CMD_SYNC_PACKNO);
  Out().SetParam1(Out().Number());
  if (!Exchange()) {
    if (m_bStop.load()) return 0;
    if (Aborted()) return fail();
    FillPacket(CMD_SYNC_PACKNO);
    Out().SetParam1(Out().Number());
    if (!Exchange()) return fail();
  }

  FillPacket(CMD_SYNC_PACKNO);
  Out().SetParam1(Out().Number());
  if (!Exchange()) return fail();

  m_nCurrentCommand.store(CMD_GET_FWVER);
  FillPacket(CMD_GET_FWVER);
  if (!Exchange()) return fail();
  m_byFwVersion.store(In().Byte0());
  if (m_byFwVersion.load() == 0) return fail();

  m_nCurrentCommand.store(CMD_GET_DEVICEID);
  FillPacket(CMD_GET_DEVICEID);
  if (!Exchange()) return fail();
  m_dwDeviceId.store(In().Word(0));
  if (m_dwDeviceId.load() == 0) return fail();

  if (!SendSimpleCommand(CMD_READ_CONFIG)) return fail();
  m_dwConfig1.store(In().Word(1));
  m_dwConfig0.store(In().Word(0));
  TraceMessage(FormatText("Config0:%08X \r\nConfig1:%08X", unsigned(m_dwConfig0.load()),
                          unsigned(m_dwConfig1.load())));

  if (m_byFwVersion.load() < LEGACY_VERSION_LIMIT) {
    m_nCurrentCommand.store(CMD_LEGACY_SETUP);
    FillPacket(CMD_LEGACY_SETUP);
    Out().SetParam1(LEGACY_SETUP_PARAMETER);
    if (!Exchange()) return fail();
  }
  if (m_bStop.load()) return 0;
  if (Aborted()) return fail();

  // Connected first, then the window says so: a removal or a click handled
  // while the window is being changed meets a connection that holds a
  // device, and its disconnect sends the farewell packet.
  const uint64_t serial = Transition({ConnState::Connecting}, ConnState::Connected, connect);
  if (serial == 0) return 0;
  ConnectedLook();
  SettleLook(serial);
  return State() == ConnState::Connected ? 1 : 0;
}

void CWriterCore::Disconnect() {
  uint64_t serial;
  if (OnWorkerThread() || !m_bWorkerStarted) {
    bool wasConnected = false;
    serial = Transition(kAnyState, ConnState::Disconnected, 0, [&](ConnState old) {
      wasConnected = old == ConnState::Connected;
      m_bArrivalDuringConnect = false;
      return true;
    });
    ReleaseDevice(wasConnected);
  } else {
    // The worker owns the device: it says goodbye and closes the handle at
    // its next slice, aborting an exchange in progress. The window changes
    // at once.
    serial = Transition(kAnyState, ConnState::Releasing, 0, [this](ConnState old) {
      if (old == ConnState::Connected) m_bReleaseSaysGoodbye = true;
      m_bArrivalDuringConnect = false;
      m_nReleaseRequested.fetch_add(1);
      return true;
    });
  }
  EndDisconnect(serial);
}

void CWriterCore::EndDisconnect(uint64_t serial) {
  if (OnWorkerThread()) {
    ClearBusyIfCurrent(m_nRunning);
  } else {
    m_bBusy.store(0, std::memory_order_release);
  }
  DisconnectedLook();
  {
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_nCmdCount = 0;
  }
  SettleLook(serial);
}

void CWriterCore::ReleaseDevice(bool sayGoodbye) {
  if (m_hDevice) {
    if (sayGoodbye) {
      // Leave the boot loader for the application; no answer comes, and a
      // failed write (a writer already pulled out) is ignored. The number
      // is the one the boot loader expects after the last packet it got,
      // answered or not, even when a command since reset the counter
      // without sending anything.
      if (m_nLastWritten != 0) g_nPacketNo.store(int(m_nLastWritten + 2));
      FillPacket(CMD_RUN_APROM);
      m_wLastChecksum = Out().Checksum();
      m_hDevice->Write(m_byOutReport, REPORT_SIZE, WRITE_TIMEOUT_MS);
    }
    m_hDevice.reset();
    m_bDeviceOpen.store(false);
  }
  m_nLastWritten = 0;
  g_nPacketNo.store(1);
}

void CWriterCore::ProcessPendingRelease() {
  uint64_t requested;
  bool goodbye;
  {
    std::lock_guard<std::mutex> lock(m_stateLock);
    requested = m_nReleaseRequested.load();
    if (requested == m_nReleaseDone.load()) return;
    goodbye = m_bReleaseSaysGoodbye;
    m_bReleaseSaysGoodbye = false;
  }
  ReleaseDevice(goodbye);
  m_nReleaseDone.store(requested);
  // Unless a new connect was asked for meanwhile, the release is complete.
  Transition({ConnState::Releasing}, ConnState::Disconnected);
}

bool CWriterCore::Aborted() const {
  return m_bStop.load() || m_nReleaseRequested.load() != m_nReleaseDone.load();
}

int CWriterCore::OnDeviceChange(unsigned event, unsigned deviceType, const std::string& path) {
  if (deviceType != DBT_DEVTYP_DEVICEINTERFACE) return 1;
  if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) return 1;
  const std::string stored = DevicePath();
  if (stored.empty() || strcasecmp(stored.c_str(), path.c_str()) != 0) return 1;
  if (event == DBT_DEVICEARRIVAL) {
    // A returning writer is connected again by itself, unless a connect is
    // already under way or the writer is connected (restarting it would
    // pull the counter from under the running handshake).
    ConnState state;
    {
      // An arrival while a connect runs is remembered: should that connect
      // fail (its search may have looked before the writer was there), it
      // is tried again.
      std::lock_guard<std::mutex> lock(m_stateLock);
      state = m_state;
      if (state == ConnState::Connecting) m_bArrivalDuringConnect = true;
    }
    if (state == ConnState::Disconnected || state == ConnState::Releasing) OnBnClickedConnect();
  } else {
    Disconnect();
  }
  return 1;
}

std::string CWriterCore::DevicePath() const {
  std::lock_guard<std::mutex> lock(m_pathLock);
  return m_strDevicePath;
}

void CWriterCore::SetDevicePathForTest(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_pathLock);
  m_strDevicePath = path;
}

}  // namespace quorlex
