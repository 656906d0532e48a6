// A path as a message shows it: in the system's own separator, each one
// once. On Windows a path the user typed with forward slashes, or one made
// of a folder and a name joined with the wrong separator, reads as
// C:\Users\me\line.csv rather than C:/Users\me//line.csv; the leading two
// backslashes of a share (\\server\share) or of a device path (\\.\pipe\x,
// \\?\C:\...) stay. Elsewhere the path is shown as given, but for runs of
// slashes.
#pragma once

#include <string>
#include <string_view>

namespace quorlex {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

inline std::string DisplayPath(std::string_view path) {
  std::string shown;
  shown.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    char c = path[i];
#ifdef _WIN32
    if (c == '/') c = '\\';
#endif
    // A share's or a device path's two leading separators are one name.
    if (c == kPathSeparator && !shown.empty() && shown.back() == kPathSeparator && shown.size() > 1) continue;
    shown += c;
  }
#ifndef _WIN32
  // Only Windows gives two leading slashes a meaning.
  if (shown.size() > 1 && shown[0] == '/' && shown[1] == '/') shown.erase(0, 1);
#endif
  return shown;
}

// A file in a folder, joined with the system's separator.
inline std::string PathInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  if (last == '/' || last == kPathSeparator) return folder + name;
  return folder + kPathSeparator + name;
}

}  // namespace quorlex
