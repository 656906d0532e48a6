// Names of command outcomes.
#include "quorlex/outcome.h"

namespace quorlex {

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::None: return "none";
    case Outcome::Running: return "running";
    case Outcome::Success: return "success";
    case Outcome::NoWriter: return "no writer";
    case Outcome::NoPermission: return "no permission";
    case Outcome::HandshakeFailed: return "handshake failed";
    case Outcome::Cancelled: return "cancelled";
    case Outcome::NotConnected: return "not connected";
    case Outcome::Busy: return "busy";
    case Outcome::NoSeries: return "no series";
    case Outcome::NoImage: return "no image";
    case Outcome::TimedOut: return "timed out";
    case Outcome::TransferFailed: return "transfer failed";
    case Outcome::NoChecksum: return "no checksum";
    case Outcome::ChecksumMismatch: return "checksum mismatch";
    case Outcome::StandInImage: return "stand-in-image";
    case Outcome::ImageRefused: return "image-refused";
  }
  return "?";
}

}  // namespace quorlex
