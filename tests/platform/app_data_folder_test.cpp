// The application-data folder: where it is and that it is made private.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "portable_test.h"
#include "quorlex/app_data_folder.h"

namespace quorlex {
namespace {

namespace fs = std::filesystem;

using ScopedEnv = quorlex_test::ScopedEnvVar;

TEST(UserAppDataFolder, WhereAndHowItIsMade) {
  const quorlex_test::TempFolder folder("quorlex-appdata-");
  const fs::path& root = folder.path();
  const struct {
    const char* name;
    std::optional<std::string> xdg;
    // Compared as an exact string, so the trailing slash of "x/data/" must be gone from the
    // result.
    std::string expected;
  } cases[] = {
      {"xdg_absolute", (root / "x/data/").string(), (root / "x/data").string()},
      {"xdg_relative_is_ignored", "relative/data", (root / "home/.local/share").string()},
      {"xdg_unset", std::nullopt, (root / "home/.local/share").string()},
  };
  for (const auto& c : cases) {
    // Nothing here creates "home" or "x", so the call itself must make the missing parents too.
    // The third case expects the same path as the second and so meets a folder that already
    // exists.
    ScopedEnv home("HOME", (root / "home").string());
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(UserAppDataFolder(), c.expected) << c.name;
    struct stat st {};
    ASSERT_EQ(stat(c.expected.c_str(), &st), 0) << c.name;
    EXPECT_TRUE(S_ISDIR(st.st_mode)) << c.name;
    // The mask drops the file type bits, leaving the permissions: all for the owner, none for
    // group or others.
    EXPECT_EQ(st.st_mode & 0777, 0700u) << c.name;
  }
  // A file where the folder should be: no folder.
  std::ofstream(root / "file");
  // An absolute path that can't be a folder must give an empty string, not the fallback under
  // HOME.
  ScopedEnv xdg("XDG_DATA_HOME", (root / "file").string());
  EXPECT_EQ(UserAppDataFolder(), "");
}

}  // namespace
}  // namespace quorlex
