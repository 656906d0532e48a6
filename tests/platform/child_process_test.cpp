// The launcher against real programs (sh): what a child writes comes back
// by stream, how it ended is told right, and no child holds the caller
// past the limit, whether it keeps writing or closes its output and lives
// on.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <future>
#include <map>

#include "quorlex/child_process.h"

namespace quorlex {
namespace {

using namespace std::chrono_literals;

struct RunCase {
  const char* name;
  std::vector<std::string> argv;
  std::size_t maxBytes;
  int startError;
  bool timedOut;
  ChildExit exit;
  std::string out;
};

std::ostream& operator<<(std::ostream& os, const RunCase& c) { return os << c.name; }

class CapturedRunCase : public ::testing::TestWithParam<RunCase> {};

TEST_P(CapturedRunCase, EndsWithinTheLimit) {
  const RunCase& c = GetParam();
  // A run that ignored its limit would end the sleeps below after 20 s;
  // the future's own limit keeps the test from waiting for ever.
  auto run = std::async(std::launch::async, [&] { return RunCaptured(c.argv, 1s, c.maxBytes); });
  ASSERT_EQ(run.wait_for(60s), std::future_status::ready);
  const CapturedRun r = run.get();
  EXPECT_EQ(r.startError, c.startError);
  EXPECT_EQ(r.timedOut, c.timedOut);
  EXPECT_EQ(r.exit.exited, c.exit.exited);
  EXPECT_EQ(r.exit.code, c.exit.code);
  EXPECT_EQ(r.exit.signal, c.exit.signal);
  EXPECT_EQ(r.out, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Children, CapturedRunCase,
    ::testing::Values(
        RunCase{"answers_and_ends", {"sh", "-c", "echo hi; echo err >&2; exit 3"}, 1024, 0, false, {true, 3, 0}, "hi\n"},
        RunCase{"closes_its_output_and_lives_on", {"sh", "-c", "echo early; exec >&-; sleep 20"}, 1024, 0, true,
                {false, -1, 0}, "early\n"},
        RunCase{"keeps_writing", {"sh", "-c", "while :; do echo xxxxxxxx; done"}, 18, 0, true, {false, -1, 0},
                "xxxxxxxx\nxxxxxxxx\n"},
        RunCase{"silent_and_sleeping", {"sh", "-c", "sleep 20"}, 1024, 0, true, {false, -1, 0}, ""},
        RunCase{"killed_by_a_signal", {"sh", "-c", "kill -9 $$"}, 1024, 0, false, {false, -1, SIGKILL}, ""},
        RunCase{"not_installed", {"quorlex-no-such-program"}, 1024, ENOENT, false, {false, -1, 0}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Several children followed by one thread: each stream's bytes come back
// to its own child and stream, and each stream's end is told once.
TEST(ReadAny, KeepsChildrenAndStreamsApart) {
  ChildProcess a, b;
  ASSERT_EQ(a.Start({{"/bin/sh", "-c", "echo a-out; echo a-err >&2"}}), 0);
  ASSERT_EQ(b.Start({{"/bin/sh", "-c", "echo b-err >&2; sleep 0.2; echo b-out"}}), 0);
  std::map<std::pair<ChildProcess*, ChildStream>, std::string> got;
  std::map<std::pair<ChildProcess*, ChildStream>, int> ends;
  ChildProcess* const both[] = {&a, &b};
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (a.IsOpen(ChildStream::kOut) || a.IsOpen(ChildStream::kErr) || b.IsOpen(ChildStream::kOut) ||
         b.IsOpen(ChildStream::kErr)) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "a stream stayed open";
    for (const ChildChunk& chunk : ReadAny(both, 1s)) {
      got[{chunk.child, chunk.stream}] += chunk.bytes;
      ends[{chunk.child, chunk.stream}] += chunk.closed;
    }
  }
  EXPECT_EQ((got[{&a, ChildStream::kOut}]), "a-out\n");
  EXPECT_EQ((got[{&a, ChildStream::kErr}]), "a-err\n");
  EXPECT_EQ((got[{&b, ChildStream::kOut}]), "b-out\n");
  EXPECT_EQ((got[{&b, ChildStream::kErr}]), "b-err\n");
  for (const auto& [key, count] : ends) EXPECT_EQ(count, 1);
  EXPECT_EQ(ends.size(), 4u);
  ASSERT_TRUE(a.WaitExit(30s));
  ASSERT_TRUE(b.WaitExit(30s));
  EXPECT_TRUE(a.Exit().exited);
  EXPECT_EQ(a.Exit().code, 0);
}

// A child that is not captured writes to the null device, and a path that
// is no program fails the start with the system's reason.
TEST(ChildProcess, StartOptions) {
  ChildProcess quiet;
  ChildCommand command{{"/bin/sh", "-c", "echo lost; exit 7"}};
  command.captureOut = command.captureErr = false;
  ASSERT_EQ(quiet.Start(command), 0);
  EXPECT_FALSE(quiet.IsOpen(ChildStream::kOut));
  ASSERT_TRUE(quiet.WaitExit(30s));
  EXPECT_EQ(quiet.Exit().code, 7);

  ChildProcess missing;
  EXPECT_EQ(missing.Start({{"/nonexistent/program"}}), ENOENT);
  EXPECT_FALSE(missing.Started());
  // Without PATH lookup a bare name is a path in the current folder.
  ChildProcess bare;
  EXPECT_EQ(bare.Start({{"sh", "-c", "true"}}), ENOENT);
}

}  // namespace
}  // namespace quorlex
