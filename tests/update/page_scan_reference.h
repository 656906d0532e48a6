// The product-page text scan written from its rules, apart from the
// product's code: decode every "%20" of the whole page, then search the
// copy, and find the version in the address as the rules say. Slow on pages
// full of "%20", but plain enough to be trusted; the tests and the fuzz
// target hold the product scan to it, field for field.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "quorlex/page_scan.h"

namespace quorlex::reference {

// First occurrence of `needle` in `text` at or after `from`, or npos.
inline size_t Find(std::string_view text, std::string_view needle, size_t from = 0) {
  if (from > text.size()) return std::string_view::npos;
  if (needle.empty()) return from;
  return text.find(needle, from);
}

// The text with every "%20" turned into one blank, left to right; what a
// replacement produced is not looked at again ("%2%200" gives "%2 0").
inline std::string ReplaceEncodedBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 3) == "%20") {
      out += ' ';
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

inline ScanResult Refused(ScanFailure failure) {
  ScanResult result;
  result.failure = failure;
  return result;
}

// The version half of the scan, from the rules themselves: in an upper-case
// copy of the whole download address (ASCII letters only), the version
// starts after the first "_V"; when there is none, after the first " V";
// when there is neither, after the first "V". Each marker counts by its
// first occurrence alone, and that occurrence does not count when it opens
// the copy: the next marker is tried. The version runs from there up to the
// first ".ZIP" at or after its start or, when there is none, the first
// ".RAR"; it may be empty, and longer than kMaxVersionLength it is refused.
inline ScanResult WithVersion(ScanResult result) {
  std::string upper;
  for (unsigned char c : result.address) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  size_t versionStart = std::string::npos;
  for (const std::string marker : {"_V", " V", "V"}) {
    const size_t first = upper.find(marker);
    if (first != std::string::npos && first != 0) {
      versionStart = first + marker.size();
      break;
    }
  }
  size_t extension = std::string::npos;
  for (const std::string name : {".ZIP", ".RAR"}) {
    if (versionStart == std::string::npos || extension != std::string::npos) break;
    extension = upper.find(name, versionStart);
  }
  if (versionStart == std::string::npos || extension == std::string::npos) {
    // The address stays handed over; no version is shown.
    result.failure = versionStart == std::string::npos ? ScanFailure::kNoMarker : ScanFailure::kNoExtension;
    return result;
  }
  std::string version = upper.substr(versionStart, extension - versionStart);
  if (version.size() > kMaxVersionLength) return Refused(ScanFailure::kBadVersion);
  result.version = std::move(version);
  result.failure = ScanFailure::kNone;
  return result;
}

inline ScanResult ScanPageText(std::string_view pageText, std::string_view baseUrl, std::string_view prefix) {
  ScanResult result;
  if (pageText.empty()) {
    result.failure = ScanFailure::kEmptyText;
    return result;
  }
  const std::string text = ReplaceEncodedBlanks(pageText);
  const size_t start = Find(text, prefix);
  if (start == std::string::npos) {
    result.failure = ScanFailure::kNoPrefix;
    return result;
  }
  const size_t quote = text.find('"', start + prefix.size());
  const size_t linkLength = quote == std::string::npos ? 0 : quote - start;
  // Measured before anything is copied: a page can make the link text as
  // long as itself.
  if (baseUrl.size() > kMaxAddressLength || linkLength > kMaxAddressLength - baseUrl.size()) {
    return Refused(ScanFailure::kBadAddress);
  }
  if (std::any_of(baseUrl.begin(), baseUrl.end(), IsControlByte) ||
      std::any_of(text.begin() + static_cast<std::ptrdiff_t>(start),
                  text.begin() + static_cast<std::ptrdiff_t>(start + linkLength), IsControlByte)) {
    return Refused(ScanFailure::kBadAddress);
  }
  result.linkText = text.substr(start, linkLength);

  // The download address is the base address followed by the link text;
  // it is handed over before any version is looked for.
  result.address = std::string(baseUrl) + result.linkText;
  result.addressFound = true;
  return WithVersion(std::move(result));
}

}  // namespace quorlex::reference
