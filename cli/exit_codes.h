// The command line's exit statuses, and the one table that maps how a
// command of the writer core ended to them. Every subcommand and the
// processes of `transform --all` report through this table.
#pragma once

#include "quorlex/outcome.h"

namespace quorlex {

constexpr int kExitOk = 0;        // a verified success (or a listing with writers)
constexpr int kExitFailed = 1;    // the command ran and failed
constexpr int kExitUsage = 2;     // the command line itself was wrong
constexpr int kExitNoWriter = 3;  // no writer to talk to

struct OutcomeExit {
  Outcome outcome;
  int status;
};

// Every outcome that is not listed here counts as a failure.
inline constexpr OutcomeExit kOutcomeExits[] = {
    {Outcome::Success, kExitOk},
    {Outcome::NoWriter, kExitNoWriter},
    {Outcome::NoPermission, kExitNoWriter},
};

constexpr int ExitCodeFor(Outcome outcome) {
  for (const OutcomeExit& row : kOutcomeExits)
    if (row.outcome == outcome) return row.status;
  return kExitFailed;
}

}  // namespace quorlex
