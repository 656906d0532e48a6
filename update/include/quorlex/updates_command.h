// `quorlex-cli updates`: one pass of the update page's scan over all six
// rows, printed on the terminal.
#pragma once

#include <ostream>
#include <string>

namespace quorlex {

// Scans every row once (a failing row does not stop the others) and prints
// one line per row: its name, then "Ver " and the version and the download
// address, or "not found". baseUrlOrEmpty overrides the UpdateSiteBaseUrl
// setting. Returns the exit status: 0 when every row was found, else 1.
int RunUpdatesCommand(const std::string& baseUrlOrEmpty, std::ostream& out, std::ostream& err);

}  // namespace quorlex
