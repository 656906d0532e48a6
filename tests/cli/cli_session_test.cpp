// The command line's session: it waits for the end of the command it handed
// over, even when that command ends before the hand-over has returned (the
// window port here holds the hand-over until the worker has ended it).
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../portable_test.h"
#include "quorlex/firmware_catalog.h"
#include "quorlex/isp.h"
#include "quorlex/locale_charset.h"
#include "quorlex/messages.h"
#include "quorlex/open_failure_text.h"
#include "quorlex/simulated_writer.h"
#include "session.h"
#include "session_image.h"
#include "list_writers.h"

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
  const quorlex_test::TempFolder folder("quorlex-session-");
  const std::filesystem::path& data = folder.path();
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

// Interfaces with the paths a case names, each a writer that opens.
class NamedPathsBackend final : public IHidBackend {
 public:
  explicit NamedPathsBackend(std::vector<std::string> paths) : m_paths(std::move(paths)) {}
  std::vector<HidDeviceInfo> Enumerate() override {
    std::vector<HidDeviceInfo> out;
    for (const std::string& path : m_paths) out.push_back({path, WRITER_VID, WRITER_PID});
    return out;
  }
  std::unique_ptr<IHidDevice> Open(const std::string&, int* error) override {
    if (refuse != 0) {
      if (error) *error = refuse;
      return nullptr;
    }
    return std::make_unique<Device>();
  }
  int refuse = 0;  // the errno value every open fails with; 0: they open

 private:
  struct Device final : IHidDevice {
    int Write(const uint8_t*, size_t length, int) override { return int(length); }
    int Read(uint8_t*, size_t, int) override { return 0; }
  };
  std::vector<std::string> m_paths;
};

std::string Slurp(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  return text;
}

// `list` shows a device path as outside text: no byte of it reaches the
// terminal as a control, and no bidirectional control turns the line around.
// A backend over the simulated writer that says what a backend of the
// system's HID says: its writers may be real ones.
class RealLikeBackend final : public IHidBackend {
 public:
  explicit RealLikeBackend(std::shared_ptr<SimulatedWriter> sim) : m_sim(std::move(sim)) {}
  std::vector<HidDeviceInfo> Enumerate() override { return m_sim->Enumerate(); }
  std::unique_ptr<IHidDevice> Open(const std::string& path, int* errorCode) override {
    return m_sim->Open(path, errorCode);
  }
  bool ReachesRealWriters() const override { return true; }

 private:
  std::shared_ptr<SimulatedWriter> m_sim;
};

