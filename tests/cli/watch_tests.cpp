// quorlex-cli watch end to end: simulated production sessions through the
// real program, its CSV record read back as CSV, a kill -9 in the middle of
// a session, and a record that cannot be written. (Ctrl-C, which every
// system's build is tested for, is in watch_interrupt_test.cpp.)
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "quorlex/image_file.h"
#include "quorlex/image_info.h"
#include "watch_session.h"

namespace fs = std::filesystem;
using quorlex_test::Csv;
using quorlex_test::ParseCsv;
using quorlex_test::Slurp;
using quorlex_test::Records;
using quorlex_test::WatchRun;
using Record = std::map<std::string, std::string>;
const std::vector<std::string>& kColumns = quorlex_test::kRecordColumns;

namespace {

class WatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = temp_.path();
    fs::create_directories(dir_ / "data");
    log_ = dir_ / "line.csv";
  }

  std::vector<std::string> Args(const std::string& simulate, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--series", "ZK34A", "--simulate=" + simulate, "--log", log_.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  // The record, checked to be whole and well-formed CSV with our header.
  std::vector<Record> Log() {
    const Csv csv = ParseCsv(Slurp(log_));
    EXPECT_TRUE(csv.complete) << "the record ends inside a row";
    EXPECT_TRUE(csv.wellFormed);
    if (csv.rows.empty()) {
      ADD_FAILURE() << "no header";
      return {};
    }
    EXPECT_EQ(csv.rows[0], kColumns);
    for (size_t r = 1; r < csv.rows.size(); ++r) EXPECT_EQ(csv.rows[r].size(), kColumns.size()) << "row " << r;
    return Records(csv);
  }

  quorlex_test::TempFolder temp_{"quorlex-watch-"};
  fs::path dir_, log_;
};

// kill -9 in the middle: every attempt that ended has its whole row and the
// file still reads as CSV.
TEST_F(WatchTest, RecordSurvivesKill) {
  WatchRun run(QUORLEX_CLI, Args("arrive=0:0.2:0.4:0.6:0.8:1:1.2:1.4,delay=1", {"--jobs", "2"}), dir_);
  ASSERT_TRUE(run.WaitForOutput(
      [](const std::string& out) {
        size_t n = 0;
        for (size_t at = out.find("success"); at != std::string::npos; at = out.find("success", at + 1)) ++n;
        return n >= 2;
      },
      20))
      << run.Out();
  run.Signal(SIGKILL);
  run.Wait(5);
  const std::vector<Record> rows = Log();
  EXPECT_GE(rows.size(), 2u);
  for (const Record& r : rows) EXPECT_EQ(r.at("result"), "success");
}

TEST_F(WatchTest, UnwritableRecordStopsTheSession) {
  // A folder in the log's place: nothing starts.
  {
    fs::create_directories(dir_ / "folder.csv");
    WatchRun run(QUORLEX_CLI, {"--series", "ZK34A", "--simulate=count=2", "--log", (dir_ / "folder.csv").string()},
                 dir_);
    const std::optional<int> status = run.Wait(10);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 1);
    EXPECT_NE(run.Err().find("cannot write the log"), std::string::npos) << run.Err();
    EXPECT_EQ(run.Out().find("success"), std::string::npos);
  }
  // A record that fails in the middle of the session, and every other
  // kind of target: watch_targets_test.cpp.
}

// One image per session: the attempts load the image watch checked, from
// a private file, and take no lock on the application-data folder; with
// another program holding that lock for the whole session, 16 attempts at
// once all succeed.
TEST_F(WatchTest, AttemptsTakeNoLockOnTheDataFolder) {
  std::string error;
  std::unique_ptr<quorlex::FolderLock> held = quorlex::LockFolder((dir_ / "data").string(), 0, &error);
  ASSERT_TRUE(held) << error;
  WatchRun run(QUORLEX_CLI, Args("count=16", {"--count", "16"}), dir_);
  const std::optional<int> status = run.Wait(60);
  ASSERT_TRUE(status) << run.Out() << run.Err();
  EXPECT_EQ(*status, 0) << run.Out() << run.Err();
  const std::vector<Record> rows = Log();
  ASSERT_EQ(rows.size(), 16u);
  for (const Record& r : rows) EXPECT_EQ(r.at("result"), "success") << r.at("place") << ": " << r.at("error");
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));  // the private copy is gone
}

