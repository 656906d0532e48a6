// Texts for a writer that was found but could not be opened.
#include "quorlex/open_failure_text.h"

#include <cerrno>
#include <cstring>

namespace quorlex {

SaidText OpenErrorReasonSaid(int error) {
#ifdef _WIN32
  if (error == EACCES || error == EPERM) return Say(QLX_TEXT("Boxes", "access denied"));
  if (error == EBUSY) return Say(QLX_TEXT("Boxes", "another program is using it"));
#else
  if (error == EACCES || error == EPERM) return Say(QLX_TEXT("Boxes", "permission denied"));
#endif
  // The system's own words, as it gives them.
  std::string reason = std::strerror(error);
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = char(reason[0] - 'A' + 'a');
  return SaidAsIs(std::move(reason));
}

std::string OpenErrorReason(int error) { return OpenErrorReasonSaid(error).shown; }

SaidText NoWriterBox(int error, const std::string& path) {
  if (error == 0 || path.empty()) return Say(QLX_TEXT("Boxes", "No such USB device"));
  const SaidText reason = OpenErrorReasonSaid(error);
#ifdef _WIN32
  // No rules file on Windows: the writer is held by another program, or
  // the system refused access.
  if (error == EBUSY) {
    return Say(QLX_TEXT("Boxes", "No such USB device\nThe writer at %1 was found but cannot be opened: %2. "
                                 "Close the program that is using it and try again."),
               {path, reason});
  }
#else
  if (error == EACCES || error == EPERM) {
    return Say(QLX_TEXT("Boxes", "No such USB device\nThe writer at %1 was found but cannot be opened: %2. "
                                 "Install %3 (see the user guide) and plug the writer in again."),
               {path, reason, kRulesFileName});
  }
#endif
  return Say(QLX_TEXT("Boxes", "No such USB device\nThe writer at %1 was found but cannot be opened: %2. "
                               "Plug the writer in again; quorlex-cli doctor tells more."),
             {path, reason});
}

std::string NoWriterBoxText(int error, const std::string& path) { return NoWriterBox(error, path).shown; }

}  // namespace quorlex
