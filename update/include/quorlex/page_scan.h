// The text half of a product-page scan: given the page text, the site's base
// address and a path prefix, find the first link that starts with the prefix,
// build its download address and read the version out of it. Pure text, no
// network: the same function serves the scan thread, the command line, the
// benchmark and the fuzz target.
#pragma once

#include <string>
#include <string_view>

namespace quorlex {

// Where a scan of page text stopped. Everything after kNoPrefix has already
// produced a download address.
enum class ScanFailure {
  kNone,         // address and version found
  kEmptyText,    // no line was read
  kNoPrefix,     // the prefix is not in the page
  kNoMarker,     // no "_V", " V" or "V" past the address's first character
  kNoExtension,  // no ".ZIP" and no ".RAR" after the version marker
};

struct ScanResult {
  ScanFailure failure = ScanFailure::kEmptyText;
  // True once the prefix was found: `address` is then the download address
  // (base address + link text), whether or not a version followed.
  bool addressFound = false;
  std::string linkText;
  std::string address;
  // Upper-case version text, possibly empty; valid when failure is kNone.
  std::string version;
};

// Runs the text scan. Every "%20" of the page counts as a blank; the link
// text runs from the first occurrence of the prefix up to the next double
// quote (empty when none follows); the version is read from an upper-case
// copy of the whole address: after the first "_V", else " V", else "V"
// (none at position 0), up to the first ".ZIP" after it, else ".RAR".
// Linear in the length of the page.
ScanResult ScanPageText(std::string_view pageText, std::string_view baseUrl,
                        std::string_view prefix);

}  // namespace quorlex