// While a session runs, its image lies in a folder only this user may
// enter, in a file only this user may read.
TEST_F(WatchTest, TheSessionsImageIsPrivate) {
  WatchRun run(QUORLEX_CLI, Args("count=1,delay=2", {"--count", "1", "--json"}), dir_);
  ASSERT_TRUE(run.WaitForOutput([](const std::string& out) { return out.find("\"start\"") != std::string::npos; }, 20))
      << run.Out() << run.Err();
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(dir_ / "tmp")) folders.push_back(entry.path());
  ASSERT_EQ(folders.size(), 1u);
  struct stat folder, file;
  ASSERT_EQ(lstat(folders[0].c_str(), &folder), 0);
  ASSERT_EQ(lstat((folders[0] / "image.bin").c_str(), &file), 0);
  EXPECT_TRUE(S_ISDIR(folder.st_mode));
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  EXPECT_TRUE(S_ISREG(file.st_mode));
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  const std::string image = Slurp(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk34a.bin");
  EXPECT_EQ(Slurp(folders[0] / "image.bin"), image);
  ASSERT_EQ(run.Wait(30), std::optional<int>(0)) << run.Err();
  EXPECT_TRUE(fs::is_empty(dir_ / "tmp"));
  // Its start and end events name the image by its SHA-256.
  const std::string sha256 = quorlex::Sha256Hex(std::span(reinterpret_cast<const uint8_t*>(image.data()), image.size()));
  int named = 0;
  std::istringstream lines(run.Out());
  for (std::string line; std::getline(lines, line);) {
    if (line.find("\"event\":\"start\"") != std::string::npos || line.find("\"event\":\"end\"") != std::string::npos) {
      EXPECT_NE(line.find("\"image_sha256\":\"" + sha256 + "\""), std::string::npos) << line;
      ++named;
    }
  }
  EXPECT_EQ(named, 2) << run.Out();
}

// The session's image is checked before the first attempt: a refused
// image, and a stand-in for writers reached through HID (no writer needs
// to be plugged in for that), end the session with their own codes and
// the reason, before the record is opened.
TEST_F(WatchTest, ImagesThatMayNotGoEndTheSessionBeforeItsFirstAttempt) {
  fs::create_directories(dir_ / "images");
  std::ofstream(dir_ / "images" / "zk34a.bin") << "\x7f" "ELF and more";
  struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"--series", "ZK34A", "--simulate=count=2", "--log", log_.string(), "--firmware-dir", (dir_ / "images").string()},
       5, "quorlex-cli: " + (dir_ / "images" / "zk34a.bin").string() + " is an ELF file: give the raw binary image\n"},
      {{"--series", "ZK37E", "--log", log_.string()}, 4,
       "quorlex-cli: This build carries no firmware for ZK37E: its built-in image is a stand-in. Give the maker's "
       "images: choose their folder with \"Firmware folder...\" in the window menu, or name it with --firmware-dir "
       "or QUORLEX_FIRMWARE_DIR.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    WatchRun run(QUORLEX_CLI, c.args, dir_);
    const std::optional<int> status = run.Wait(20);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, c.status);
    EXPECT_EQ(run.Err(), c.err);
    EXPECT_EQ(run.Out(), "");
    EXPECT_FALSE(fs::exists(log_));
  }
}

TEST(WatchUsage, BadArgumentsAreUsageErrors) {
  const quorlex_test::TempFolder folder("quorlex-watch-usage-");
  const fs::path& dir = folder.path();
  fs::create_directories(dir / "data");
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--series", "NOPE"},
      {"--series", "ZK34A", "--jobs", "0"},
      {"--series", "ZK34A", "--count", "x"},
      {"--series", "ZK34A", "--simulate=arrive=1:2,count=3"},
      {"--series", "ZK34A", "--simulate=trace=/nonexistent-folder/x"},
      {"--series", "ZK34A", "--bogus"},
  };
  for (const auto& args : cases) {
    WatchRun run(QUORLEX_CLI, args, dir);
    const std::optional<int> status = run.Wait(10);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 2) << run.Err();
    EXPECT_NE(run.Err().find("quorlex-cli:"), std::string::npos);
  }
}

}  // namespace
