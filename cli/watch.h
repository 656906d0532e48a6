// quorlex-cli watch: a production line. Every writer present at the start
// or plugged in later is re-flashed with one series' image, several at once,
// each by a child process of this program (the writer core keeps
// process-wide state). A writer left plugged in after its attempt waits
// until it is pulled out and plugged in again. The session ends after
// --count attempts or on Ctrl-C (running attempts finish; a second Ctrl-C
// gives them up the safe way). Each attempt can be recorded as a CSV row
// (--log), and every event can be followed as JSON lines (--json).
#pragma once

namespace quorlex {

// argv[1] is "watch". Returns the exit status: 0 when every attempt
// succeeded, 1 when one failed or the log could not be written, 2 for a
// usage error, 130 after an interrupt.
int RunWatchCommand(int argc, char** argv);

}  // namespace quorlex
