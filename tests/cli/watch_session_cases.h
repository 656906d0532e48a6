// The simulated production sessions of `quorlex-cli watch`, as one table
// that the watch tests of every system run through the real program, and
// what every session must leave: its exit status, a line per attempt and
// the summary, and a record that reads back as CSV with this version's
// header and one whole row per attempt. The table's runner is
// watch_session_test.cpp; the Windows tests add sessions of their own,
// held under a debugger, checked the same way.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "quorlex/image_info.h"
#include "run_cli.h"
#include "watch_csv.h"

namespace quorlex_test {

using WatchRecord = std::map<std::string, std::string>;

struct SessionCase {
  const char* name;
  std::string simulate;
  std::vector<std::string> extra;
  int exitCode;
  std::vector<std::string> rows;  // place:result, any order
  std::function<void(const std::vector<WatchRecord>&)> check;
  bool earlierRecord = false;  // the record holds a row of an earlier session
};

inline std::ostream& operator<<(std::ostream& os, const SessionCase& c) { return os << c.name; }

// A record as an earlier session left it: the header and one row.
inline std::string EarlierRecord() {
  std::string text;
  for (size_t i = 0; i < kRecordColumns.size(); ++i) text += (i ? "," : "") + kRecordColumns[i];
  return text +
         "\r\n2026-12-16T08:00:00.000+00:00,2026-12-16T08:00:01.000+00:00,\"/dev/hidraw-sim1\",\"sim-1\",\"\","
         "0x40,0x00235100,0xFFFFFF7F,0x0001F000,\"ZK34A\",56268,0xC4DF,0xC4DF,success,1.000,\"\","
         "339cc051a71fbaa6908c15ffc4c63daca36dc30b96c939f14aa546c3b8de6e62\r\n";
}

inline const std::vector<SessionCase>& SessionCases() {
  static const std::vector<SessionCase> cases = {
      {"OneAfterAnother", "arrive=0:0.7:1.4", {"--count", "3"}, 0,
       {"sim-1:success", "sim-2:success", "sim-3:success"},
       [](const std::vector<WatchRecord>& rows) {
         // Each is flashed when it arrives, not all at the start.
         ASSERT_EQ(RowsOf(rows, "sim-3").size(), 1u);
         EXPECT_GE(DayTime(RowsOf(rows, "sim-3")[0]->at("start")) - DayTime(RowsOf(rows, "sim-1")[0]->at("start")),
                   1.2);
       }},
      {"TwoAtOnce", "arrive=0.3:0.3,delay=1", {"--count", "2"}, 0, {"sim-1:success", "sim-2:success"},
       [](const std::vector<WatchRecord>& rows) {
         // Side by side: each started before the other ended.
         ASSERT_EQ(rows.size(), 2u);
         EXPECT_LT(DayTime(rows[0].at("start")), DayTime(rows[1].at("end")));
         EXPECT_LT(DayTime(rows[1].at("start")), DayTime(rows[0].at("end")));
       }},
      // Sixteen started in the same millisecond never fail for each other.
      {"SixteenAtOnce", AtOnce(16), {"--count", "16"}, 0, PlacesSucceeded(16),
       [](const std::vector<WatchRecord>& rows) {
         ASSERT_EQ(rows.size(), 16u);
         std::string lastStart, firstEnd = rows[0].at("end");
         for (const WatchRecord& r : rows) {
           lastStart = std::max(lastStart, r.at("start"));
           firstEnd = std::min(firstEnd, r.at("end"));
         }
         EXPECT_LT(DayTime(lastStart), DayTime(firstEnd)) << "not side by side";
       }},
      {"PulledOutAndBack", "count=2,writer=2,unplug=41,replug=0.5", {"--count", "3"}, 1,
       {"sim-1:success", "sim-2:success", "sim-2:unplugged"},
       [](const std::vector<WatchRecord>& rows) {
         const auto second = RowsOf(rows, "sim-2");
         ASSERT_EQ(second.size(), 2u);
         EXPECT_EQ(second[0]->at("result"), "unplugged");
         EXPECT_EQ(second[0]->at("writer_checksum"), "");
         // Ended by the removal itself, not by a reply time-out.
         EXPECT_EQ(second[0]->at("error").find("Time out"), std::string::npos) << second[0]->at("error");
         EXPECT_EQ(second[1]->at("result"), "success");
         EXPECT_EQ(second[1]->at("writer_checksum"), second[1]->at("image_checksum"));
       }},
      {"SpoiledChecksum", "count=2,writer=2,version=34,spoil=2013", {"--count", "2"}, 1,
       {"sim-1:success", "sim-2:verify-failed"},
       [](const std::vector<WatchRecord>& rows) {
         const auto second = RowsOf(rows, "sim-2");
         ASSERT_EQ(second.size(), 1u);
         EXPECT_EQ(second[0]->at("boot_loader_version"), "0x22");
         EXPECT_NE(second[0]->at("error").find("Verification failed"), std::string::npos);
       }},
      {"SilentWriterCostsItsOwnAttemptOnly", "count=2,writer=2,silent=3", {"--count", "2"}, 1,
       {"sim-1:success", "sim-2:transfer-failed"},
       [](const std::vector<WatchRecord>& rows) {
         // Silent in the handshake: nothing the boot loader would have
         // reported is made up.
         const auto second = RowsOf(rows, "sim-2");
         ASSERT_EQ(second.size(), 1u);
         EXPECT_NE(second[0]->at("error").find("handshake"), std::string::npos) << second[0]->at("error");
         EXPECT_EQ(second[0]->at("boot_loader_version"), "");
         EXPECT_EQ(second[0]->at("writer_checksum"), "");
       }},
      {"CountReachedWithAWriterStillWaiting", "count=3", {"--count", "2", "--jobs", "1"}, 0,
       {"sim-1:success", "sim-2:success"},
       [](const std::vector<WatchRecord>& rows) {
         // One at a time: the second started after the first ended.
         ASSERT_EQ(rows.size(), 2u);
         EXPECT_GE(DayTime(rows[1].at("start")), DayTime(rows[0].at("end")));
       },
       true},
      {"LeftPluggedInNotFlashedTwice", "arrive=0:2,leave=1", {"--count", "2"}, 0,
       {"sim-1:success", "sim-2:success"}, nullptr},
  };
  return cases;
}

// The arguments of watch for `c`, its record in `log`.
inline std::vector<std::string> SessionArguments(const SessionCase& c, const std::filesystem::path& log) {
  std::vector<std::string> args = {"watch", "--series", "ZK34A", "--simulate=" + c.simulate, "--log", log.string()};
  args.insert(args.end(), c.extra.begin(), c.extra.end());
  return args;
}

// The record `log` as the case wants it before its session: none, or an
// earlier session's.
inline void PrepareRecord(const SessionCase& c, const std::filesystem::path& log) {
  std::filesystem::remove(log);
  if (c.earlierRecord) std::ofstream(log, std::ios::binary) << EarlierRecord();
}

// What every session leaves, checked on `run` and the record `log`. `image`
// is the firmware that every attempt that reached its writer sent.
inline void CheckSession(const SessionCase& c, const CliResult& run, const std::filesystem::path& log,
                         const std::string& image) {
  ASSERT_NE(run.status, -1) << "watch did not end; output:\n" << run.out << run.err;
  EXPECT_EQ(run.status, c.exitCode) << run.out << run.err;

  const std::string text = Slurp(log);
  const Csv csv = ParseCsv(text);
  EXPECT_TRUE(csv.complete) << "the record ends inside a row";
  EXPECT_TRUE(csv.wellFormed);
  ASSERT_FALSE(csv.rows.empty()) << "no header";
  EXPECT_EQ(csv.rows[0], kRecordColumns);
  for (size_t r = 1; r < csv.rows.size(); ++r) EXPECT_EQ(csv.rows[r].size(), kRecordColumns.size()) << "row " << r;
  std::vector<WatchRecord> rows = Records(csv);
  if (c.earlierRecord) {
    // The earlier rows stay as they were, the new ones follow with no
    // second header.
    EXPECT_EQ(text.substr(0, EarlierRecord().size()), EarlierRecord());
    ASSERT_FALSE(rows.empty());
    rows.erase(rows.begin());
  }

  std::vector<std::string> summary;
  for (const WatchRecord& r : rows) summary.push_back(r.at("place") + ":" + r.at("result"));
  std::vector<std::string> expected = c.rows;
  std::sort(summary.begin(), summary.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(summary, expected);
  const std::string sha256 =
      quorlex::Sha256Hex(std::span(reinterpret_cast<const uint8_t*>(image.data()), image.size()));
  for (const WatchRecord& r : rows) {
    EXPECT_EQ(r.at("series"), "ZK34A");
    // Every attempt that reached its writer sent the session's image.
    if (!r.at("boot_loader_version").empty()) EXPECT_EQ(r.at("image_sha256"), sha256) << r.at("place");
    if (r.at("result") != "transfer-failed") {
      EXPECT_EQ(r.at("device_id"), "0x00235100");
      EXPECT_EQ(r.at("config0"), "0xFFFFFF7F");
      EXPECT_EQ(r.at("config1"), "0x0001F000");
    }
    // The error as recorded and as shown ends its line: no CR of the
    // attempt's own line ends in it.
    EXPECT_EQ(r.at("error").find('\r'), std::string::npos) << r.at("error");
    if (!r.at("error").empty()) {
      EXPECT_NE(run.out.find("  " + r.at("error") + "\n"), std::string::npos) << run.out;
    }
    EXPECT_EQ(r.at("node"), "/dev/hidraw-sim" + r.at("place").substr(4));
    EXPECT_LE(r.at("start"), r.at("end"));
    // The time carries its zone as +hh:mm or -hh:mm.
    ASSERT_GE(r.at("start").size(), 29u) << r.at("start");
    EXPECT_TRUE(r.at("start")[23] == '+' || r.at("start")[23] == '-') << r.at("start");
    EXPECT_EQ(r.at("start")[26], ':') << r.at("start");
  }
  if (c.check) c.check(rows);
  // One line per attempt on standard output, then the summary.
  EXPECT_NE(run.out.find(std::to_string(c.rows.size()) + " attempts"), std::string::npos) << run.out;
}

}  // namespace quorlex_test
