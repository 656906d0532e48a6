// A folder for files that no other user may read or replace, made afresh
// under a name nobody could have taken before: mkdtemp (mode 0700) on
// POSIX systems; on Windows a random name in the given folder, which is
// the user's own temporary folder that other users cannot enter.
#pragma once

#include <filesystem>
#include <string>

namespace quorlex {

// Makes `prefix` followed by a fresh name in `parent`; the folder made, or
// an empty path with the reason in *reason.
std::filesystem::path MakePrivateFolder(const std::filesystem::path& parent, const std::string& prefix,
                                        std::string* reason);

}  // namespace quorlex
