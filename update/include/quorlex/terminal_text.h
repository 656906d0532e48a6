// Text from outside (web pages, settings, other programs' answers) made safe
// to print on a terminal: no byte of it can move the cursor, change colours,
// set the window title or rewrite a line.
#pragma once

#include <string>
#include <string_view>

namespace quorlex {

// Returns `text` with every control character written as an escape:
// \t, \n, \r for those three, \xNN for the other bytes 0x00 to 0x1F, 0x7F
// and for bytes that are not part of valid UTF-8, \u0080 to \u009F for the
// C1 controls in UTF-8, and \\ for a backslash (so an escape in the output
// is always one made here). Everything else is kept as it is.
std::string EscapeForTerminal(std::string_view text);

}  // namespace quorlex
