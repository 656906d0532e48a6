// The contract of interrupts.h on the parent's side, one source built
// against each system's implementation: once Ctrl-C is caught, each one is
// counted instead of ending this program, wakes a wait on
// InterruptWaitHandle(), and is taken once. The Ctrl-C is the system's own:
// SIGINT on POSIX systems, the console's Ctrl-C on Windows (in a console
// of this test's own). The child's side, giving up when asked, is the
// launcher's contract test's (child_process_test.cpp).
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdint>
#include <string>

#include "quorlex/child_process.h"
#include "quorlex/interrupts.h"

namespace quorlex {
namespace {

using namespace std::chrono_literals;

// One Ctrl-C at this program, as a user at its terminal gives it.
bool PressCtrlC() {
#ifdef _WIN32
  return GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) != 0;
#else
  return kill(getpid(), SIGINT) == 0;
#endif
}

// Whether a wait on the interrupt handle wakes within `limit`.
bool HandleWakes(std::chrono::milliseconds limit) {
  const std::intptr_t handles[] = {InterruptWaitHandle()};
  const ChildWaitResult result = WaitAny({}, handles, limit);
  return result.error.empty() && !result.ready.empty() && result.ready[0];
}

// The Ctrl-Cs taken until there are `count`, within 10 s, and then any
// that follow within a moment.
int TakeUntil(int count) {
  int taken = 0;
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (taken < count && std::chrono::steady_clock::now() < end) {
    HandleWakes(100ms);
    taken += TakeInterrupts();
  }
  HandleWakes(100ms);
  return taken + TakeInterrupts();
}

class Interrupts : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // A console of this test's own, to give the Ctrl-C through.
    FreeConsole();
    if (!AllocConsole()) GTEST_SKIP() << "no console to give Ctrl-C through (error " << GetLastError() << ")";
    m_console = true;
#endif
    std::string error;
    ASSERT_TRUE(CatchInterrupts(&error)) << error;
  }
  void TearDown() override {
    ReleaseInterrupts();
#ifdef _WIN32
    if (m_console) FreeConsole();
#endif
  }
  bool m_console = false;
};

TEST_F(Interrupts, EachCtrlCIsCountedWakesTheWaitAndIsTakenOnce) {
  EXPECT_FALSE(HandleWakes(0ms));
  EXPECT_EQ(TakeInterrupts(), 0);

  ASSERT_TRUE(PressCtrlC());
  EXPECT_TRUE(HandleWakes(10s)) << "the Ctrl-C did not wake the wait";
  EXPECT_EQ(TakeUntil(1), 1);
  EXPECT_EQ(TakeInterrupts(), 0) << "taken twice";

  ASSERT_TRUE(PressCtrlC());
  ASSERT_TRUE(PressCtrlC());
  EXPECT_EQ(TakeUntil(2), 2);
  EXPECT_FALSE(HandleWakes(0ms));
}

}  // namespace
}  // namespace quorlex
