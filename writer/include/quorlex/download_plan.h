// The download's progress plan: where each step of a download puts the
// progress bar, in one place. A download is three weighted steps on a bar
// of 0 to 100: the sync (0 to 5), the header (5 to 20, climbing by the time
// its answer is awaited) and the data (20 to 100, by the share of the image
// the writer has acknowledged). The worker puts the bar at the plan's start
// when it takes a command and at its end when a download succeeded; the
// transform asks the plan for every position in between, and turns the
// link's reports of how long it has waited for an answer into the header's
// climb.
#pragma once

#include <algorithm>
#include <cstdint>

#include "quorlex/isp.h"

namespace quorlex {

// A step of the plan: the bar moves from `from` to `to` while it runs.
struct PlanStep {
  int from;
  int to;
};

class DownloadPlan {
 public:
  static constexpr PlanStep kSync{0, 5};
  static constexpr PlanStep kHeader{kSync.to, 20};
  static constexpr PlanStep kData{kHeader.to, 100};
  // The header's climb: one percent for every this many milliseconds of
  // waiting for its answer.
  static constexpr uint64_t kHeaderMsPerPercent = 1000;

  // When a command is handed to the worker, and whenever the bar must not
  // show an earlier download (a connection that changed under it).
  static constexpr int HandedOver() { return kSync.from; }
  // A sync that failed leaves the bar where the download started it.
  static constexpr int SyncFailed() { return kSync.from; }
  static constexpr int Synced() { return kSync.to; }

  // Whether the wait for the answer to a packet of `command` moves the bar:
  // only the header's (the packet that carries the download's own command).
  static constexpr bool ClimbsWhileAwaiting(uint32_t command) { return command == CMD_UPDATE_APROM; }
  // The bar after `waitedMs` of waiting for the header's answer: from the
  // sync's end towards the header's, by the time waited (not the number of
  // waits, so a timer that oversleeps does not slow it down), then still.
  static constexpr int HeaderWait(uint64_t waitedMs) {
    return int(std::min<uint64_t>(uint64_t(kHeader.to), uint64_t(kHeader.from) + waitedMs / kHeaderMsPerPercent));
  }
  // The bar once the header, with the image's first `sent` of `length`
  // bytes, is answered: at least the header's end, more for an image the
  // header carries in large part.
  static constexpr int HeaderDone(uint32_t sent, uint32_t length) {
    return std::clamp(Percent(sent, length), kHeader.to, kData.to);
  }
  // The bar once `sent` of `length` bytes are acknowledged.
  static constexpr int DataSent(uint32_t sent, uint32_t length) {
    return std::min(kData.from + Percent(sent, length) * (kData.to - kData.from) / 100, kData.to);
  }
  // A download that succeeded.
  static constexpr int Succeeded() { return kData.to; }

 private:
  static constexpr int Percent(uint32_t sent, uint32_t length) { return int(sent * 100 / length); }
};

}  // namespace quorlex
