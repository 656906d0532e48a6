// libFuzzer target for the product-page text scan. The input is split into
// a base address, a prefix and a page; whatever they hold, the scan must not
// crash, its result must agree with its own rules, and it must equal, field
// for field, the result of the first implementation, which decoded every
// "%20" of the whole page before searching it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "page_scan_reference.h"
#include "quorlex/page_scan.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Layout: base '\0' prefix '\0' page (missing parts are empty).
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t a = input.find('\0');
  const std::string_view base = input.substr(0, a);
  std::string_view rest = a == std::string_view::npos ? std::string_view() : input.substr(a + 1);
  const size_t b = rest.find('\0');
  const std::string_view prefix = rest.substr(0, b);
  const std::string_view page = b == std::string_view::npos ? std::string_view() : rest.substr(b + 1);

  const quorlex::ScanResult r = quorlex::ScanPageText(page, base, prefix);
  const quorlex::ScanResult want = quorlex::reference::ScanPageText(page, base, prefix);
  Check(r.failure == want.failure);
  Check(r.addressFound == want.addressFound);
  Check(r.linkText == want.linkText);
  Check(r.address == want.address);
  Check(r.version == want.version);
  using quorlex::ScanFailure;
  Check((r.failure == ScanFailure::kEmptyText) == page.empty());
  Check(r.addressFound == (r.failure == ScanFailure::kNone || r.failure == ScanFailure::kNoMarker ||
                           r.failure == ScanFailure::kNoExtension));
  if (!r.addressFound) {
    Check(r.address.empty() && r.linkText.empty());
    return 0;
  }
  // The address is the base followed by the link text, which starts with
  // the prefix (or is empty) and holds no double quote.
  Check(r.address == std::string(base) + r.linkText);
  Check(r.linkText.empty() || r.linkText.compare(0, prefix.size(), prefix) == 0);
  Check(r.linkText.find('"', prefix.size()) == std::string::npos);
  // Every "%20" of the page became a blank, and no new one can arise.
  Check(r.linkText.find("%20") == std::string::npos);
  // Nothing past its bounds reaches the row.
  Check(r.address.size() <= quorlex::kMaxAddressLength);
  for (char c : r.address) Check(!quorlex::IsControlByte(c));
  if (r.failure == ScanFailure::kNone) {
    // The version is a piece of the upper-case address followed by an
    // archive extension.
    const std::string upper = Upper(r.address);
    Check(upper.find(r.version + ".ZIP") != std::string::npos || upper.find(r.version + ".RAR") != std::string::npos);
    Check(Upper(r.version) == r.version);
    Check(r.version.size() <= quorlex::kMaxVersionLength);
  }
  return 0;
}
