// The product-page text scan as it first was: decode every "%20" of the
// whole page, then search the copy. Slow on pages full of "%20", but plain
// enough to be trusted; the tests and the fuzz target hold the product scan
// to it, field for field.
#pragma once

#include <string.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "quorlex/page_scan.h"

namespace quorlex::reference {

// First occurrence of `needle` in `text` at or after `from`, or npos.
inline size_t Find(std::string_view text, std::string_view needle, size_t from = 0) {
  if (from > text.size()) return std::string_view::npos;
  if (needle.empty()) return from;
  return text.find(needle, from);
}

// Copies text with every "%20" turned into one blank, left to right, without
// looking again at what a replacement produced. Stretches without a "%" are
// found with memchr and copied whole; where "%" signs come thick (a page of
// encoded blanks), the copy goes byte by byte until 64 bytes pass without
// one.
inline std::string ReplaceEncodedBlanks(std::string_view text) {
  std::string out(text.size(), '\0');
  char* o = out.data();
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const auto* percent = static_cast<const char*>(memchr(p, '%', static_cast<size_t>(end - p)));
    const char* stop = percent != nullptr ? percent : end;
    std::memcpy(o, p, static_cast<size_t>(stop - p));
    o += stop - p;
    p = stop;
    const char* lastPercent = p;
    while (p < end && p - lastPercent < 64) {
      if (*p == '%') {
        lastPercent = p;
        if (end - p >= 3 && p[1] == '2' && p[2] == '0') {
          *o++ = ' ';
          p += 3;
          continue;
        }
      }
      *o++ = *p++;
    }
  }
  out.resize(static_cast<size_t>(o - out.data()));
  return out;
}

// ASCII upper case; bytes above 0x7F are kept as they are.
inline std::string UpperCopy(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Position just past the version marker, or npos. A marker at the very start
// of the copy does not count; the next kind of marker is tried instead.
inline size_t VersionStart(std::string_view upper) {
  for (std::string_view marker : {std::string_view("_V"), std::string_view(" V"), std::string_view("V")}) {
    const size_t at = Find(upper, marker);
    if (at != std::string_view::npos && at > 0) return at + marker.size();
  }
  return std::string_view::npos;
}

inline ScanResult Refused(ScanFailure failure) {
  ScanResult result;
  result.failure = failure;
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

  result.address.reserve(baseUrl.size() + result.linkText.size());
  result.address.append(baseUrl);
  result.address.append(result.linkText);
  result.addressFound = true;

  const std::string upper = UpperCopy(result.address);
  const size_t versionStart = VersionStart(upper);
  if (versionStart == std::string::npos) {
    result.failure = ScanFailure::kNoMarker;
    return result;
  }
  size_t extension = Find(upper, ".ZIP", versionStart);
  if (extension == std::string::npos) extension = Find(upper, ".RAR", versionStart);
  if (extension == std::string::npos) {
    result.failure = ScanFailure::kNoExtension;
    return result;
  }
  // The version is a piece of the address, so it holds no control
  // character; only its length is left to check.
  if (extension - versionStart > kMaxVersionLength) return Refused(ScanFailure::kBadVersion);
  result.version = upper.substr(versionStart, extension - versionStart);
  result.failure = ScanFailure::kNone;
  return result;
}

}  // namespace quorlex::reference
