// Texts for a writer that was found but could not be opened.
#include "quorlex/open_failure_text.h"

#include <cerrno>
#include <cstring>

namespace quorlex {

std::string OpenErrorReason(int error) {
#ifdef _WIN32
  if (error == EACCES || error == EPERM) return "access denied";
  if (error == EBUSY) return "another program is using it";
#else
  if (error == EACCES || error == EPERM) return "permission denied";
#endif
  std::string reason = std::strerror(error);
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = char(reason[0] - 'A' + 'a');
  return reason;
}

std::string NoWriterBoxText(int error, const std::string& path) {
  std::string text = "No such USB device";
  if (error == 0 || path.empty()) return text;
  text += "\nThe writer at " + path + " was found but cannot be opened: " + OpenErrorReason(error) + ". ";
#ifdef _WIN32
  // No rules file on Windows: the writer is held by another program, or
  // the system refused access.
  if (error == EBUSY) {
    text += "Close the program that is using it and try again.";
    return text;
  }
#else
  if (error == EACCES || error == EPERM) {
    text += std::string("Install ") + kRulesFileName + " (see the user guide) and plug the writer in again.";
    return text;
  }
#endif
  text += "Plug the writer in again; quorlex-cli doctor tells more.";
  return text;
}

}  // namespace quorlex
