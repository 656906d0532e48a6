// The application-data folder: where it is and that it is made private.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "quorlex/app_data_folder.h"

namespace quorlex {
namespace {

namespace fs = std::filesystem;

// Sets XDG_DATA_HOME and HOME to chosen values, calls UserAppDataFolder, and checks both the path
// it returns and the folder it leaves on disk. A table covers an absolute, a relative and an unset
// XDG_DATA_HOME, and a last step puts a plain file in the way. The guard restores the earlier
// values at the end of its scope, so no case sees another's settings.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserAppDataFolder, WhereAndHowItIsMade) {
  const fs::path root = fs::temp_directory_path() / ("quorlex-appdata-" + std::to_string(getpid()));
  fs::remove_all(root);
  // Only the root is made here: "home" and "x" do not exist, so the call under test has to create
  // the missing parents too.
  fs::create_directories(root);
  const struct {
    const char* name;
    std::optional<std::string> xdg;
    std::string expected;
  } cases[] = {
      {"xdg_absolute", (root / "x/data/").string(), (root / "x/data").string()},
      {"xdg_relative_is_ignored", "relative/data", (root / "home/.local/share").string()},
      {"xdg_unset", std::nullopt, (root / "home/.local/share").string()},
  };
  for (const auto& c : cases) {
    ScopedEnv home("HOME", (root / "home").string());
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(UserAppDataFolder(), c.expected) << c.name;
    struct stat st {};
    ASSERT_EQ(stat(c.expected.c_str(), &st), 0) << c.name;
    EXPECT_TRUE(S_ISDIR(st.st_mode)) << c.name;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << c.name;
  }
  // A file where the folder should be: no folder.
  std::ofstream(root / "file");
  ScopedEnv xdg("XDG_DATA_HOME", (root / "file").string());
  EXPECT_EQ(UserAppDataFolder(), "");
  fs::remove_all(root);
}

}  // namespace
}  // namespace quorlex