// The session's ends when the core refuses the image: a stand-in for a
// writer that may be real (the handshake runs, no download packet goes out)
// and a folder's image that failed its checks, each with its exit code and
// the core's text; the test-bench option lets the stand-in through.
TEST(CliSessionTest, ImagesTheCoreRefusesEndTheSessionWithTheirOwnCodes) {
  const quorlex_test::TempFolder folder("quorlex-session-img-");
  const std::filesystem::path& data = folder.path();
  std::filesystem::create_directories(data / "images");
  quorlex_test::SetEnv("XDG_DATA_HOME", data.string());
  {
    std::FILE* elf = std::fopen((data / "images" / "zk34a.bin").string().c_str(), "wb");
    ASSERT_NE(elf, nullptr);
    std::fputs("\x7f" "ELF and more", elf);
    std::fclose(elf);
  }
  FirmwareCatalog catalog((data / "images").string(), "", EmbeddedResources());
  std::FILE* sink = std::tmpfile();
  ASSERT_NE(sink, nullptr);
  struct Case {
    const char* name;
    int series;
    bool allow;
    int status;
    const char* text;  // part of the error; null on success
  } cases[] = {
      {"a stand-in", 4, false, kExitStandIn, "This build carries no firmware for ZK37E: its built-in image is a stand-in"},
      {"a stand-in on a test bench", 4, true, kExitOk, nullptr},
      {"a refused image", 2, false, kExitImageRefused, "zk34a.bin is an ELF file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto sim = std::make_shared<SimulatedWriter>(SimOptions{});
    SessionOptions options;
    options.resources = &catalog;
    options.allowStandInImages = c.allow;
    auto port = std::make_shared<TerminalPort>(sink, sink, false);
    int status;
    std::string error;
    {
      Session session(std::make_shared<RealLikeBackend>(sim), port, options);
      ASSERT_EQ(session.Connect(), kExitOk);
      status = session.Transform(c.series);
      error = session.LastError();
      if (c.status == kExitOk) {
        EXPECT_EQ(session.ImageSha256(), catalog.Images()[size_t(c.series)].sha256);
      }
    }
    EXPECT_EQ(status, c.status) << error;
    bool downloaded = false;
    for (const auto& report : sim->ReceivedReports()) downloaded = downloaded || report[1] == 0xA0;
    EXPECT_EQ(downloaded, c.status == kExitOk);
    if (c.text) {
      EXPECT_NE(error.find(c.text), std::string::npos) << error;
    }
  }
  std::fclose(sink);
  std::filesystem::remove_all(data);
}

TEST(CliListTest, PathsAreEscapedForTheTerminal) {
  // The terminal's charset is read once per process: UTF-8 here on Linux.
  quorlex_test::SetEnv("LC_ALL", "C.UTF-8");
  const struct {
    const char* name;
    std::string path;
    std::string shown;
  } cases[] = {
      {"plain", "/dev/hidraw0", "/dev/hidraw0"},
      {"title escape", "/dev/\x1b]0;owned\x07hid", "/dev/\\x1b]0;owned\\x07hid"},
      {"line rewrite", "/dev/hid\rraw1", "/dev/hid\\rraw1"},
      // Kept as a character (then escaped) only where the terminal takes UTF-8;
      // on Windows that is the console's code page.
      {"bidirectional control", "/dev/\xE2\x80\xAEwarhid",
       LocaleCharsetIsUtf8() ? "/dev/\\u202ewarhid" : "/dev/\\xe2\\x80\\xaewarhid"},
      // A Windows device path keeps its backslashes: it is given back to --device.
      {"windows path", "\\\\?\\hid#vid_0416&pid_a316#7&1", "\\\\?\\hid#vid_0416&pid_a316#7&1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NamedPathsBackend backend({c.path});
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(ListWriters(backend, out), kExitOk);
    EXPECT_EQ(Slurp(out), c.shown + "  0416:a316\n");
    std::fclose(out);
  }
  NamedPathsBackend none({});
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(ListWriters(none, out), kExitNoWriter);
  EXPECT_EQ(Slurp(out), "No writer found.\n");
  std::fclose(out);
  quorlex_test::UnsetEnv("LC_ALL");
}

// A writer found but not opened: each system names its own causes. Linux
// points to the rules file when access is refused; Windows names the
// program holding the writer or the refused access, and no rules file.
TEST(CliListTest, WriterThatCannotBeOpenedIsToldInTheSystemsTerms) {
  const struct {
    const char* name;
    int error;
    const char* linuxText;
    const char* windowsText;
  } cases[] = {
      {"refused", EACCES,
       "permission denied; install the udev rules file 60-quorlex.rules (see the README) and plug the writer in again",
       "access denied"},
      {"held", EBUSY, nullptr, "another program is using it"},
      {"gone", ENOENT, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
#ifdef _WIN32
    const char* text = c.windowsText;
#else
    const char* text = c.linuxText;
#endif
    const std::string why = text != nullptr ? text : std::strerror(c.error);
    NamedPathsBackend backend({"/dev/hidraw3"});
    backend.refuse = c.error;
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(ListWriters(backend, out), kExitOk);
    const std::string shown = Slurp(out);
    std::fclose(out);
    EXPECT_EQ(shown, "/dev/hidraw3  0416:a316  (found but cannot open: " + why + ")\n");
#ifdef _WIN32
    EXPECT_EQ(shown.find(".rules"), std::string::npos);
#endif
  }
}

// The window's box for the same causes.
TEST(CliListTest, NoWriterBoxNamesTheSystemsCause) {
  const std::string head = "No such USB device\nThe writer at P was found but cannot be opened: ";
  EXPECT_EQ(NoWriterBoxText(0, "P"), "No such USB device");
#ifdef _WIN32
  EXPECT_EQ(NoWriterBoxText(EBUSY, "P"),
            head + "another program is using it. Close the program that is using it and try again.");
  EXPECT_EQ(NoWriterBoxText(EACCES, "P"),
            head + "access denied. Plug the writer in again; quorlex-cli doctor tells more.");
#else
  EXPECT_EQ(NoWriterBoxText(EACCES, "P"),
            head + "permission denied. Install 60-quorlex.rules (see the user guide) and plug the writer in again.");
#endif
}

}  // namespace
}  // namespace quorlex
