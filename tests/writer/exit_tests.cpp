// The process ending while the worker is still held in an exchange: the
// window program returns from main right after the dialog closes, so the
// exit-time destructors run while the let-go worker may still wake up and
// call its (silent) window. Nothing it may touch may be destroyed under it.
//
// The test runs itself again as a child process that closes during a
// handshake and exits with the worker held; an exit handler, which runs
// after the destructors of everything made later, lets the worker go and
// waits until it has let go of the core. Under ThreadSanitizer (the
// sanitizer build) a destroyed object touched by the worker is a report,
// and the child's exit status shows it.
#include <cstdlib>

#include <gtest/gtest.h>

#include "../portable_test.h"
#include "support.h"

namespace quorlex::test {
namespace {

// Deliberately never destroyed: the exit handler uses them after every
// destructor of this process has run.
std::atomic<bool>* g_held = new std::atomic<bool>(false);
std::atomic<bool>* g_release = new std::atomic<bool>(false);
std::weak_ptr<const void>* g_core = new std::weak_ptr<const void>();

void LetTheWorkerGo() {
  g_release->store(true);
  for (int i = 0; i < 2000 && !g_core->expired(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!g_core->expired()) _exit(3);  // the worker has not let go
}

[[noreturn]] void CloseDuringAHandshakeAndExit() {
  std::atexit(LetTheWorkerGo);
  auto* clock = new FakeClock;
  auto device = std::make_shared<ScriptedDevice>(clock);
  device->onWrite = [](uint32_t number) {
    if (number != 3) return;
    g_held->store(true);
    while (!g_release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  auto backend = std::make_shared<ScriptedBackend>();
  backend->interfaces = {{"/dev/hidraw2", WRITER_VID, WRITER_PID}};
  backend->devices["/dev/hidraw2"] = device;
  auto core = std::make_shared<CWriterCore>(
      CWriterCore::Options{backend, std::make_shared<RecordingPort>(), clock, nullptr, 10});
  *g_core = core->WorkerLifetime();
  core->StartWorker();
  core->OnBnClickedConnect();
  if (!Eventually([] { return g_held->load(); })) _exit(4);
  // The window closes; main returns.
  core->OnDestroy();
  core.reset();
  std::exit(0);
}

TEST(ProcessExitTest, WorkerWokenDuringExitTouchesNothingDestroyed) {
  if (std::getenv("QUORLEX_EXIT_CHILD")) CloseDuringAHandshakeAndExit();
  const quorlex_test::TempFolder dir("quorlex-exit-");
  const int status = quorlex_test::RunProgram(
      {quorlex_test::SelfPath().string(), "--gtest_filter=ProcessExitTest.WorkerWokenDuringExitTouchesNothingDestroyed"},
      {{"QUORLEX_EXIT_CHILD", "1"}}, std::nullopt, dir.path() / "out.txt", dir.path() / "err.txt",
      std::chrono::seconds(60));
  ASSERT_NE(status, -1) << "the child did not end";
  ASSERT_LT(status, 128) << "the child died by signal " << status - 128;
  EXPECT_EQ(status, 0) << "a destroyed object was touched while the process ended";
}

}  // namespace
}  // namespace quorlex::test
