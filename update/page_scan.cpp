// The text scan of a product page: "%20" as a blank, the first match of the
// prefix, the link text up to the next double quote, and the version between
// a "V" marker and the archive extension of the upper-case address.
#include "quorlex/page_scan.h"

namespace quorlex {
namespace {

// Copies text with every "%20" turned into one blank, left to right, without
// looking again at what a replacement produced.
std::string ReplaceEncodedBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  for (;;) {
    const size_t hit = text.find("%20", from);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(from, hit - from));
    out.push_back(' ');
    from = hit + 3;
  }
  out.append(text.substr(from));
  return out;
}

// ASCII upper case; bytes above 0x7F are kept as they are.
std::string UpperCopy(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Position just past the version marker, or npos. A marker at the very start
// of the copy does not count; the next kind of marker is tried instead.
size_t VersionStart(std::string_view upper) {
  for (std::string_view marker : {std::string_view("_V"), std::string_view(" V"), std::string_view("V")}) {
    const size_t at = upper.find(marker);
    if (at != std::string_view::npos && at > 0) return at + marker.size();
  }
  return std::string_view::npos;
}

}  // namespace

ScanResult ScanPageText(std::string_view pageText, std::string_view baseUrl, std::string_view prefix) {
  ScanResult result;
  if (pageText.empty()) {
    result.failure = ScanFailure::kEmptyText;
    return result;
  }
  const std::string text = ReplaceEncodedBlanks(pageText);
  const size_t start = text.find(prefix);
  if (start == std::string::npos) {
    result.failure = ScanFailure::kNoPrefix;
    return result;
  }
  const size_t quote = text.find('"', start + prefix.size());
  if (quote != std::string::npos) result.linkText = text.substr(start, quote - start);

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
  size_t extension = upper.find(".ZIP", versionStart);
  if (extension == std::string::npos) extension = upper.find(".RAR", versionStart);
  if (extension == std::string::npos) {
    result.failure = ScanFailure::kNoExtension;
    return result;
  }
  result.version = upper.substr(versionStart, extension - versionStart);
  result.failure = ScanFailure::kNone;
  return result;
}

}  // namespace quorlex
