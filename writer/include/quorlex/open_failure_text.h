// The texts that explain a writer that was found but could not be opened:
// the reason for an errno value, what to do about it, and the "No such USB
// device" box that carries them.
#pragma once

#include <string>

#include "quorlex/said_text.h"

namespace quorlex {

// The rules file that lets the user at the desk open the writer.
constexpr const char* kRulesFileName = "60-quorlex.rules";

// "permission denied" for EACCES and EPERM ("access denied" on Windows,
// and "another program is using it" for EBUSY there), else the system's
// text for the errno value, starting in lower case. In the current language
// (the system's text as the system gives it).
std::string OpenErrorReason(int error);
SaidText OpenErrorReasonSaid(int error);

// The text of the box shown when the search opened no writer. With no
// writer at all (error 0) it is "No such USB device" alone; when a writer
// was found at `path` but could not be opened, a second line names the
// node, the reason and what to do (on Linux, install the rules file when
// access was refused; on Windows, close the other program when it holds
// the writer). NoWriterBoxText is the box as shown (current language);
// NoWriterBox keeps its English too.
std::string NoWriterBoxText(int error, const std::string& path);
SaidText NoWriterBox(int error, const std::string& path);

}  // namespace quorlex
