// Connection management: the Connect/Disconnect button, the handshake that
// confirms the boot loader, and the writer's arrival and removal.
#include <strings.h>

#include "quorlex/messages.h"
#include "quorlex/writer_core.h"

namespace quorlex {

void CWriterCore::OnBnClickedConnect() {
  m_bBusy.store(0, std::memory_order_release);
  if (m_bConnected.load() == 1) {
    Disconnect();
    return;
  }
  Window().EnableControl(IDC_BTN_CONNECT, false);
  m_bConnecting.store(true);
  HandOver(CMD_GET_FWVER);
  SetProgress(0);
}

int CWriterCore::ConnectHandshake() {
  auto fail = [this]() {
    if (m_bStop.load()) return 0;
    Window().EnableControl(IDC_BTN_CONNECT, true);
    m_bConnected.store(0);
    Disconnect();
    return 0;
  };

  // The first sync may meet a boot loader that is still settling: it is
  // repeated once, with the packet number going on from where it stopped.
  FillPacket(CMD_SYNC_PACKNO);
  WriteLe32(m_byOutReport + 9, ReadLe32(m_byOutReport + 5));
  if (!Exchange()) {
    if (m_bStop.load()) return 0;
    if (Aborted()) return fail();
    FillPacket(CMD_SYNC_PACKNO);
    WriteLe32(m_byOutReport + 9, ReadLe32(m_byOutReport + 5));
    if (!Exchange()) return fail();
  }

  FillPacket(CMD_SYNC_PACKNO);
  WriteLe32(m_byOutReport + 9, ReadLe32(m_byOutReport + 5));
  if (!Exchange()) return fail();

  m_nCurrentCommand.store(CMD_GET_FWVER);
  FillPacket(CMD_GET_FWVER);
  if (!Exchange()) return fail();
  m_byFwVersion.store(m_byInReport[9]);
  if (m_byFwVersion.load() == 0) return fail();

  m_nCurrentCommand.store(CMD_GET_DEVICEID);
  FillPacket(CMD_GET_DEVICEID);
  if (!Exchange()) return fail();
  m_dwDeviceId.store(ReadLe32(m_byInReport + 9));
  if (m_dwDeviceId.load() == 0) return fail();

  if (!SendSimpleCommand(CMD_READ_CONFIG)) return fail();
  m_dwConfig1.store(ReadLe32(m_byInReport + 13));
  m_dwConfig0.store(ReadLe32(m_byInReport + 9));
  TraceMessage(FormatText("Config0:%08X \r\nConfig1:%08X", unsigned(m_dwConfig0.load()),
                          unsigned(m_dwConfig1.load())));

  if (m_byFwVersion.load() < LEGACY_VERSION_LIMIT) {
    m_nCurrentCommand.store(CMD_LEGACY_SETUP);
    FillPacket(CMD_LEGACY_SETUP);
    WriteLe32(m_byOutReport + 9, LEGACY_SETUP_PARAMETER);
    if (!Exchange()) return fail();
  }
  if (m_bStop.load() || Aborted()) return fail();

  IWindowPort& window = Window();
  window.SetControlText(IDC_BTN_CONNECT, "Disconnect");
  window.EnableControl(IDC_BTN_CONNECT, true);
  window.EnableControl(IDC_BTN_TRANSFORM, true);
  window.EnableControl(IDC_PROGRESS, true);
  window.SetControlText(IDC_STATIC_STATUS, "Connected");
  m_bConnected.store(1);
  HideTransformControls(false);
  window.InvalidateWindow();
  return 1;
}

void CWriterCore::Disconnect() {
  const bool wasConnected = m_bConnected.load() == 1;
  if (OnWorkerThread() || !m_bWorkerStarted) {
    ReleaseDevice(wasConnected);
  } else {
    // The worker owns the device: it says goodbye and closes the handle at
    // its next slice, aborting an exchange in progress. The window changes
    // at once.
    m_bReleaseSaysGoodbye.store(wasConnected);
    m_nReleaseRequested.fetch_add(1);
  }

  IWindowPort& window = Window();
  window.EnableControl(IDC_BTN_TRANSFORM, false);
  window.EnableControl(IDC_PROGRESS, false);
  window.SetControlText(IDC_BTN_CONNECT, "Connect");
  window.EnableControl(IDC_BTN_CONNECT, true);
  m_bBusy.store(0, std::memory_order_release);
  SetProgress(0);
  m_bConnected.store(0);
  HideTransformControls(true);
  window.InvalidateWindow();
  window.SetControlText(IDC_STATIC_STATUS, "Disconnected");
  std::lock_guard<std::mutex> lock(m_queueLock);
  m_nCmdCount = 0;
}

void CWriterCore::ReleaseDevice(bool sayGoodbye) {
  if (m_hDevice) {
    if (sayGoodbye) {
      // Leave the boot loader for the application; no answer comes, and a
      // failed write (a writer already pulled out) is ignored.
      FillPacket(CMD_RUN_APROM);
      m_wLastChecksum = ComputeChecksum(m_byOutReport + 1, int(PACKET_SIZE));
      m_hDevice->Write(m_byOutReport, REPORT_SIZE, WRITE_TIMEOUT_MS);
    }
    m_hDevice.reset();
    m_bDeviceOpen.store(false);
  }
  g_nPacketNo.store(1);
}

void CWriterCore::ProcessPendingRelease() {
  uint64_t requested = m_nReleaseRequested.load();
  if (requested == m_nReleaseDone.load()) return;
  ReleaseDevice(m_bReleaseSaysGoodbye.load());
  m_nReleaseDone.store(requested);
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
    // already under way (restarting it would pull the counter from under
    // the running handshake).
    if (m_bConnecting.load() || m_bConnected.load() == 1) return 1;
    OnBnClickedConnect();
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
