// The writer's boot loader, device side, with no transport: it takes one
// OUT report at a time, applies it to its state (the image it is receiving,
// the checksum it reports) and says which answers go back. The in-process
// simulated writer and the emulated USB writer both run this one class, so
// both speak exactly the same protocol; only the way reports travel differs.
//
// It is as strict as a real boot loader about numbering: CMD_SYNC_PACKNO
// must carry its own packet number as its parameter and sets the number it
// expects next; every later packet must carry that number, which rises by 2
// per exchange. A packet with another number, a sync with another
// parameter, a continuation with no header before it, or a legacy setup
// with another parameter than 0x00020000 is a violation: it changes nothing
// and gets no answer, and the transport records it ("VIOLATION <what>").
//
// Faults (spoiled, short, stale or missing answers, removal) are aimed at
// packet numbers through a FaultBudget that the transport owns, so that a
// fault fires only as often as it was asked, across re-plugs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "quorlex/isp.h"
#include "quorlex/packet.h"

namespace quorlex {

struct SimOptions;

// Remaining occurrences of each fault, by packet number.
struct FaultBudget {
  std::map<uint32_t, int> spoil, shortReply, stale, silent, unplug;

  static FaultBudget From(const SimOptions& options);
  bool Empty() const;
};

// One answer as it is read: 65 bytes (report id 0 first), or 64 for a
// short one. Held in place, so that an exchange allocates nothing.
class AnswerBytes {
 public:
  AnswerBytes() = default;
  AnswerBytes(const uint8_t* from, const uint8_t* to);
  const uint8_t* data() const { return m_byReport.data(); }
  size_t size() const { return m_nSize; }
  bool empty() const { return m_nSize == 0; }
  const uint8_t* begin() const { return data(); }
  const uint8_t* end() const { return data() + m_nSize; }

 private:
  std::array<uint8_t, REPORT_SIZE> m_byReport{};
  size_t m_nSize = 0;
};

// The answers to one report: none, its own, or a late answer to the
// previous packet before its own.
class ReportAnswers {
 public:
  static constexpr size_t kMost = 2;
  void Add(const uint8_t* from, const uint8_t* to);
  size_t size() const { return m_nCount; }
  bool empty() const { return m_nCount == 0; }
  const AnswerBytes* begin() const { return m_answers.data(); }
  const AnswerBytes* end() const { return m_answers.data() + m_nCount; }

 private:
  std::array<AnswerBytes, kMost> m_answers{};
  size_t m_nCount = 0;
};

class BootLoader {
 public:
  // What one OUT report leads to.
  struct Result {
    // Answers in the order they can be read.
    ReportAnswers answers;
    // The writer pulls itself out instead of answering.
    bool pullOut = false;
    // Why the report was refused, empty when it was taken. A refused report
    // has no answer and changes nothing.
    std::string violation;
  };

  // Handles one 65-byte OUT report (report id first).
  Result HandleReport(const uint8_t* report, const SimOptions& options, FaultBudget& faults);

  // A writer plugged back in starts with a fresh boot loader; its history
  // (reports, numbers, run count) is kept.
  void ResetBootLoader();

  // The history is bounded, so that a writer left running for days (the
  // emulated one in particular) does not grow without end: it keeps at
  // least the newest kReportHistory reports and kViolationHistory
  // violations, and at most twice as many.
  static constexpr size_t kReportHistory = 4096;
  static constexpr size_t kViolationHistory = 256;

  const std::vector<uint8_t>& Image() const { return m_image; }
  uint16_t ImageChecksum() const;
  const std::vector<std::array<uint8_t, REPORT_SIZE>>& Reports() const { return m_reports; }
  const std::vector<uint32_t>& PacketNumbers() const { return m_numbers; }
  int RunApromCount() const { return m_nRunAprom; }
  // The newest violations, oldest first (kept across ResetBootLoader).
  const std::vector<std::string>& Violations() const { return m_violations; }
  // Every report and every violation so far, counted, the dropped ones
  // included.
  uint64_t ReportCount() const { return m_nReportCount; }
  uint64_t ViolationCount() const { return m_nViolationCount; }

 private:
  void StorePiece(const uint8_t* data, uint32_t room);
  // Empty when the packet obeys the numbering and field rules; otherwise
  // what is wrong with it.
  std::string Check(const ConstPacketView& packet) const;

  // Boot loader state.
  std::vector<uint8_t> m_image;  // the bytes received so far, in order
  uint32_t m_nImageLength = 0;    // from the header
  bool m_bImageActive = false;    // a header has started an image
  uint32_t m_nLastPiece = 0;      // size of the last piece stored
  bool m_bLastPieceDiscarded = false;
  bool m_bSynced = false;       // a sync has set the expected number
  uint32_t m_nExpected = 0;     // packet number the next packet must carry

  // History for tests.
  std::vector<std::array<uint8_t, REPORT_SIZE>> m_reports;
  std::vector<uint32_t> m_numbers;
  int m_nRunAprom = 0;
  std::vector<std::string> m_violations;
  uint64_t m_nReportCount = 0;
  uint64_t m_nViolationCount = 0;
};

}  // namespace quorlex
