// How a command of the writer core ended, as a value. The core reports one
// for every command the worker ends (and for a "Transform" refused before
// any hand-over), beside the text of the box that told the user, so front
// ends never need to read the box text to know what happened. Each front end
// maps outcomes to what it reports (the command line: one exit-code table).
#pragma once

#include <string>

namespace quorlex {

enum class Outcome {
  None,              // no command has ended yet
  Running,           // the command was handed to the worker; its end comes later
  Success,           // connected; or the image went down and its checksum matched
  NoWriter,          // no writer found ("No such USB device")
  NoPermission,      // a writer is there but may not be opened
  HandshakeFailed,   // the boot loader did not complete the handshake
  Cancelled,         // a disconnect, a removal or a close cut the command short
  NotConnected,      // refused: the writer is not connected
  Busy,              // refused: another command is running
  NoSeries,          // refused: no IC series chosen ("Please choose [IC Serial]!")
  NoImage,           // no image to send (missing resource, or temp.bin unusable)
  TimedOut,          // an answer did not come in time ("Time out!")
  TransferFailed,    // a packet could not be written, or its answers kept failing
  NoChecksum,        // the image went down but the writer reported no checksum
  ChecksumMismatch,  // the writer's checksum differs from the image's
  StandInImage,      // refused before any packet: the image is a stand-in and the writer may be real
  ImageRefused,      // refused before any packet: the chosen image failed its checks
};

// A stable lower-case name, for JSON documents and traces.
const char* OutcomeName(Outcome outcome);

// The end of one command: its outcome and the text of the box that told the
// user about it (empty when no box was shown), as the box said it and in
// English (for the records that read the same in every language).
struct CommandEnd {
  Outcome outcome = Outcome::None;
  std::string text;
  std::string english;
};

}  // namespace quorlex
