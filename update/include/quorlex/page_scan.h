// The text half of a product-page scan: given the page text, the site's base
// address and a path prefix, find the first link that starts with the prefix,
// build its download address and read the version out of it. Pure text, no
// network: the same function serves the scan thread, the command line, the
// benchmark and the fuzz target.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorlex {

// Bounds on what a page may put in front of the user. A download address
// longer than kMaxAddressLength, or a version longer than kMaxVersionLength,
// or either holding a control character (the "\r\n" that joins the page's
// lines included) fails the step like a missing marker, and nothing of it
// reaches the row.
constexpr std::size_t kMaxAddressLength = 2048;
constexpr std::size_t kMaxVersionLength = 64;

// True for the bytes 0x00 to 0x1F and 0x7F.
constexpr bool IsControlByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

// Where a scan of page text stopped. Everything after kNoPrefix has already
// produced a download address.
enum class ScanFailure {
  kNone,         // address and version found
  kEmptyText,    // no line was read
  kNoPrefix,     // the prefix is not in the page
  kNoMarker,     // no "_V", " V" or "V" past the address's first character
  kNoExtension,  // no ".ZIP" and no ".RAR" after the version marker
  kBadAddress,   // the address is too long or holds a control character
  kBadVersion,   // the version is too long
};

struct ScanResult {
  ScanFailure failure = ScanFailure::kEmptyText;
  // True once the prefix was found and the address is within its bounds:
  // `address` is then the download address (base address + link text),
  // whether or not a version followed. False again when the version broke
  // its bound, so that a refused page changes nothing on the row.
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
// Addresses and versions past their bounds are refused (see above). Linear
// in the length of the page whatever it holds; a refused address is never
// copied whole.
ScanResult ScanPageText(std::string_view pageText, std::string_view baseUrl,
                        std::string_view prefix);

}  // namespace quorlex
