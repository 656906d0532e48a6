// One attempt of a watch session, run as a child process of watch
// (`quorlex-cli watch --attempt --device PATH --series N --prepared-image
// FILE --prepared-sha256 HEX [--sim-fd FD] [--allow-stand-in-images]`):
// load the session's image that watch checked and prepared (refused when
// its SHA-256 differs), connect to the one writer, re-flash it, and say
// how it went as one JSON document on standard output (the record's
// columns it knows, attempt_record.h), its progress as JSON
// lines on standard error. SIGTERM (on Windows a byte on standard input)
// gives the attempt up the safe way: the
// connection is taken down, which sends the farewell packet when the
// writer is connected and aborts an exchange in progress.
#pragma once

#include <string>

#include "attempt_record.h"

namespace quorlex {

struct AttemptOptions {
  std::string device;
  int series = 0;
  int simFd = -1;  // >= 0: the simulated bus of the watch process
  std::string preparedImage, preparedSha256;
  bool allowStandIns = false;
};

// Runs the attempt; returns the exit status (0 success, 1 otherwise).
int RunAttempt(const AttemptOptions& options);

}  // namespace quorlex
