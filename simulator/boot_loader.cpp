// The boot loader's handling of one packet: record it, apply it to the
// image being received, and build its answer (checksum echo, packet number
// + 1, the command's payload), then apply whatever fault is aimed at it.
#include "quorlex/boot_loader.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "quorlex/simulated_writer.h"

namespace quorlex {
namespace {

// Flash that was never written reads as erased.
constexpr uint8_t ERASED_BYTE = 0xFF;

std::map<uint32_t, int> Budget(const std::vector<int>& numbers) {
  std::map<uint32_t, int> budget;
  for (int n : numbers) ++budget[uint32_t(n)];
  return budget;
}

// Appends to a bounded history: once it holds twice `limit` entries, the
// older half goes, so appending stays cheap and the newest `limit` stay.
template <typename T>
void Keep(std::vector<T>& history, T entry, size_t limit) {
  if (history.size() >= 2 * limit) history.erase(history.begin(), history.end() - std::ptrdiff_t(limit));
  history.push_back(std::move(entry));
}

// Uses up one occurrence of a fault for packet `number`, if one is left.
bool Take(std::map<uint32_t, int>& budget, uint32_t number) {
  auto it = budget.find(number);
  if (it == budget.end()) return false;
  if (--it->second == 0) budget.erase(it);
  return true;
}

}  // namespace

FaultBudget FaultBudget::From(const SimOptions& options) {
  FaultBudget b;
  b.spoil = Budget(options.spoil);
  b.shortReply = Budget(options.shortReply);
  b.stale = Budget(options.stale);
  b.silent = Budget(options.silent);
  b.unplug = Budget(options.unplug);
  return b;
}

bool FaultBudget::Empty() const {
  return spoil.empty() && shortReply.empty() && stale.empty() && silent.empty() && unplug.empty();
}

AnswerBytes::AnswerBytes(const uint8_t* from, const uint8_t* to) {
  m_nSize = std::min(size_t(to - from), m_byReport.size());
  std::copy(from, from + m_nSize, m_byReport.begin());
}

void ReportAnswers::Add(const uint8_t* from, const uint8_t* to) {
  if (m_nCount < kMost) m_answers[m_nCount++] = AnswerBytes(from, to);
}

void BootLoader::ResetBootLoader() {
  m_image.clear();
  m_nImageLength = 0;
  m_bImageActive = false;
  m_nLastPiece = 0;
  m_bLastPieceDiscarded = false;
  m_bSynced = false;
  m_nExpected = 0;
}

uint16_t BootLoader::ImageChecksum() const { return ComputeChecksum(m_image.data(), int(m_image.size())); }

// Stores the next piece of the image: up to `room` bytes from `data`,
// limited by what the header announced.
void BootLoader::StorePiece(const uint8_t* data, uint32_t room) {
  uint32_t remaining = m_nImageLength - uint32_t(m_image.size());
  uint32_t n = remaining < room ? remaining : room;
  m_image.insert(m_image.end(), data, data + n);
  m_nLastPiece = n;
  m_bLastPieceDiscarded = false;
}

std::string BootLoader::Check(const ConstPacketView& packet) const {
  const uint32_t command = packet.Command();
  const uint32_t number = packet.Number();
  char text[128];
  if (command == CMD_SYNC_PACKNO) {
    const uint32_t parameter = packet.Param1();
    if (parameter != number) {
      std::snprintf(text, sizeof text, "sync packet %u carries parameter %u", unsigned(number),
                    unsigned(parameter));
      return text;
    }
    return {};
  }
  if (!m_bSynced) {
    std::snprintf(text, sizeof text, "packet %u (command 0x%02X) before any sync", unsigned(number),
                  unsigned(command));
    return text;
  }
  if (number != m_nExpected) {
    std::snprintf(text, sizeof text, "packet number %u (command 0x%02X) where %u was expected",
                  unsigned(number), unsigned(command), unsigned(m_nExpected));
    return text;
  }
  if (command == CMD_CONTINUATION && !m_bImageActive) {
    std::snprintf(text, sizeof text, "continuation packet %u with no header before it", unsigned(number));
    return text;
  }
  if (command == CMD_LEGACY_SETUP && packet.Param1() != LEGACY_SETUP_PARAMETER) {
    std::snprintf(text, sizeof text, "legacy setup packet %u carries parameter 0x%08X", unsigned(number),
                  unsigned(packet.Param1()));
    return text;
  }
  return {};
}

BootLoader::Result BootLoader::HandleReport(const uint8_t* report, const SimOptions& options, FaultBudget& faults) {
  Result result;
  std::array<uint8_t, REPORT_SIZE> copy;
  std::memcpy(copy.data(), report, REPORT_SIZE);
  Keep(m_reports, copy, kReportHistory);
  ++m_nReportCount;

  const ConstPacketView packet(report);
  const uint32_t command = packet.Command();
  const uint32_t number = packet.Number();
  Keep(m_numbers, number, kReportHistory);

  result.violation = Check(packet);
  if (!result.violation.empty()) {
    Keep(m_violations, result.violation, kViolationHistory);
    ++m_nViolationCount;
    return result;
  }
  // The sync sets the numbering; every packet taken moves it on by one
  // exchange (the packet's number, its answer's number).
  m_nExpected = number + 2;
  m_bSynced = true;

  const bool spoiled = Take(faults.spoil, number);
  const bool shortened = Take(faults.shortReply, number);
  const bool staleFirst = Take(faults.stale, number);
  const bool mute = Take(faults.silent, number);
  const bool pullOut = Take(faults.unplug, number);
  // A packet whose answer comes back spoiled or short was not taken in:
  // its data must come again.
  const bool discard = spoiled || shortened;

  std::array<uint8_t, REPORT_SIZE> answer{};
  const AnswerView reply(answer.data());
  const uint16_t checksum = packet.Checksum();
  reply.SetChecksumEcho(checksum);
  reply.SetNumber(number + 1);

  bool answers = true;
  bool dataPacket = false;
  switch (command) {
    case CMD_GET_FWVER:
      reply.SetByte0(options.version);
      break;
    case CMD_GET_DEVICEID:
      reply.SetWord(0, options.devid);
      break;
    case CMD_READ_CONFIG:
      reply.SetWord(0, options.config0);
      reply.SetWord(1, options.config1);
      break;
    case CMD_UPDATE_APROM:
      dataPacket = true;
      if (!discard) {
        m_image.clear();
        m_nImageLength = packet.Param2();
        m_bImageActive = true;
        StorePiece(packet.HeaderData(), HEADER_DATA_BYTES);
      }
      break;
    case CMD_CONTINUATION:
      dataPacket = true;
      if (discard) {
        m_bLastPieceDiscarded = true;
      } else if (m_bImageActive) {
        StorePiece(packet.ContinuationData(), CONTINUATION_DATA_BYTES);
      }
      break;
    case CMD_RESEND_PACKET:
      // The next piece replaces the last one received. A discarded piece
      // left nothing to take back.
      if (!discard) {
        if (!m_bLastPieceDiscarded) m_image.resize(m_image.size() - m_nLastPiece);
        m_nLastPiece = 0;
        m_bLastPieceDiscarded = false;
      }
      break;
    case CMD_READ_CHECKSUM: {
      uint32_t length = packet.Param2();
      uint32_t stored = m_image.size() < length ? uint32_t(m_image.size()) : length;
      uint64_t sum = ComputeChecksum(m_image.data(), int(stored));
      sum += uint64_t(ERASED_BYTE) * (length - stored);
      reply.SetHalf(uint16_t(sum & 0xFFFF));
      break;
    }
    case CMD_RUN_APROM:
      ++m_nRunAprom;
      answers = false;
      break;
    default:  // CMD_SYNC_PACKNO, CMD_LEGACY_SETUP and unknown codes: echo only
      break;
  }
  // The last piece of an image is answered with the checksum of what was
  // stored.
  if (dataPacket && !discard && m_bImageActive && m_image.size() == m_nImageLength) {
    reply.SetHalf(ImageChecksum());
  }

  if (pullOut) {
    result.pullOut = true;
    return result;
  }
  if (!answers || mute) return result;

  if (spoiled) reply.SetChecksumEcho(uint16_t(checksum + 1));
  if (staleFirst) {
    // A late answer to the previous packet arrives first.
    std::array<uint8_t, REPORT_SIZE> old = answer;
    AnswerView(old.data()).SetNumber(number - 1);
    result.answers.Add(old.data(), old.data() + old.size());
  }
  const uint8_t* from = shortened ? answer.data() + 1 : answer.data();
  const uint8_t* end = answer.data() + REPORT_SIZE;
  result.answers.Add(from, end);
  return result;
}

}  // namespace quorlex
