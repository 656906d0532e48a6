// The writer's boot loader, device side, with no transport: it takes one
// OUT report at a time, applies it to its state (the image it is receiving,
// the checksum it reports) and says which answers go back. The in-process
// simulated writer and the emulated USB writer both run this one class, so
// both speak exactly the same protocol; only the way reports travel differs.
//
// Faults (spoiled, short, stale or missing answers, removal) are aimed at
// packet numbers through a FaultBudget that the transport owns, so that a
// fault fires only as often as it was asked, across re-plugs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "quorlex/isp.h"

namespace quorlex {

struct SimOptions;

// Remaining occurrences of each fault, by packet number.
struct FaultBudget {
  std::map<uint32_t, int> spoil, shortReply, stale, silent, unplug;

  static FaultBudget From(const SimOptions& options);
  bool Empty() const;
};

class BootLoader {
 public:
  // What one OUT report leads to.
  struct Result {
    // Answers in the order they can be read: each one is 65 bytes (report
    // id 0 first), or 64 for a short answer.
    std::vector<std::vector<uint8_t>> answers;
    // The writer pulls itself out instead of answering.
    bool pullOut = false;
  };

  // Handles one 65-byte OUT report (report id first).
  Result HandleReport(const uint8_t* report, const SimOptions& options, FaultBudget& faults);

  // A writer plugged back in starts with a fresh boot loader; its history
  // (reports, numbers, run count) is kept.
  void ResetBootLoader();

  const std::vector<uint8_t>& Image() const { return image_; }
  uint16_t ImageChecksum() const;
  const std::vector<std::array<uint8_t, REPORT_SIZE>>& Reports() const { return reports_; }
  const std::vector<uint32_t>& PacketNumbers() const { return numbers_; }
  int RunApromCount() const { return runAprom_; }

 private:
  void StorePiece(const uint8_t* data, uint32_t room);

  // Boot loader state.
  std::vector<uint8_t> image_;  // the bytes received so far, in order
  uint32_t imageLength_ = 0;    // from the header
  bool imageActive_ = false;    // a header has started an image
  uint32_t lastPiece_ = 0;      // size of the last piece stored
  bool lastPieceDiscarded_ = false;

  // History for tests.
  std::vector<std::array<uint8_t, REPORT_SIZE>> reports_;
  std::vector<uint32_t> numbers_;
  int runAprom_ = 0;
};

}  // namespace quorlex
