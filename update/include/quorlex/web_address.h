// Whether an address is a web address: its scheme is http or https (in any
// letter case). The update scan fetches only such addresses, and the link
// control opens only such addresses, so that no setting, page or redirect
// can make Quorlex read a local file or start another kind of handler.
#pragma once

#include <string_view>

namespace quorlex {

inline bool IsWebAddress(std::string_view address) {
  auto startsWithNoCase = [address](std::string_view scheme) {
    if (address.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
      char c = address[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != scheme[i]) return false;
    }
    return true;
  };
  return startsWithNoCase("http://") || startsWithNoCase("https://");
}

}  // namespace quorlex
