// The HID link: finding and opening the writer's boot loader, sending one
// numbered, checksummed packet and waiting for its answer.
//
// A wait for an answer starts with a look that does not block; after that
// it is cut into slices of at most 10 ms that block on the backend, so
// nothing spins and a stop or disconnect request is seen within a slice.
// How long it has waited is told to the link's owner after each slice.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "quorlex/isp_link.h"
#include "quorlex/messages.h"
#include "quorlex/said_text.h"

namespace quorlex {

std::atomic<int> g_nPacketNo{1};
std::atomic<int> g_nTransferStatus{TRANSFER_OK};

namespace {
constexpr int kSliceMs = 10;
}  // namespace

IspLink::IspLink(std::shared_ptr<IHidBackend> backend, IClock& clock, ICommandContext& context)
    : m_backend(std::move(backend)), m_clock(clock), m_context(context) {}

int IspLink::Search() {
  m_hDevice.reset();
  m_bDeviceOpen.store(false);
  m_nLastOpenError.store(0);
  m_nLastWritten = 0;

  for (const HidDeviceInfo& info : m_backend->Enumerate()) {
    if (info.vendorId != WRITER_VID || info.productId != WRITER_PID) continue;
    int error = 0;
    std::unique_ptr<IHidDevice> device = m_backend->Open(info.path, &error);
    if (!device) {
      // A writer that cannot be opened does not end the search.
      m_nLastOpenError.store(error);
      std::lock_guard<std::mutex> lock(m_pathLock);
      m_strLastOpenFailurePath = info.path;
      continue;
    }
    m_hDevice = std::move(device);
    m_bDeviceOpen.store(true);
    m_nLastOpenError.store(0);
    {
      // The path changes only when a writer was found and opened, so the
      // arrival of some unrelated device never reads as the writer's.
      std::lock_guard<std::mutex> lock(m_pathLock);
      m_strDevicePath = info.path;
    }
    return 1;
  }
  return 0;
}

std::string IspLink::LastOpenFailurePath() const {
  std::lock_guard<std::mutex> lock(m_pathLock);
  return m_strLastOpenFailurePath;
}

int IspLink::FillPacket(int command) {
  std::memset(m_byOutReport, 0, sizeof m_byOutReport);
  int number = g_nPacketNo.fetch_add(1);
  Out().SetCommand(uint32_t(command));
  Out().SetNumber(uint32_t(number));
  return number;
}

int IspLink::SendPacket() {
  g_nTransferStatus.store(TRANSFER_OK);
  m_wLastChecksum = Out().Checksum();
  if (!m_hDevice || m_context.Aborted()) return 0;
  int written = m_hDevice->Write(m_byOutReport, REPORT_SIZE, WRITE_TIMEOUT_MS);
  if (written != int(REPORT_SIZE)) return 0;
  m_nLastWritten = Out().Number();
  return 1;
}

void IspLink::Waited(uint64_t waitedMs) {
  // The packet awaiting its answer is still the one in the output report.
  if (m_answerWait) m_answerWait(Out().Command(), waitedMs);
}

int IspLink::ReceiveReply() {
  std::memset(m_byInReport, 0, sizeof m_byInReport);
  g_nTransferStatus.store(TRANSFER_OK);
  const bool download = m_nCurrentCommand.load() == CMD_UPDATE_APROM;
  const uint64_t timeout = download ? DOWNLOAD_REPLY_TIMEOUT_MS : REPLY_TIMEOUT_MS;
  // The first read only looks: an answer that is already there costs no
  // clock read (a clock read is a system call under Wine, dearer than the
  // rest of the exchange). The time limit starts when that look comes back
  // without the answer; from then on each read waits one slice.
  bool waiting = false;
  uint64_t start = 0;
  uint64_t readStart = 0;

  uint8_t reply[REPORT_SIZE + 1];
  for (;;) {
    if (!m_hDevice || m_context.Aborted()) return 0;
    std::memset(reply, 0, sizeof reply);
    if (waiting) readStart = m_clock.NowMs();
    // One byte more than a report, so that an overlong answer is seen as
    // such and never overruns the reply buffer.
    const int got = m_hDevice->Read(reply, sizeof reply, waiting ? kSliceMs : 0);
    if (got < 0) return 0;  // the device failed or went away
    if (got == 0 && !waiting) {
      waiting = true;
      start = m_clock.NowMs();
      continue;
    }
    if (got == 0) {
      // Still pending (or a completion of 0 bytes): read again within the
      // same time-out. A read that came back early is made up for, so the
      // loop never spins.
      const uint64_t took = m_clock.NowMs() - readStart;
      if (took < uint64_t(kSliceMs)) m_clock.SleepMs(int(uint64_t(kSliceMs) - took));
      const uint64_t waited = m_clock.NowMs() - start;
      Waited(waited);
      if (waited > timeout) break;
      continue;
    }
    if (got != int(REPORT_SIZE)) {
      // Only a report of exactly 65 bytes is an answer: a shorter one, and
      // an overlong one alike, is a short reply.
      std::memcpy(m_byInReport, reply, std::min(size_t(got), sizeof m_byInReport));
      g_nPacketNo.fetch_add(1);
      g_nTransferStatus.store(TRANSFER_SHORT_REPLY);
      return 0;
    }
    std::memcpy(m_byInReport, reply, REPORT_SIZE);
    if (int(In().Number()) != g_nPacketNo.load()) {
      // A late answer to an earlier packet: skipped, never ends the wait.
      std::memset(m_byInReport, 0, sizeof m_byInReport);
      const uint64_t now = m_clock.NowMs();
      if (!waiting) {
        waiting = true;
        start = now;
      }
      Waited(now - start);
      if (now - start > timeout) break;
      continue;
    }
    g_nPacketNo.fetch_add(1);
    if (In().ChecksumEcho() != m_wLastChecksum) {
      g_nTransferStatus.store(TRANSFER_BAD_CHECKSUM);
      return 0;
    }
    return 1;
  }

  m_context.ShowSaidBox(Say(QLX_TEXT("Boxes", "Time out!")), i18n::Tr("Boxes", "Error"), MB_OK);
  g_nTransferStatus.store(TRANSFER_TIMEOUT);
  return 0;
}

int IspLink::SendSimpleCommand(int command) {
  if (command != CMD_RESEND_PACKET) m_nCurrentCommand.store(command);
  FillPacket(command);
  if (!SendPacket()) return 0;
  return ReceiveReply();
}

void IspLink::Close(bool sayGoodbye) {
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

Outcome IspLink::ExchangeFailure() const {
  if (m_context.Aborted()) return Outcome::Cancelled;
  return g_nTransferStatus.load() == TRANSFER_TIMEOUT ? Outcome::TimedOut : Outcome::TransferFailed;
}

std::string IspLink::DevicePath() const {
  std::lock_guard<std::mutex> lock(m_pathLock);
  return m_strDevicePath;
}

void IspLink::SetDevicePath(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_pathLock);
  m_strDevicePath = path;
}

}  // namespace quorlex
