// The CSV record of watch: quoting of text from devices, the row layout
// read back by a CSV reader, the times, a row that does not fit, and a
// record opened again. Built against each system's record file (the
// locked, flushed append); the zone and the file size limit are set the
// POSIX way, so those two cases are POSIX's.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <regex>
#include <string>

#include "watch_log.h"
#include "../portable_test.h"
#include "watch_csv.h"

namespace fs = std::filesystem;
using namespace quorlex;

namespace {

TEST(WatchLog, TextFieldsAreQuotedAndDefanged) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", "\"\""},
      {"plain 1-1.2", "\"plain 1-1.2\""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two??lines\""},
      {"bell\x07 and \x1b[2J", "\"bell? and ?[2J\""},
      {"caf\xc3\xa9", "\"caf??\""},
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1", "\"'+1\""},
      {"-1", "\"'-1\""},
      {"@cmd", "\"'@cmd\""},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvText(c.in), c.out) << c.in;
}

TEST(WatchLog, RowReadsBackAsOneRecordOfEveryColumn) {
  AttemptRecord r;
  r.start = "2026-03-02T14:05:09.123+01:00";
  r.end = "2026-03-02T14:05:19.456+01:00";
  r.node = "/dev/hidraw3";
  r.place = "1-1.2";
  r.serial = "A,\"B\"\nC";  // whatever a device says
  r.version = 0x40;
  r.deviceId = 0x00235100;
  r.config0 = 0xFFFFFF7F;
  r.config1 = 0x0001F000;
  r.series = "ZK32A, ZK33A";
  r.imageSize = 56268;
  r.imageChecksum = 0xC4DF;
  r.writerChecksum = -1;
  r.result = "transfer-failed";
  r.seconds = 10.3333;
  r.error = "Time out! (the download failed at 35%)";
  r.imageSha256 = "339cc051a71fbaa6908c15ffc4c63daca36dc30b96c939f14aa546c3b8de6e62";
  const quorlex_test::Csv csv = quorlex_test::ParseCsv(CsvRow(r));
  ASSERT_TRUE(csv.complete);
  ASSERT_TRUE(csv.wellFormed);
  ASSERT_EQ(csv.rows.size(), 1u);
  const std::vector<std::string> expected = {
      r.start, r.end, "/dev/hidraw3", "1-1.2", "A,\"B\"?C", "0x40", "0x00235100", "0xFFFFFF7F", "0x0001F000",
      "ZK32A, ZK33A", "56268", "0xC4DF", "", "transfer-failed", "10.333", r.error, r.imageSha256};
  EXPECT_EQ(csv.rows[0], expected);
  EXPECT_EQ(LogColumns().size(), expected.size());
}

#ifndef _WIN32
TEST(WatchLog, TimesCarryTheZone) {
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // 2026-03-02 13:05:09.250 UTC is 14:05:09.250 in Berlin (winter time).
  EXPECT_EQ(IsoTime(1772456709.25), "2026-03-02T14:05:09.250+01:00");
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_TRUE(std::regex_match(IsoTime(0.5), std::regex(R"(1970-01-01T00:00:00\.500\+00:00)"))) << IsoTime(0.5);
  unsetenv("TZ");
  tzset();
}

// A row that does not fit (a full disk, a file size limit) fails and
// leaves the rows before it whole, with no half row after them.
TEST(WatchLog, RowThatDoesNotFitLeavesNoHalfRow) {
  const quorlex_test::TempFolder folder("quorlex-watch-log-");
  const fs::path& dir = folder.path();
  const fs::path file = dir / "line.csv";
  AttemptRecord r;
  r.start = r.end = "2026-03-02T14:05:09.123+01:00";
  r.node = "/dev/hidraw3";
  r.result = "success";
  r.series = "ZK34A";
  const size_t header = 160, row = CsvRow(r).size();
  pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {rlim_t(header + row + row / 2), rlim_t(header + row + row / 2)};
    setrlimit(RLIMIT_FSIZE, &limit);
    AttemptLog log;
    std::string error;
    if (!log.Open(file.string(), &error)) _exit(10);
    if (!log.Append(r, &error)) _exit(11);
    if (log.Append(r, &error)) _exit(12);  // must not fit
    if (error.find("cannot write the log") == std::string::npos) _exit(13);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const quorlex_test::Csv csv = quorlex_test::ParseCsv(quorlex_test::Slurp(file));
  EXPECT_TRUE(csv.complete) << quorlex_test::Slurp(file);
  EXPECT_EQ(csv.rows.size(), 2u);
}

#endif

// Opening an existing record appends without a second header.
TEST(WatchLog, HeaderOnlyWhenNew) {
  const quorlex_test::TempFolder folder("quorlex-watch-header-");
  const fs::path& dir = folder.path();
  const fs::path file = dir / "line.csv";
  AttemptRecord r;
  r.result = "success";
  for (int session = 0; session < 2; ++session) {
    AttemptLog log;
    std::string error;
    ASSERT_TRUE(log.Open(file.string(), &error)) << error;
    ASSERT_TRUE(log.Append(r, &error)) << error;
  }
  const quorlex_test::Csv csv = quorlex_test::ParseCsv(quorlex_test::Slurp(file));
  ASSERT_EQ(csv.rows.size(), 3u);
  EXPECT_EQ(csv.rows[0], LogColumns());
  EXPECT_EQ(csv.rows[2][13], "success");
}

}  // namespace
