// Names and paths compared without regard to the case of their ASCII
// letters, the same with every system's C library and locale (interface
// paths and series names are ASCII; other bytes must match exactly).
#pragma once

#include <string_view>

namespace quorlex {

inline bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace quorlex
