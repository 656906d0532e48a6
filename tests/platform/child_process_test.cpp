// The launcher's contract (quorlex/child_process.h), one source built
// against each system's launcher and run against a helper program built
// beside it (child_helper.cpp): every argument arrives as it was given,
// what a child writes comes back by stream, how it ended is told right, a
// missing program is no such file, no child holds the caller past the
// limit, whether it keeps writing or closes its output and lives on, and a
// child started to be given up gives up when asked, and only then.
#include <gtest/gtest.h>

#include <csignal>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "quorlex/child_process.h"

namespace quorlex {
namespace {

using namespace std::chrono_literals;

// The helper, beside this program.
std::string HelperPath() {
  std::string self = CurrentProgramPath();
  const size_t slash = self.find_last_of("\\/");
#ifdef _WIN32
  return self.substr(0, slash + 1) + "child_helper.exe";
#else
  return self.substr(0, slash + 1) + "child_helper";
#endif
}

std::string Hex(const std::string& text) {
  std::string hex;
  char digits[4];
  for (unsigned char c : text) {
    std::snprintf(digits, sizeof digits, "%02x", unsigned(c));
    hex += digits;
  }
  return hex;
}

// Collects a child's standard output until its streams end, within a limit.
std::string OutputOf(ChildProcess& child) {
  std::string out;
  ChildProcess* const list[] = {&child};
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (child.IsOpen(ChildStream::kOut) || child.IsOpen(ChildStream::kErr)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << "the child's streams did not end within 20 s";
      break;
    }
    for (ChildChunk& chunk : ReadAny(list, 1s)) {
      if (chunk.stream == ChildStream::kOut) out += chunk.bytes;
    }
  }
  return out;
}

struct ArgumentCase {
  const char* name;
  std::string utf8;
};

std::ostream& operator<<(std::ostream& os, const ArgumentCase& c) { return os << c.name; }

// Every argument must arrive as it was given, whatever the quoting rules of
// a command line make of its characters.
const ArgumentCase kArgumentCases[] = {
    {"plain", "abc"},
    {"empty", ""},
    {"blank_inside", "two words"},
    {"quote_inside", "say \"hi\""},
    {"backslashes_before_a_quote", "a\\\\\"b"},
    {"trailing_backslash_in_quotes", "C:\\Program Files\\"},
    {"lone_backslashes", "a\\b\\\\c"},
    {"tab", "a\tb"},
    {"shell_characters", "&|<>^%PATH%"},
    {"non_ascii", "J\xc3\xbcrgen \xce\xa9"},
};

class ChildArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(ChildArguments, ArriveUnchanged) {
  const ArgumentCase& c = GetParam();
  ChildProcess child;
  ChildCommand command;
  command.argv = {HelperPath(), "args", c.utf8, "end"};
  ASSERT_EQ(child.Start(command), 0);
  const std::string out = OutputOf(child);
  ASSERT_TRUE(child.WaitExit(20s));
  EXPECT_TRUE(child.Exit().exited);
  EXPECT_EQ(child.Exit().code, 0);
  EXPECT_EQ(out, Hex(c.utf8) + "\n" + Hex("end") + "\n");
}

INSTANTIATE_TEST_SUITE_P(Arguments, ChildArguments, ::testing::ValuesIn(kArgumentCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RunCase {
  const char* name;
  std::vector<std::string> steps;  // the helper's; a case without steps runs no program
  std::size_t maxBytes;
  int startError;
  bool timedOut;
  ChildExit exit;
  std::string out;
};

std::ostream& operator<<(std::ostream& os, const RunCase& c) { return os << c.name; }

// A child ended at the limit is told as timed out, with no signal: the
// launcher ended it itself, on every system.
constexpr int kEndedAtTheLimit = 0;

class CapturedRunCase : public ::testing::TestWithParam<RunCase> {};

TEST_P(CapturedRunCase, EndsWithinTheLimit) {
  const RunCase& c = GetParam();
  std::vector<std::string> argv = {"quorlex-no-such-program"};
  if (!c.steps.empty()) {
    argv = {HelperPath()};
    argv.insert(argv.end(), c.steps.begin(), c.steps.end());
  }
  // A run that ignored its limit would end the sleeps below after 20 s;
  // the future's own limit keeps the test from waiting for ever.
  auto run = std::async(std::launch::async, [&] { return RunCaptured(argv, 1s, c.maxBytes); });
  ASSERT_EQ(run.wait_for(60s), std::future_status::ready);
  const CapturedRun r = run.get();
  EXPECT_EQ(r.startError, c.startError);
  EXPECT_EQ(r.timedOut, c.timedOut);
  EXPECT_EQ(r.exit.exited, c.exit.exited);
  EXPECT_EQ(r.exit.code, c.exit.code);
  EXPECT_EQ(r.exit.signal, c.timedOut ? kEndedAtTheLimit : c.exit.signal);
  EXPECT_EQ(r.out, c.out);
}

INSTANTIATE_TEST_SUITE_P(
    Children, CapturedRunCase,
    ::testing::Values(
        RunCase{"answers_and_ends", {"out", "hi\n", "err", "err\n", "exit", "3"}, 1024, 0, false, {true, 3, 0}, "hi\n"},
        RunCase{"closes_its_output_and_lives_on", {"out", "early\n", "close-out", "sleep", "20000"}, 1024, 0, true,
                {false, -1, 0}, "early\n"},
        RunCase{"keeps_writing", {"forever", "xxxxxxxx\n"}, 18, 0, true, {false, -1, 0}, "xxxxxxxx\nxxxxxxxx\n"},
        RunCase{"silent_and_sleeping", {"sleep", "20000"}, 1024, 0, true, {false, -1, 0}, ""},
#ifndef _WIN32
        RunCase{"killed_by_a_signal", {"kill-self"}, 1024, 0, false, {false, -1, SIGKILL}, ""},
#endif
        RunCase{"not_installed", {}, 1024, ENOENT, false, {false, -1, 0}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Several children followed by one thread: each stream's bytes come back
// to its own child and stream, and each stream's end is told once.
TEST(ReadAny, KeepsChildrenAndStreamsApart) {
  ChildProcess a, b;
  ASSERT_EQ(a.Start({{HelperPath(), "out", "a-out\n", "err", "a-err\n"}}), 0);
  ASSERT_EQ(b.Start({{HelperPath(), "err", "b-err\n", "sleep", "200", "out", "b-out\n"}}), 0);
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
  ChildCommand command{{HelperPath(), "out", "lost\n", "exit", "7"}};
  command.captureOut = command.captureErr = false;
  ASSERT_EQ(quiet.Start(command), 0);
  EXPECT_FALSE(quiet.IsOpen(ChildStream::kOut));
  ASSERT_TRUE(quiet.WaitExit(30s));
  EXPECT_TRUE(quiet.Exit().exited);
  EXPECT_EQ(quiet.Exit().code, 7);

  ChildProcess missing;
  EXPECT_EQ(missing.Start({{"/nonexistent/program"}}), ENOENT);
  EXPECT_FALSE(missing.Started());
  ChildProcess missingBeside;
  EXPECT_EQ(missingBeside.Start({{HelperPath() + ".missing.exe"}}), ENOENT);
  EXPECT_FALSE(missingBeside.Started());
#ifndef _WIN32
  // Without PATH lookup a bare name is a path in the current folder.
  ChildProcess bare;
  EXPECT_EQ(bare.Start({{"sh", "-c", "true"}}), ENOENT);
#endif
}

TEST(ChildProcess, StreamsAndExitStatusAreTheChilds) {
  ChildProcess streams;
  ASSERT_EQ(streams.Start({{HelperPath(), "out", "out", "err", "err"}}), 0);
  std::string out, err;
  ChildProcess* const list[] = {&streams};
  for (int round = 0; round < 200 && (streams.IsOpen(ChildStream::kOut) || streams.IsOpen(ChildStream::kErr));
       ++round) {
    for (ChildChunk& chunk : ReadAny(list, 100ms)) (chunk.stream == ChildStream::kOut ? out : err) += chunk.bytes;
  }
  EXPECT_EQ(out, "out");
  EXPECT_EQ(err, "err");
}

TEST(ChildProcess, RunCapturedEndsAChildThatOutlivesTheLimit) {
  const CapturedRun run = RunCaptured({HelperPath(), "sleep", "60000"}, 300ms);
  EXPECT_EQ(run.startError, 0);
  EXPECT_TRUE(run.timedOut);
  EXPECT_FALSE(run.exit.exited);
}

TEST(ChildProcess, KillEndsAChildAtOnce) {
  ChildProcess child;
  ASSERT_EQ(child.Start({{HelperPath(), "sleep", "60000"}}), 0);
  EXPECT_FALSE(child.WaitExit(0ms));
  child.Kill();
  ASSERT_TRUE(child.WaitExit(20s));
  EXPECT_FALSE(child.Exit().exited);
}

// A child started apart from the terminal, to be given up (interrupts.h):
// it ignores a Ctrl-C (on POSIX systems it gives itself SIGINT; on Windows
// it has no console to get one from), goes on until its parent asks, and
// then gives up by itself, the way it chooses.
TEST(ChildProcess, AChildToBeGivenUpIgnoresCtrlCAndGivesUpWhenAsked) {
  ChildCommand command{{HelperPath(), "give-up", "20000"}};
  command.captureErr = false;
  command.detached = true;
  command.canGiveUp = true;
  ChildProcess child;
  ASSERT_EQ(child.Start(command), 0);
  std::string out;
  ChildProcess* const list[] = {&child};
  const auto listening = std::chrono::steady_clock::now() + 20s;
  while (out.find("listening\n") == std::string::npos && child.IsOpen(ChildStream::kOut) &&
         std::chrono::steady_clock::now() < listening) {
    for (ChildChunk& chunk : ReadAny(list, 100ms)) out += chunk.bytes;
  }
  ASSERT_EQ(out, "listening\n") << "the child did not come up, or did not ignore its Ctrl-C";
  EXPECT_FALSE(child.WaitExit(200ms)) << "it ended before it was asked: " << AbnormalEnd(child.Exit());
  child.GiveUp();
  out += OutputOf(child);
  ASSERT_TRUE(child.WaitExit(20s));
  EXPECT_TRUE(child.Exit().exited) << AbnormalEnd(child.Exit());
  EXPECT_EQ(child.Exit().code, 0);
  EXPECT_EQ(out, "listening\ngiven up\n");
}

// Asked to give up before it listens (here while it sleeps first, as watch
// may ask an attempt that is still starting): the request waits for it,
// and it gives up by itself once it listens instead of being ended.
TEST(ChildProcess, AChildAskedToGiveUpBeforeItListensGivesUpWhenItListens) {
  ChildCommand command{{HelperPath(), "sleep", "300", "give-up", "20000"}};
  command.captureErr = false;
  command.detached = true;
  command.canGiveUp = true;
  ChildProcess child;
  ASSERT_EQ(child.Start(command), 0);
  child.GiveUp();
  const std::string out = OutputOf(child);
  ASSERT_TRUE(child.WaitExit(20s));
  EXPECT_TRUE(child.Exit().exited) << AbnormalEnd(child.Exit());
  EXPECT_EQ(child.Exit().code, 0);
  EXPECT_EQ(out, "listening\ngiven up\n");
}

}  // namespace
}  // namespace quorlex
