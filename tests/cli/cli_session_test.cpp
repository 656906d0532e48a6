// The command line's session: it waits for the end of the command it handed
// over, even when that command ends before the hand-over has returned (the
// window port here holds the hand-over until the worker has ended it).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <thread>

#include "../portable_test.h"
#include "quorlex/messages.h"
#include "quorlex/simulated_writer.h"
#include "session.h"

namespace quorlex {
namespace {

// A terminal whose progress reset, when the handing thread makes it, waits
// until the worker has ended a command.
class SlowHandOverPort final : public TerminalPort {
 public:
  explicit SlowHandOverPort(std::FILE* sink) : TerminalPort(sink, sink, false) {}
  long SendProgressMessage(unsigned message, long wParam) override {
    if (message == PBM_SETPOS && wParam == 0 && std::this_thread::get_id() == hander.load()) {
      if (CWriterCore* watched = core.load()) {
        const uint64_t before = watched->CommandsEnded();
        watched->WaitForCommandsEnded(before + 1, 3000);
      }
    }
    return TerminalPort::SendProgressMessage(message, wParam);
  }
  std::atomic<CWriterCore*> core{nullptr};
  std::atomic<std::thread::id> hander;  // the thread that hands commands over
};

TEST(CliSessionTest, CommandThatEndsDuringTheHandOverIsSeen) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("quorlex-session-" + std::to_string(quorlex_test::ProcessId()));
  quorlex_test::SetEnv("XDG_DATA_HOME", data.string());
  std::FILE* sink = std::tmpfile();
  ASSERT_NE(sink, nullptr);
  struct Case {
    const char* name;
    const char* simulate;
    bool transform;
    int status;
  } cases[] = {
      {"connect, no writer", "absent", false, kExitNoWriter},
      {"transform", "", true, kExitOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimOptions options;
    std::string error;
    ASSERT_TRUE(ParseSimOptions(c.simulate, &options, &error)) << error;
    auto port = std::make_shared<SlowHandOverPort>(sink);
    auto session = std::make_unique<Session>(std::make_shared<SimulatedWriter>(options), port);
    port->core = &session->Core();
    std::future<int> run = std::async(std::launch::async, [&] {
      port->hander = std::this_thread::get_id();
      int status = session->Connect();
      if (c.transform && status == kExitOk) status = session->Transform(0);
      return status;
    });
    if (run.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
      // The session waits for an end that already came: it never returns.
      ADD_FAILURE() << "the session still waits for a command that has ended";
      std::fflush(nullptr);
      std::_Exit(1);
    }
    EXPECT_EQ(run.get(), c.status);
    port->core = nullptr;
    session.reset();
  }
  std::fclose(sink);
  std::filesystem::remove_all(data);
  quorlex_test::UnsetEnv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace quorlex
