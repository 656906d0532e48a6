// quorlex-cli watch end to end: simulated production sessions through the
// real program, its CSV record read back as CSV, interrupts and a kill -9
// in the middle of a session, and a record that cannot be written.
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
using quorlex_test::DayTime;
using quorlex_test::RowsOf;
using quorlex_test::AtOnce;
using quorlex_test::ParseCsv;
using quorlex_test::PlacesSucceeded;
using quorlex_test::ReadFile;
using quorlex_test::Records;
using quorlex_test::WatchRun;
using Record = std::map<std::string, std::string>;
const std::vector<std::string>& kColumns = quorlex_test::kRecordColumns;

namespace {

class WatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("quorlex-watch-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    log_ = dir_ / "line.csv";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> Args(const std::string& simulate, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--series", "ZK34A", "--simulate=" + simulate, "--log", log_.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  // The record, checked to be whole and well-formed CSV with our header.
  std::vector<Record> Log() {
    const Csv csv = ParseCsv(ReadFile(log_));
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

  fs::path dir_, log_;
};

// "sim-2:success" per row, in the record's order.
std::vector<std::string> Summary(const std::vector<Record>& rows) {
  std::vector<std::string> out;
  for (const Record& r : rows) out.push_back(r.at("place") + ":" + r.at("result"));
  return out;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

struct SessionCase {
  const char* name;
  std::string simulate;
  std::vector<std::string> extra;
  int exitCode;
  std::vector<std::string> rows;  // place:result, any order
  std::function<void(const std::vector<Record>&)> check;
};

TEST_F(WatchTest, SimulatedSessions) {
  const std::vector<SessionCase> cases = {
      {"writers arriving one after another", "arrive=0:0.7:1.4", {"--count", "3"}, 0,
       {"sim-1:success", "sim-2:success", "sim-3:success"},
       [](const std::vector<Record>& rows) {
         // Each is flashed when it arrives, not all at the start.
         ASSERT_EQ(RowsOf(rows, "sim-3").size(), 1u);
         EXPECT_GE(DayTime(RowsOf(rows, "sim-3")[0]->at("start")) - DayTime(RowsOf(rows, "sim-1")[0]->at("start")),
                   1.2);
       }},
      {"two arriving at once", "arrive=0.3:0.3,delay=1", {"--count", "2"}, 0, {"sim-1:success", "sim-2:success"},
       [](const std::vector<Record>& rows) {
         // Side by side: each started before the other ended.
         ASSERT_EQ(rows.size(), 2u);
         EXPECT_LT(DayTime(rows[0].at("start")), DayTime(rows[1].at("end")));
         EXPECT_LT(DayTime(rows[1].at("start")), DayTime(rows[0].at("end")));
       }},
      // Sixteen started in the same millisecond never fail for each other.
      {"sixteen arriving at once", AtOnce(16), {"--count", "16"}, 0, PlacesSucceeded(16),
       [](const std::vector<Record>& rows) {
         ASSERT_EQ(rows.size(), 16u);
         std::string lastStart, firstEnd = rows[0].at("end");
         for (const Record& r : rows) {
           lastStart = std::max(lastStart, r.at("start"));
           firstEnd = std::min(firstEnd, r.at("end"));
         }
         EXPECT_LT(DayTime(lastStart), DayTime(firstEnd)) << "not side by side";
       }},
      {"pulled out mid-transform and plugged back", "count=2,writer=2,unplug=41,replug=0.5", {"--count", "3"}, 1,
       {"sim-1:success", "sim-2:success", "sim-2:unplugged"},
       [](const std::vector<Record>& rows) {
         const auto second = RowsOf(rows, "sim-2");
         ASSERT_EQ(second.size(), 2u);
         EXPECT_EQ(second[0]->at("result"), "unplugged");
         EXPECT_EQ(second[0]->at("writer_checksum"), "");
         // Ended by the removal itself, not by a reply time-out.
         EXPECT_EQ(second[0]->at("error").find("Time out"), std::string::npos) << second[0]->at("error");
         EXPECT_EQ(second[1]->at("result"), "success");
         EXPECT_EQ(second[1]->at("writer_checksum"), second[1]->at("image_checksum"));
       }},
      {"a spoiled checksum", "count=2,writer=2,version=34,spoil=2013", {"--count", "2"}, 1,
       {"sim-1:success", "sim-2:verify-failed"},
       [](const std::vector<Record>& rows) {
         const auto second = RowsOf(rows, "sim-2");
         ASSERT_EQ(second.size(), 1u);
         EXPECT_EQ(second[0]->at("boot_loader_version"), "0x22");
         EXPECT_NE(second[0]->at("error").find("Verification failed"), std::string::npos);
       }},
      {"a silent writer costs its own attempt only", "count=2,writer=2,silent=3", {"--count", "2"}, 1,
       {"sim-1:success", "sim-2:transfer-failed"},
       [](const std::vector<Record>& rows) {
         // Silent in the handshake: nothing the boot loader would have
         // reported is made up.
         const auto second = RowsOf(rows, "sim-2");
         ASSERT_EQ(second.size(), 1u);
         EXPECT_NE(second[0]->at("error").find("handshake"), std::string::npos) << second[0]->at("error");
         EXPECT_EQ(second[0]->at("boot_loader_version"), "");
         EXPECT_EQ(second[0]->at("writer_checksum"), "");
       }},
      {"--count reached with a writer still waiting", "count=3", {"--count", "2", "--jobs", "1"}, 0,
       {"sim-1:success", "sim-2:success"},
       [](const std::vector<Record>& rows) {
         // One at a time: the second started after the first ended.
         ASSERT_EQ(rows.size(), 2u);
         EXPECT_GE(DayTime(rows[1].at("start")), DayTime(rows[0].at("end")));
       }},
      {"a writer left plugged in is not flashed twice", "arrive=0:1.5,leave=1", {"--count", "2"}, 0,
       {"sim-1:success", "sim-2:success"}, nullptr},
  };
  for (const SessionCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(log_);
    WatchRun run(QUORLEX_CLI, Args(c.simulate, c.extra), dir_);
    const std::optional<int> status = run.Wait(30);
    ASSERT_TRUE(status) << "watch did not end; output:\n" << run.Out() << run.Err();
    EXPECT_EQ(*status, c.exitCode) << run.Out() << run.Err();
    const std::vector<Record> rows = Log();
    EXPECT_EQ(Sorted(Summary(rows)), Sorted(c.rows));
    // Every attempt that reached its writer sent the session's image.
    const std::string image = ReadFile(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk34a.bin");
    const std::string sha256 = quorlex::Sha256Hex(std::span(reinterpret_cast<const uint8_t*>(image.data()), image.size()));
    for (const Record& r : rows) {
      EXPECT_EQ(r.at("series"), "ZK34A");
      if (!r.at("boot_loader_version").empty()) EXPECT_EQ(r.at("image_sha256"), sha256) << r.at("place");
      if (r.at("result") != "transfer-failed") {
        EXPECT_EQ(r.at("device_id"), "0x00235100");
        EXPECT_EQ(r.at("config0"), "0xFFFFFF7F");
        EXPECT_EQ(r.at("config1"), "0x0001F000");
      }
      EXPECT_EQ(r.at("node"), "/dev/hidraw-sim" + r.at("place").substr(4));
      EXPECT_LE(r.at("start"), r.at("end"));
    }
    if (c.check) c.check(rows);
    // One line per attempt on standard output, then the summary.
    EXPECT_NE(run.Out().find(std::to_string(c.rows.size()) + " attempts"), std::string::npos) << run.Out();
  }
}

// Ctrl-C with two attempts running: both finish and are recorded, a writer
// arriving meanwhile is left alone, and the exit status says interrupted.
TEST_F(WatchTest, InterruptLetsRunningAttemptsFinish) {
  WatchRun run(QUORLEX_CLI, Args("arrive=0:0:1.5,delay=2", {"--json"}), dir_);
  ASSERT_TRUE(run.WaitForOutput(
      [](const std::string& out) {
        const size_t first = out.find("\"event\":\"start\"");
        return first != std::string::npos && out.find("\"event\":\"start\"", first + 1) != std::string::npos;
      },
      10))
      << run.Out();
  run.Signal(SIGINT);
  const std::optional<int> status = run.Wait(30);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 130) << run.Err();
  EXPECT_EQ(Sorted(Summary(Log())), Sorted({"sim-1:success", "sim-2:success"}));
  const std::string out = run.Out();
  // The third writer arrived while the session was ending: no attempt.
  EXPECT_NE(out.find("\"place\":\"sim-3\",\"serial\""), std::string::npos) << out;
  EXPECT_EQ(out.find("\"path\":\"/dev/hidraw-sim3\",\"place\":\"sim-3\"}"), std::string::npos) << out;
  EXPECT_NE(out.find("\"interrupted\":true"), std::string::npos);
}

// A second Ctrl-C gives the running attempt up at once, the safe way (the
// writer is sent the farewell packet), and says so.
TEST_F(WatchTest, SecondInterruptGivesUp) {
  const fs::path trace = dir_ / "bus.trace";
  WatchRun run(QUORLEX_CLI, Args("count=1,delay=5,trace=" + trace.string(), {"--json"}), dir_);
  ASSERT_TRUE(run.WaitForOutput(
      [](const std::string& out) { return out.find("\"percent\":20") != std::string::npos; }, 15))
      << run.Out();
  run.Signal(SIGINT);
  usleep(200 * 1000);
  run.Signal(SIGINT);
  const std::optional<int> status = run.Wait(10);
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 130);
  const std::vector<Record> rows = Log();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("result"), "transfer-failed");
  EXPECT_NE(rows[0].at("error").find("given up"), std::string::npos) << rows[0].at("error");
  // The farewell (command 0xAB) went out after the download had started.
  const std::string traffic = ReadFile(trace);
  const size_t download = traffic.find("OUT 00a0000000");
  ASSERT_NE(download, std::string::npos);
  EXPECT_NE(traffic.find("OUT 00ab000000", download), std::string::npos);
}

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

// A record that starts with another header (an older version's, without
// image_sha256, or anything else) is not appended to: watch says so in one
// line naming the file and stops before its first attempt.
TEST_F(WatchTest, RecordWithAnotherHeaderIsNotAppendedTo) {
  std::string oldHeader;
  for (size_t i = 0; i + 1 < kColumns.size(); ++i) oldHeader += (i ? "," : "") + kColumns[i];
  const std::string oldRecord = oldHeader + "\r\n" +
      "2026-12-16T08:26:35.066+00:00,2026-12-16T08:26:35.466+00:00,\"/dev/hidraw3\",\"1-1.2\",\"\",0x40,0x00235100,"
      "0xFFFFFF7F,0x0001F000,\"ZK34A\",56268,0xC4DF,0xC4DF,success,0.400,\"\"\r\n";
  for (const std::string& before : {oldRecord, std::string("not,our,header\r\n"), std::string("x")}) {
    SCOPED_TRACE(before.substr(0, 20));
    {
      std::ofstream f(log_, std::ios::binary | std::ios::trunc);
      f << before;
    }
    WatchRun run(QUORLEX_CLI, Args("count=2", {"--json"}), dir_);
    const std::optional<int> status = run.Wait(20);
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(run.Err(), "quorlex-cli: the record " + log_.string() +
                             " starts with another header than this version's (an older record?); nothing is "
                             "appended to it: name a new file\n");
    EXPECT_EQ(run.Out().find("\"start\""), std::string::npos) << run.Out();  // no attempt started
    EXPECT_EQ(ReadFile(log_), before);
  }
  // This version's header: appended to.
  {
    fs::remove(log_);
    WatchRun first(QUORLEX_CLI, Args("count=1", {"--count", "1"}), dir_);
    ASSERT_EQ(first.Wait(20), std::optional<int>(0)) << first.Err();
    WatchRun second(QUORLEX_CLI, Args("count=1", {"--count", "1"}), dir_);
    ASSERT_EQ(second.Wait(20), std::optional<int>(0)) << second.Err();
    EXPECT_EQ(Log().size(), 2u);
  }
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
  const std::string image = ReadFile(fs::path(QUORLEX_FIRMWARE_SOURCE) / "zk34a.bin");
  EXPECT_EQ(ReadFile(folders[0] / "image.bin"), image);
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
  const fs::path dir = fs::temp_directory_path() / ("quorlex-watch-usage-" + std::to_string(getpid()));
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
  fs::remove_all(dir);
}

}  // namespace
