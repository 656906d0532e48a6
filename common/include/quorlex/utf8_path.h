// A UTF-8 path (as the program keeps every path) as a std::filesystem::path
// for the standard file streams. On Windows such a path reaches the system
// as wide characters, so letters outside the ANSI code page work, and an
// absolute path longer than the 260-character limit allows gets the
// "\\?\" prefix, which lifts that limit. Text that is not UTF-8 gives an
// empty path, which no file opens.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace quorlex {

inline std::filesystem::path PathFromUtf8(std::string_view text) {
  std::filesystem::path path;
  try {
    path = std::filesystem::path(std::u8string(text.begin(), text.end()));
  } catch (const std::exception&) {
    return {};
  }
#ifdef _WIN32
  std::wstring wide = path.native();
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  // Room is left for a file name of 8.3 letters in a folder at the limit.
  constexpr std::size_t kLongPath = 260 - 12;
  const bool drive = wide.size() >= 3 && wide[1] == L':' && wide[2] == L'\\';
  const bool unc = wide.size() >= 2 && wide[0] == L'\\' && wide[1] == L'\\';
  if (wide.size() >= kLongPath && wide.rfind(L"\\\\?\\", 0) != 0) {
    if (drive) return std::filesystem::path(L"\\\\?\\" + wide);
    if (unc) return std::filesystem::path(L"\\\\?\\UNC\\" + wide.substr(2));
  }
  return std::filesystem::path(wide);
#else
  return path;
#endif
}

}  // namespace quorlex
