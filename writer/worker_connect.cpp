// The worker's connection procedures: the Connect/Disconnect button, the
// handshake that confirms the boot loader, the device side of a disconnect,
// and the writer's arrival and removal. Each changes the connection's state
// through its one transition and then gives the window its look.
#include "quorlex/download_plan.h"
#include "quorlex/messages.h"
#include "quorlex/same_no_case.h"
#include "quorlex/trace.h"
#include "worker.h"

namespace quorlex {

int Worker::FindWriterDevice() {
  if (!m_link.Search()) return 0;
  // The connect keeps running with the flag lowered; a newer hand-over
  // keeps its flag.
  ClearBusyIfCurrent(m_nRunning);
  return 1;
}

void Worker::OnBnClickedConnect() {
  m_bBusy.store(0, std::memory_order_release);
  const ConnState state = m_connection.State();
  if (state == ConnState::Connected || state == ConnState::Connecting) {
    // "Disconnect", or a click that gets through while a connect runs: the
    // connection is given up.
    Disconnect();
    return;
  }
  const uint64_t serial = m_connection.BeginConnect(
      {ConnState::Disconnected, ConnState::Releasing}, [this] { return HandOver(CMD_GET_FWVER); }, false);
  if (serial == 0) return;
  m_window.Port().EnableControl(IDC_BTN_CONNECT, false);
  SetProgress(DownloadPlan::HandedOver());
  m_connection.SettleLook(serial);
}

int Worker::ConnectHandshake() {
  // Run by hand (tests) instead of by the worker's connect command: the
  // call itself is the hand-over.
  uint64_t connect = m_nRunning;
  if (!OnWorkerThread()) {
    m_connection.BeginUnownedConnect();
    connect = 0;
  }

  auto fail = [this, connect]() {
    if (Stopped()) return 0;
    const uint64_t serial = m_connection.Transition({ConnState::Connecting}, ConnState::Disconnected, connect);
    // Otherwise a removal or a click has already taken the connection down
    // and asked for the device to be closed.
    if (serial == 0) return 0;
    m_window.Port().EnableControl(IDC_BTN_CONNECT, true);
    m_link.Close(false);
    EndDisconnect(serial);
    return 0;
  };
  auto sync = [this]() {
    m_link.FillPacket(CMD_SYNC_PACKNO);
    m_link.Out().SetParam1(m_link.Out().Number());
    return m_link.Exchange();
  };
  auto ask = [this](int command) {
    m_link.m_nCurrentCommand.store(command);
    m_link.FillPacket(command);
    return m_link.Exchange();
  };

  // The first sync may meet a boot loader that is still settling: it is
  // repeated once, with the packet number going on from where it stopped.
  if (!sync()) {
    if (Stopped()) return 0;
    if (Aborted()) return fail();
    if (!sync()) return fail();
  }
  if (!sync()) return fail();

  if (!ask(CMD_GET_FWVER)) return fail();
  m_byFwVersion.store(m_link.In().Byte0());
  if (m_byFwVersion.load() == 0) return fail();

  if (!ask(CMD_GET_DEVICEID)) return fail();
  m_dwDeviceId.store(m_link.In().Word(0));
  if (m_dwDeviceId.load() == 0) return fail();

  if (!m_link.SendSimpleCommand(CMD_READ_CONFIG)) return fail();
  m_dwConfig1.store(m_link.In().Word(1));
  m_dwConfig0.store(m_link.In().Word(0));
  TraceMessage(FormatText("Config0:%08X \r\nConfig1:%08X", unsigned(m_dwConfig0.load()),
                          unsigned(m_dwConfig1.load())));

  if (m_byFwVersion.load() < LEGACY_VERSION_LIMIT) {
    m_link.m_nCurrentCommand.store(CMD_LEGACY_SETUP);
    m_link.FillPacket(CMD_LEGACY_SETUP);
    m_link.Out().SetParam1(LEGACY_SETUP_PARAMETER);
    if (!m_link.Exchange()) return fail();
  }
  if (Stopped()) return 0;
  if (Aborted()) return fail();

  // Connected first, then the window says so: a removal or a click handled
  // while the window is being changed meets a connection that holds a
  // device, and its disconnect sends the farewell packet.
  const uint64_t serial = m_connection.Transition({ConnState::Connecting}, ConnState::Connected, connect);
  if (serial == 0) return 0;
  m_connection.ConnectedLook();
  m_connection.SettleLook(serial);
  return m_connection.State() == ConnState::Connected ? 1 : 0;
}

void Worker::Disconnect() {
  uint64_t serial;
  if (OnWorkerThread() || !m_bWorkerStarted) {
    bool wasConnected = false;
    serial = m_connection.DropOnWorker(&wasConnected);
    m_link.Close(wasConnected);
  } else {
    // The worker owns the device: it says goodbye and closes the handle at
    // its next slice, aborting an exchange in progress. The window changes
    // at once.
    serial = m_connection.RequestRelease();
  }
  EndDisconnect(serial);
}

void Worker::EndDisconnect(uint64_t serial) {
  if (OnWorkerThread()) {
    ClearBusyIfCurrent(m_nRunning);
  } else {
    m_bBusy.store(0, std::memory_order_release);
  }
  m_connection.DisconnectedLook();
  {
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_nCmdCount = 0;
  }
  m_connection.SettleLook(serial);
}

void Worker::ProcessPendingRelease() {
  uint64_t requested;
  bool goodbye = false;
  if (!m_connection.TakeReleaseRequest(&requested, &goodbye)) return;
  m_link.Close(goodbye);
  m_connection.ReleaseServed(requested);
}

int Worker::OnDeviceChange(unsigned event, unsigned deviceType, const std::string& path) {
  if (deviceType != DBT_DEVTYP_DEVICEINTERFACE) return 1;
  if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) return 1;
  const std::string stored = m_link.DevicePath();
  if (stored.empty() || !SameNoCase(stored, path)) return 1;
  if (event == DBT_DEVICEARRIVAL) {
    // A returning writer is connected again by itself, unless a connect is
    // already under way or the writer is connected (restarting it would
    // pull the counter from under the running handshake).
    const ConnState state = m_connection.NoteArrival();
    if (state == ConnState::Disconnected || state == ConnState::Releasing) OnBnClickedConnect();
  } else {
    Disconnect();
  }
  return 1;
}

}  // namespace quorlex
