// Ctrl-C at `quorlex-cli watch`, the contract of interrupts.h as a user
// meets it, run through the real program on every system: the same source
// is built into the Linux and the Windows watch tests, each against that
// system's implementation (SIGINT on POSIX systems, the console's Ctrl-C
// on Windows; the test gives it as interruptible_watch.h says). The first
// Ctrl-C starts no new attempt and lets the running ones finish and be
// recorded; a second gives the running attempt up at once, the safe way;
// the session ends with the status for an interruption.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "interruptible_watch.h"
#include "portable_test.h"
#include "watch_session_cases.h"

namespace fs = std::filesystem;
using quorlex_test::InterruptibleWatch;
using Record = quorlex_test::WatchRecord;

namespace {

class WatchInterrupt : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!InterruptibleWatch::PrepareThisProcess(&why)) GTEST_SKIP() << "no Ctrl-C to give here: " << why;
    m_prepared = true;
  }
  void TearDown() override {
    if (m_prepared) InterruptibleWatch::RestoreThisProcess();
  }

  std::vector<std::string> Args(const std::string& simulate, std::vector<std::string> extra) const {
    std::vector<std::string> args = {"--series", "ZK34A", "--simulate=" + simulate, "--json", "--log",
                                     m_log.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }

  // The record, checked to be whole and well-formed CSV with this
  // version's header.
  std::vector<Record> Rows() const {
    const quorlex_test::Csv csv = quorlex_test::ParseCsv(quorlex_test::Slurp(m_log));
    EXPECT_TRUE(csv.complete) << "the record ends inside a row";
    EXPECT_TRUE(csv.wellFormed);
    if (csv.rows.empty()) {
      ADD_FAILURE() << "no header";
      return {};
    }
    EXPECT_EQ(csv.rows[0], quorlex_test::kRecordColumns);
    for (size_t r = 1; r < csv.rows.size(); ++r)
      EXPECT_EQ(csv.rows[r].size(), quorlex_test::kRecordColumns.size()) << "row " << r;
    return quorlex_test::Records(csv);
  }

  quorlex_test::TempFolder m_dir{"quorlex-watch-"};
  fs::path m_log = m_dir.path() / "line.csv";
  bool m_prepared = false;
};

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// "sim-2:success" per row, sorted.
std::vector<std::string> Summary(const std::vector<Record>& rows) {
  std::vector<std::string> out;
  for (const Record& r : rows) out.push_back(r.at("place") + ":" + r.at("result"));
  std::sort(out.begin(), out.end());
  return out;
}

// Ctrl-C with two attempts running: both finish and are recorded, a writer
// arriving meanwhile is seen but left alone, and the session ends as
// interrupted.
TEST_F(WatchInterrupt, FirstLetsRunningAttemptsFinishAndLeavesAnArrivalAlone) {
  InterruptibleWatch run(m_dir.path(), Args("arrive=0:0:1.5,delay=2", {}));
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitForAttempts(2, 30)) << run.Out();
  ASSERT_TRUE(run.Interrupt());
  const std::optional<int> status = run.Wait(60);
  ASSERT_TRUE(status) << "watch did not end: " << run.Out();
  EXPECT_EQ(*status, 130) << run.Err();
  EXPECT_EQ(Summary(Rows()), (std::vector<std::string>{"sim-1:success", "sim-2:success"}));
  const std::string out = run.Out();
  // The third writer arrived while the session was ending: no attempt.
  EXPECT_NE(out.find("\"place\":\"sim-3\",\"serial\""), std::string::npos) << out;
  EXPECT_EQ(Occurrences(out, "\"event\":\"start\""), 2u) << out;
  EXPECT_NE(out.find("\"interrupted\":true"), std::string::npos) << out;
}

