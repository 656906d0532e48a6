// The command line's exit statuses, and the one table that maps how a
// command of the writer core ended to them. Every subcommand and the
// processes of `transform --all` and `watch` report through this table.
#pragma once

#include "quorlex/outcome.h"

namespace quorlex {

constexpr int kExitOk = 0;        // a verified success (or a listing with writers)
constexpr int kExitFailed = 1;    // the command ran and failed
constexpr int kExitUsage = 2;     // the command line itself was wrong
constexpr int kExitNoWriter = 3;  // no writer to talk to
// The series' image is a stand-in and the writer is reached through the
// system's HID: nothing was sent. (doctor gives 4 for a writer that is
// found but cannot be opened; it never sends an image.)
constexpr int kExitStandIn = 4;
// The series' image, from a firmware folder, failed its checks: nothing
// was sent. `images` gives it when any image is refused.
constexpr int kExitImageRefused = 5;
// watch was interrupted (Ctrl-C) before its attempts were all done: 128
// plus the interrupt's signal number, as a shell reports it.
constexpr int kExitInterrupted = 130;

struct OutcomeExit {
  Outcome outcome;
  int status;
};

// Every outcome that is not listed here counts as a failure.
inline constexpr OutcomeExit kOutcomeExits[] = {
    {Outcome::Success, kExitOk},
    {Outcome::NoWriter, kExitNoWriter},
    {Outcome::NoPermission, kExitNoWriter},
    {Outcome::StandInImage, kExitStandIn},
    {Outcome::ImageRefused, kExitImageRefused},
};

constexpr int ExitCodeFor(Outcome outcome) {
  for (const OutcomeExit& row : kOutcomeExits)
    if (row.outcome == outcome) return row.status;
  return kExitFailed;
}

}  // namespace quorlex
