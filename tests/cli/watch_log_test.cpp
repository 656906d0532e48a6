// The CSV record of watch: quoting of text from devices, the row layout
// read back by a CSV reader, the times, and a row that does not fit; and
// the same record as the attempt's report and the end event carry it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "watch_log.h"
#include "watch_session.h"

namespace fs = std::filesystem;
using namespace quorlex;

namespace {

// A record of a writer that answered everything but the checksum, with
// text from a device that a CSV reader must take as one field.
AttemptRecord SampleRecord() {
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
  return r;
}

// Every field is expected in double quotes with inner quotes doubled. Control bytes and bytes
// outside ASCII each become one question mark, so the two-byte é gives two. A leading =, +, - or @
// gets an apostrophe in front, which keeps a spreadsheet from reading the text as a formula.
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
  const AttemptRecord r = SampleRecord();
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

// What the attempt's process knows travels to watch as text and comes
// back whole; what only watch knows is left as watch had it.
TEST(WatchRecord, ReportReadsBackIntoTheRecord) {
  for (bool reached : {true, false}) {
    SCOPED_TRACE(reached);
    AttemptRecord sent = SampleRecord();
    if (!reached) {
      sent.version = sent.deviceId = sent.config0 = sent.config1 = sent.imageChecksum = -1;
      sent.imageSha256.clear();
      sent.result = "no-writer";
    }
    const nlohmann::json report = nlohmann::json::parse(OutcomeJson(sent).dump());
    EXPECT_EQ(report.contains("node"), false);
    AttemptRecord got;
    got.node = "kept";
    ASSERT_TRUE(OutcomeFromJson(report, &got)) << report.dump();
    EXPECT_EQ(got.node, "kept");
    EXPECT_EQ(got.start, "");
    EXPECT_EQ(got.series, "");
    EXPECT_EQ(got.version, sent.version);
    EXPECT_EQ(got.deviceId, sent.deviceId);
    EXPECT_EQ(got.config0, sent.config0);
    EXPECT_EQ(got.config1, sent.config1);
    EXPECT_EQ(got.imageSize, sent.imageSize);
    EXPECT_EQ(got.imageChecksum, sent.imageChecksum);
    EXPECT_EQ(got.writerChecksum, sent.writerChecksum);
    EXPECT_EQ(got.result, sent.result);
    EXPECT_EQ(got.error, sent.error);
    EXPECT_EQ(got.imageSha256, sent.imageSha256);
  }
}

// A document that is not a report as the attempt writes it is no report:
// watch then records the attempt from what it saw itself.
TEST(WatchRecord, DocumentsThatAreNoReportAreRefused) {
  const nlohmann::json good = nlohmann::json::parse(OutcomeJson(SampleRecord()).dump());
  std::vector<std::pair<std::string, nlohmann::json>> cases;
  for (const auto& item : good.items()) {
    nlohmann::json without = good;
    without.erase(item.key());
    cases.emplace_back("without " + item.key(), without);
  }
  auto with = [&](const char* key, nlohmann::json value) {
    nlohmann::json changed = good;
    changed[key] = std::move(value);
    cases.emplace_back(std::string(key) + " = " + changed[key].dump(), changed);
  };
  with("result", "done");
  with("result", nullptr);
  with("version", "0x40");
  with("image_checksum", 1.5);
  with("image_sha256", 5);
  with("error", nullptr);
  cases.emplace_back("an array", nlohmann::json::array({good}));
  cases.emplace_back("not a document", nlohmann::json::parse("{", nullptr, false));
  for (const auto& [name, document] : cases) {
    SCOPED_TRACE(name);
    AttemptRecord got;
    got.error = "untouched";
    EXPECT_FALSE(OutcomeFromJson(document, &got));
    EXPECT_EQ(got.error, "untouched");
  }
}

// The end event carries the record under its event names: unknown
// numbers and a missing SHA-256 as null, the length to the millisecond.
TEST(WatchRecord, EndEventCarriesTheRecord) {
  const AttemptRecord r = SampleRecord();
  const nlohmann::json event = nlohmann::json::parse(EndEventFields(r).dump());
  std::set<std::string> keys;
  for (const auto& item : event.items()) keys.insert(item.key());
  EXPECT_EQ(keys, (std::set<std::string>{"time", "path", "place", "serial", "series", "result", "version",
                                         "device_id", "config0", "config1", "image_size", "image_checksum",
                                         "writer_checksum", "image_sha256", "seconds", "error"}));
  EXPECT_EQ(event["time"], r.end);
  EXPECT_EQ(event["path"], r.node);
  EXPECT_EQ(event["serial"], r.serial);
  EXPECT_EQ(event["version"], 0x40);
  EXPECT_EQ(event["config0"], 0xFFFFFF7FLL);
  EXPECT_EQ(event["image_size"], 56268);
  EXPECT_TRUE(event["writer_checksum"].is_null());
  EXPECT_EQ(event["image_sha256"], r.imageSha256);
  EXPECT_DOUBLE_EQ(event["seconds"].get<double>(), 10.333);
  AttemptRecord none = r;
  none.imageSha256.clear();
  EXPECT_TRUE(EndEventFields(none)["image_sha256"].is_null());
}

TEST(WatchLog, TimesCarryTheZone) {
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // 2026-03-02 13:05:09.250 UTC is 14:05:09.250 in Berlin (winter time).
  EXPECT_EQ(IsoTime(1772456709.25), "2026-03-02T14:05:09.250+01:00");
  // The zone is process-wide state, and tzset makes the C library take up the changed variable.
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_TRUE(std::regex_match(IsoTime(0.5), std::regex(R"(1970-01-01T00:00:00\.500\+00:00)"))) << IsoTime(0.5);
  unsetenv("TZ");
  tzset();
}

// A row that does not fit (a full disk, a file size limit) fails and
// leaves the rows before it whole, with no half row after them.
TEST(WatchLog, RowThatDoesNotFitLeavesNoHalfRow) {
  const fs::path dir = fs::temp_directory_path() / ("quorlex-watch-log-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "line.csv";
  AttemptRecord r;
  r.start = r.end = "2026-03-02T14:05:09.123+01:00";
  r.node = "/dev/hidraw3";
  r.result = "success";
  r.series = "ZK34A";
  // The limit of 160 + 1.5 rows must fall inside the second row, which holds while the real header
  // is within half a row of 160 bytes. With a 100-byte row the limit is 310: the first row ends
  // near 260, the second would end near 360.
  const size_t header = 160, row = CsvRow(r).size();
  // The size limit is set in a child so that it does not bind the test process, which could not
  // simply raise a lowered hard limit again.
  pid_t pid = fork();
  if (pid == 0) {
    // By default this signal would kill the child; ignored, the write fails with an error that
    // Append can report.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {rlim_t(header + row + row / 2), rlim_t(header + row + row / 2)};
    setrlimit(RLIMIT_FSIZE, &limit);
    AttemptLog log;
    std::string error;
    // Each step has its own exit code, so the parent's assertion shows which one failed.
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
  const quorlex_test::Csv csv = quorlex_test::ParseCsv(quorlex_test::ReadFile(file));
  EXPECT_TRUE(csv.complete) << quorlex_test::ReadFile(file);
  // The header and the first row.
  EXPECT_EQ(csv.rows.size(), 2u);
  fs::remove_all(dir);
}

// Opening an existing record appends without a second header.
TEST(WatchLog, HeaderOnlyWhenNew) {
  const fs::path dir = fs::temp_directory_path() / ("quorlex-watch-header-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "line.csv";
  AttemptRecord r;
  r.result = "success";
  for (int session = 0; session < 2; ++session) {
    AttemptLog log;
    std::string error;
    ASSERT_TRUE(log.Open(file.string(), &error)) << error;
    ASSERT_TRUE(log.Append(r, &error)) << error;
  }
  const quorlex_test::Csv csv = quorlex_test::ParseCsv(quorlex_test::ReadFile(file));
  // One header and one row per session; a repeated header would make four.
  ASSERT_EQ(csv.rows.size(), 3u);
  EXPECT_EQ(csv.rows[0], LogColumns());
  // Column 13 is the result, here in the second session's row.
  EXPECT_EQ(csv.rows[2][13], "success");
  fs::remove_all(dir);
}

}  // namespace