// Ctrl-C with two attempts running and a third writer waiting for a free
// job: the two finish and are recorded, the third gets no attempt.
TEST_F(WatchInterrupt, FirstStartsNoAttemptForAWaitingWriter) {
  InterruptibleWatch run(m_dir.path(), Args("count=3,delay=2", {"--jobs", "2"}));
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitForAttempts(2, 30)) << run.Out();
  ASSERT_TRUE(run.Interrupt());
  const std::optional<int> status = run.Wait(60);
  ASSERT_TRUE(status) << "watch did not end: " << run.Out();
  EXPECT_EQ(*status, 130) << run.Err();
  const std::vector<Record> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  for (const Record& r : rows) EXPECT_EQ(r.at("result"), "success") << r.at("error");
  EXPECT_EQ(Occurrences(run.Out(), "\"event\":\"start\""), 2u) << run.Out();
  EXPECT_NE(run.Out().find("\"interrupted\":true"), std::string::npos) << run.Out();
}

// A second Ctrl-C gives the running attempt up at once, the safe way (the
// writer is sent the farewell packet after the download had started), and
// says so.
TEST_F(WatchInterrupt, SecondGivesTheRunningAttemptUp) {
  const fs::path trace = m_dir.path() / "bus.trace";
  InterruptibleWatch run(m_dir.path(), Args("count=1,delay=20,trace=" + trace.string(), {}));
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitForOutput(
      [](const std::string& out) { return out.find("\"percent\":20") != std::string::npos; }, 30))
      << run.Out();
  ASSERT_TRUE(run.Interrupt());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(run.Interrupt());
  const std::optional<int> status = run.Wait(30);
  ASSERT_TRUE(status) << "watch did not end: " << run.Out();
  EXPECT_EQ(*status, 130) << run.Err();
  const std::vector<Record> rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("result"), "transfer-failed");
  EXPECT_NE(rows[0].at("error").find("given up"), std::string::npos) << rows[0].at("error");
  // The farewell (command 0xAB) went out after the download's header.
  const std::string traffic = quorlex_test::Slurp(trace);
  const size_t download = traffic.find("OUT 00a0000000");
  ASSERT_NE(download, std::string::npos) << traffic.substr(0, 400);
  EXPECT_NE(traffic.find("OUT 00ab000000", download), std::string::npos);
}

// Two Ctrl-Cs with no pause just as watch has made the second attempt's
// process (on Windows while it is still starting it): the second gives
// every running attempt up, each still gets its row, and the session ends
// at once as interrupted, whichever moment of an attempt's start the
// Ctrl-Cs meet.
TEST_F(WatchInterrupt, TwoAtOnceWhileAnAttemptStartsGiveUpAndRecordEveryAttempt) {
  InterruptibleWatch run(m_dir.path(), Args("arrive=0:0:1.5,delay=2", {}));
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitForAttempts(2, 30)) << run.Out();
  ASSERT_TRUE(run.Interrupt());
  ASSERT_TRUE(run.Interrupt());
  const std::optional<int> status = run.Wait(60);
  ASSERT_TRUE(status) << "watch did not end: " << run.Out() << run.Err();
  EXPECT_EQ(*status, 130) << run.Err();
  const std::vector<Record> rows = Rows();
  // Both attempts that were started are recorded, and none other: a
  // given-up attempt as the safe give-up records it, one that ended before
  // the give-up reached it as it ended.
  ASSERT_EQ(rows.size(), 2u) << run.Out() << run.Err();
  for (const Record& r : rows) {
    if (r.at("result") == "success") continue;
    EXPECT_EQ(r.at("result"), "transfer-failed") << r.at("place");
    EXPECT_NE(r.at("error").find("given up"), std::string::npos) << r.at("place") << ": " << r.at("error");
  }
  const std::string out = run.Out();
  EXPECT_EQ(Occurrences(out, "\"event\":\"start\""), 2u) << out;
  EXPECT_NE(out.find("\"interrupted\":true"), std::string::npos) << out;
}

}  // namespace
