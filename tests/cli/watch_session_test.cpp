// The simulated production sessions of `quorlex-cli watch` (the table in
// watch_session_cases.h), one test each, and a record with another header,
// run through the real program on every system: the same source is built
// into the Linux and the Windows watch tests.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "portable_test.h"
#include "watch_session_cases.h"

namespace fs = std::filesystem;

namespace {

// Runs quorlex-cli `args` in a test folder of its own: neither the user's
// settings nor their firmware folder; temporary files in the test's own
// folder.
quorlex_test::CliResult RunWatch(const fs::path& dir, const std::vector<std::string>& args) {
  fs::create_directories(dir / "data");
  fs::create_directories(dir / "tmp");
  return quorlex_test::RunCli(QUORLEX_CLI, args, dir,
                              {{"XDG_CONFIG_HOME", (dir / "config").string()},
                               {"QUORLEX_FIRMWARE_DIR", ""},
                               {"TMPDIR", (dir / "tmp").string()}},
                              false, std::chrono::seconds(60));
}

class WatchSession : public ::testing::TestWithParam<size_t> {
 protected:
  quorlex_test::TempFolder dir_{"quorlex-watch-"};
};

class WatchSessionRecord : public ::testing::Test {
 protected:
  quorlex_test::CliResult Watch(const std::string& simulate, std::vector<std::string> extra) {
    std::vector<std::string> args = {"watch", "--series", "ZK34A", "--simulate=" + simulate, "--log", log_.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunWatch(dir_.path(), args);
  }
  quorlex_test::TempFolder dir_{"quorlex-watch-"};
  fs::path log_ = dir_.path() / "line.csv";
};

TEST_P(WatchSession, SimulatedSession) {
  const quorlex_test::SessionCase& c = quorlex_test::SessionCases()[GetParam()];
  const fs::path log = dir_.path() / "line.csv";
  quorlex_test::PrepareRecord(c, log);
  const quorlex_test::CliResult run = RunWatch(dir_.path(), quorlex_test::SessionArguments(c, log));
  quorlex_test::CheckSession(c, run, log, quorlex_test::Slurp(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk34a.bin"));
}

// A record that starts with another header (an older version's, without
// image_sha256, or anything else) is not appended to: watch says so in one
// line naming the file and stops before its first attempt. This version's
// header is appended to.
TEST_F(WatchSessionRecord, RecordWithAnotherHeaderIsNotAppendedTo) {
  const std::vector<std::string>& columns = quorlex_test::kRecordColumns;
  std::string oldHeader;
  for (size_t i = 0; i + 1 < columns.size(); ++i) oldHeader += (i ? "," : "") + columns[i];
  const std::string oldRecord = oldHeader + "\r\n" +
      "2026-12-16T08:26:35.066+00:00,2026-12-16T08:26:35.466+00:00,\"/dev/hidraw3\",\"1-1.2\",\"\",0x40,0x00235100,"
      "0xFFFFFF7F,0x0001F000,\"ZK34A\",56268,0xC4DF,0xC4DF,success,0.400,\"\"\r\n";
  for (const std::string& before : {oldRecord, std::string("not,our,header\r\n"), std::string("x")}) {
    SCOPED_TRACE(before.substr(0, 20));
    std::ofstream(log_, std::ios::binary | std::ios::trunc) << before;
    const quorlex_test::CliResult run = Watch("count=2", {"--json"});
    ASSERT_NE(run.status, -1) << "watch did not end";
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorlex-cli: the record " + log_.string() +
                           " starts with another header than this version's (an older record?); nothing is "
                           "appended to it: name a new file\n");
    EXPECT_EQ(run.out.find("\"start\""), std::string::npos) << run.out;  // no attempt started
    EXPECT_EQ(quorlex_test::Slurp(log_), before);
  }
  fs::remove(log_);
  ASSERT_EQ(Watch("count=1", {"--count", "1"}).status, 0);
  ASSERT_EQ(Watch("count=1", {"--count", "1"}).status, 0);
  const quorlex_test::Csv csv = quorlex_test::ParseCsv(quorlex_test::Slurp(log_));
  EXPECT_TRUE(csv.complete) << "the record ends inside a row";
  EXPECT_TRUE(csv.wellFormed);
  ASSERT_FALSE(csv.rows.empty()) << "no header";
  EXPECT_EQ(csv.rows[0], columns);
  for (size_t r = 1; r < csv.rows.size(); ++r) EXPECT_EQ(csv.rows[r].size(), columns.size()) << "row " << r;
  EXPECT_EQ(quorlex_test::Records(csv).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Sessions, WatchSession, ::testing::Range<size_t>(0, quorlex_test::SessionCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                           return std::string(quorlex_test::SessionCases()[info.param].name);
                         });

}  // namespace
