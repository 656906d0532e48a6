// A distributor's build (QUORLEX_TRUSTED_PUBLIC_KEY set, as this test
// program's copy of the settings code is built) trusts only its own key:
// the FirmwareTrustedPublicKey setting is then ignored.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "quorlex/update_settings.h"
#include "update_fixtures.h"

namespace quorlex {
namespace {

TEST(TrustedKeyBuild, TheBuildsKeyWinsOverTheSetting) {
  test::TempDir dir;
  test::ScopedEnv xdg("XDG_CONFIG_HOME", dir.path().string());
  EXPECT_EQ(TrustedPublicKey(), QUORLEX_TEST_BUILD_KEY);
  std::filesystem::create_directories(dir.path() / "Quorlex");
  std::ofstream(dir.path() / "Quorlex" / "Quorlex.conf")
      << "[General]\nFirmwareTrustedPublicKey=RWSX6gSfs4t+G+/MYHO/bRpEOqRK83wwy29un+zS0QpWq4jE2/KvJIcn\n";
  EXPECT_EQ(TrustedPublicKey(), QUORLEX_TEST_BUILD_KEY);
}

}  // namespace
}  // namespace quorlex
