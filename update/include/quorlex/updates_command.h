// `quorlex-cli updates`: one pass of the update page's scan over all six
// rows, printed on the terminal or as JSON.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "quorlex/page_fetch.h"

namespace quorlex {

// Exit statuses of the command.
constexpr int kUpdatesAllFound = 0;
constexpr int kUpdatesSomeMissing = 1;
constexpr int kUpdatesBadBaseUrl = 2;

struct UpdatesCommandOptions {
  // --base-url; overrides the UpdateSiteBaseUrl setting.
  std::optional<std::string> baseUrl;
  // One JSON array with an object per row instead of the text lines.
  bool json = false;
  FetchOptions fetch;
};

// Scans every row once (a failing row does not stop the others) and prints
// one line per row: its name, then "Ver " and the version and the download
// address, or "not found"; every control character from a page is escaped.
// With json, prints an array of {"name", "version", "address", "found"}
// (version and address are null for a row not found). A base address that
// is not http or https (from --base-url, the environment or the settings
// file) is refused with one line on `err`. Returns kUpdatesAllFound,
// kUpdatesSomeMissing or kUpdatesBadBaseUrl.
int RunUpdatesCommand(const UpdatesCommandOptions& options, std::ostream& out, std::ostream& err);

// The same, in text, with baseUrlOrEmpty as --base-url when not empty.
int RunUpdatesCommand(const std::string& baseUrlOrEmpty, std::ostream& out, std::ostream& err);

}  // namespace quorlex
