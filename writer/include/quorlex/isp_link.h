// The HID link to the writer's boot loader: the search that finds and opens
// it, the two report buffers, and the exchange of one numbered, checksummed
// packet with its answer. Worker thread only, except for the read-outs that
// say so.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "quorlex/clock.h"
#include "quorlex/command_context.h"
#include "quorlex/hid_backend.h"
#include "quorlex/isp.h"
#include "quorlex/outcome.h"
#include "quorlex/packet.h"

namespace quorlex {

// Packet-number counter: starts at 1, reset to 1 when a command starts and
// on disconnect; advanced by every packet filled and every answer taken.
extern std::atomic<int> g_nPacketNo;
// Outcome of the last exchange: TRANSFER_OK, _SHORT_REPLY, _BAD_CHECKSUM,
// _TIMEOUT.
extern std::atomic<int> g_nTransferStatus;

class IspLink {
 public:
  IspLink(std::shared_ptr<IHidBackend> backend, IClock& clock, ICommandContext& context);
  IspLink(const IspLink&) = delete;
  IspLink& operator=(const IspLink&) = delete;

  // Closes any open device and opens the first writer the backend lists
  // that may be opened; 1 when one was, 0 otherwise.
  int Search();
  // Clears the output report, writes the command code and the packet
  // number, advances the counter; returns the number written.
  int FillPacket(int command);
  int SendPacket();
  int ReceiveReply();
  int Exchange() { return SendPacket() && ReceiveReply() ? 1 : 0; }
  int SendSimpleCommand(int command);
  // Closes the device; with `sayGoodbye` the boot loader is first told to
  // start the application. The counter starts again at 1.
  void Close(bool sayGoodbye);
  // The outcome of a failed exchange: a cut one, a time-out, or another.
  Outcome ExchangeFailure() const;

  // Told, while an answer is awaited, the command code of the packet it
  // answers and how long the wait has lasted (after every wait slice and
  // every late answer skipped). The link gives the time waited only; what
  // it means for the window is its owner's business.
  using AnswerWait = std::function<void(uint32_t command, uint64_t waitedMs)>;
  void OnAnswerWait(AnswerWait observer) { m_answerWait = std::move(observer); }

  // The output report and the reply, by their named fields.
  PacketView Out() { return PacketView(m_byOutReport); }
  ConstPacketView Out() const { return ConstPacketView(m_byOutReport); }
  ConstAnswerView In() const { return ConstAnswerView(m_byInReport); }

  // Read-outs for any thread.
  bool IsDeviceOpen() const { return m_bDeviceOpen.load(); }
  std::string DevicePath() const;
  void SetDevicePath(const std::string& path);
  // errno of the last failed open of a writer during a search (EACCES when
  // a writer is present but may not be opened), 0 otherwise.
  int LastOpenError() const { return m_nLastOpenError.load(); }
  std::string LastOpenFailurePath() const;

  // The two reports as they stand, and the checksum of the packet last
  // sent, which its answer must echo: for reading only.
  const uint8_t (&OutReport() const)[REPORT_SIZE] { return m_byOutReport; }
  const uint8_t (&InReport() const)[REPORT_SIZE] { return m_byInReport; }
  uint16_t LastChecksum() const { return m_wLastChecksum; }

  // The command whose packets go over the link: a download waits longer
  // for its answers.
  std::atomic<int> m_nCurrentCommand{0};

 private:
  uint8_t m_byOutReport[REPORT_SIZE] = {};
  uint8_t m_byInReport[REPORT_SIZE] = {};
  uint16_t m_wLastChecksum = 0;
  void Waited(uint64_t waitedMs);

  AnswerWait m_answerWait;
  std::shared_ptr<IHidBackend> m_backend;
  IClock& m_clock;
  ICommandContext& m_context;
  std::unique_ptr<IHidDevice> m_hDevice;
  std::atomic<bool> m_bDeviceOpen{false};
  // Number of the last packet written to the open device, 0 when none was.
  // The boot loader expects that number + 2 next, whatever the counter was
  // reset to since (a command that ended before its first packet), so the
  // farewell packet takes it.
  uint32_t m_nLastWritten = 0;
  std::atomic<int> m_nLastOpenError{0};

  mutable std::mutex m_pathLock;
  std::string m_strDevicePath;
  std::string m_strLastOpenFailurePath;
};

}  // namespace quorlex
