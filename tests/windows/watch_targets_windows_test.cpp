// What quorlex-cli.exe writes to, on the kinds of target Windows has,
// through the real program under Wine: watch's record (--log) and the
// traces of transform and watch. The record must be a regular file that is
// not read-only: a named pipe, the NUL device, a read-only file (the tests
// run as root under Wine, which would let the write through) and a folder
// are refused at once. In the middle of a session Windows refuses to
// delete or move it; deleted or moved round that (by a host program under
// Wine), watch stops with exit 1 and shows the row it could not record. A trace
// may be a named pipe that a program reads; one that no program serves is
// refused at once. Every message shows its path in backslashes, each one
// once, however it was typed. (Windows has no /dev/full: a full disk is
// tested on Linux.) No case may hang: each one has a limit.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cli/run_cli.h"
#include "cli/watch_csv.h"
#include "portable_test.h"

namespace fs = std::filesystem;
using quorlex_test::ParseCsv;
using quorlex_test::Slurp;

namespace {

// A named pipe that this test serves; with a reader, a thread takes what
// its one client writes until the client closes it.
class ServedPipe {
 public:
  explicit ServedPipe(bool withReader) {
    static int made = 0;
    m_name = "\\\\.\\pipe\\quorlex-target-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made);
    if (!withReader) return;
    m_pipe = CreateNamedPipeA(m_name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0,
                              nullptr);
    EXPECT_NE(m_pipe, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    m_reader = std::thread([this] {
      if (!ConnectNamedPipe(m_pipe, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) return;
      m_connected = true;
      char buffer[65536];
      DWORD got = 0;
      while (ReadFile(m_pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_text.append(buffer, got);
      }
    });
  }
  ~ServedPipe() { Join(); }
  const std::string& Name() const { return m_name; }
  // Waits for the reader; a pipe no client opened is opened here, once,
  // so that the wait ends.
  void Join() {
    if (m_reader.joinable()) {
      if (!m_connected) {
        HANDLE h = CreateFileA(m_name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
      }
      m_reader.join();
    }
    if (m_pipe != INVALID_HANDLE_VALUE) CloseHandle(m_pipe);
    m_pipe = INVALID_HANDLE_VALUE;
  }
  std::string Text() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_text;
  }

 private:
  std::string m_name;
  HANDLE m_pipe = INVALID_HANDLE_VALUE;
  std::thread m_reader;
  std::atomic<bool> m_connected{false};
  std::mutex m_lock;
  std::string m_text;
};

// The path typed with forward slashes and a doubled one before its last
// part, as a user or a script may; the messages show it as Windows does.
std::string Typed(const fs::path& p) {
  std::string text = p.parent_path().string() + "//" + p.filename().string();
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

const std::string kEarlier = "what an earlier program left\r\n";

struct Target {
  const char* name;
  // The path to give; *shown: the path as a message must show it; a named
  // pipe this test serves goes into *pipe.
  std::function<std::string(const fs::path& dir, std::unique_ptr<ServedPipe>* pipe, std::string* shown)> make;
};

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"PipeNobodyServes",
       [](const fs::path&, std::unique_ptr<ServedPipe>* pipe, std::string* shown) {
         *pipe = std::make_unique<ServedPipe>(false);
         return *shown = (*pipe)->Name();
       }},
      {"ServedPipe",
       [](const fs::path&, std::unique_ptr<ServedPipe>* pipe, std::string* shown) {
         *pipe = std::make_unique<ServedPipe>(true);
         return *shown = (*pipe)->Name();
       }},
      {"NulDevice",
       [](const fs::path&, std::unique_ptr<ServedPipe>*, std::string* shown) { return *shown = "NUL"; }},
      {"ReadOnly",
       [](const fs::path& dir, std::unique_ptr<ServedPipe>*, std::string* shown) {
         const fs::path at = dir / "read-only.txt";
         std::ofstream(at, std::ios::binary) << kEarlier;
         SetFileAttributesW(at.wstring().c_str(), FILE_ATTRIBUTE_READONLY);
         *shown = at.string();
         return Typed(at);
       }},
      {"Folder",
       [](const fs::path& dir, std::unique_ptr<ServedPipe>*, std::string* shown) {
         fs::create_directories(dir / "folder");
         *shown = (dir / "folder").string();
         return Typed(dir / "folder");
       }},
  };
  return targets;
}

class WatchWindowsTargets : public ::testing::Test {
 protected:
  void TearDown() override {
    // The read-only file would keep its folder from going.
    for (const auto& entry : fs::recursive_directory_iterator(dir_.path()))
      SetFileAttributesW(entry.path().wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  quorlex_test::CliResult Run(const std::vector<std::string>& args, const fs::path& dir) {
    return quorlex_test::RunCli(QUORLEX_CLI, args, dir, {}, false, std::chrono::seconds(60));
  }
  quorlex_test::TempFolder dir_{"quorlex-targets-"};
};

TEST_F(WatchWindowsTargets, RecordMustBeAWritableRegularFile) {
  const std::map<std::string, std::string> reasons = {
      {"PipeNobodyServes", "it is a pipe, not a regular file"},
      {"ServedPipe", "it is a pipe, not a regular file"},
      {"NulDevice", "it is a device, not a regular file"},
      {"ReadOnly", "it is read-only"},
      {"Folder", "it is a folder"},
  };
  for (const Target& target : Targets()) {
    SCOPED_TRACE(target.name);
    const fs::path caseDir = dir_.path() / target.name;
    fs::create_directories(caseDir / "data");
    std::unique_ptr<ServedPipe> pipe;
    std::string shown;
    const std::string log = target.make(caseDir, &pipe, &shown);
    const quorlex_test::CliResult r =
        Run({"watch", "--series", "ZK34A", "--simulate=count=2", "--count", "2", "--log", log}, caseDir);
    if (r.status == -1) {
      ADD_FAILURE() << "watch hung on its record";
      continue;
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorlex-cli: cannot write the log " + shown + ": " + reasons.at(target.name) + "\n");
    EXPECT_EQ(r.out.find("sim-"), std::string::npos) << "an attempt ran:\n" << r.out;
    if (pipe) {
      pipe->Join();
      EXPECT_EQ(pipe->Text(), "");
    }
    if (std::string(target.name) == "ReadOnly") {
      EXPECT_EQ(Slurp(caseDir / "read-only.txt"), kEarlier);
    }
  }
}

// watch in the background of the test, its output in files.
class BackgroundWatch {
 public:
  BackgroundWatch(const std::vector<std::string>& args, const fs::path& dir)
      : m_thread([this, args, dir] {
          m_result = quorlex_test::RunCli(QUORLEX_CLI, args, dir, {}, false, std::chrono::seconds(60));
        }) {}
  ~BackgroundWatch() {
    if (m_thread.joinable()) m_thread.join();
  }
  quorlex_test::CliResult Wait() {
    m_thread.join();
    return m_result;
  }

 private:
  quorlex_test::CliResult m_result;
  std::thread m_thread;
};

// The host's own path of a file under Wine, for a host program to act on
// it; empty elsewhere.
std::string HostPath(const fs::path& p) {
  using UnixName = char*(CDECL*)(const wchar_t*);
  const auto unixName = reinterpret_cast<UnixName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (unixName == nullptr) return {};
  char* name = unixName(p.wstring().c_str());
  if (name == nullptr) return {};
  std::string text = name;
  HeapFree(GetProcessHeap(), 0, name);
  return text;
}

// Runs a host program under Wine (`/bin/rm`, say) and waits until `done`
// holds, for at most ten seconds. Wine starts a host program through
// CreateProcess, but gives no handle to wait on.
bool RunHostProgram(const std::wstring& program, const std::wstring& args, const std::function<bool()>& done) {
  std::wstring commandLine = program + L" " + args;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &info))
    return false;
  if (info.hThread) CloseHandle(info.hThread);
  if (info.hProcess) CloseHandle(info.hProcess);
  for (int i = 0; i < 1000 && !done(); ++i) Sleep(10);
  return done();
}

// In the middle of a session. Windows programs cannot delete or move the
// record while watch runs (it is not shared for deleting), so every row
// is recorded. What goes round Windows' sharing (here a program of the
// host under Wine, as a file server's own would) is found before the next
// row: watch stops with exit 1 and one line that says why and shows the
// lost row.
TEST_F(WatchWindowsTargets, RecordDeletedOrMovedMidRun) {
  const bool host = !HostPath(dir_.path()).empty();
  struct MidRun {
    const char* name;
    std::function<bool(const fs::path& log)> act;  // whether it was done
    bool refused;                                  // by Windows, with a sharing violation
  };
  const std::vector<MidRun> cases = {
      {"DeleteRefused", [](const fs::path& log) { return DeleteFileW(log.wstring().c_str()) != 0; }, true},
      {"MoveRefused",
       [](const fs::path& log) {
         return MoveFileExW(log.wstring().c_str(), (log.parent_path() / "moved.csv").wstring().c_str(), 0) != 0;
       },
       true},
      {"DeletedByTheHost",
       [](const fs::path& log) {
         const std::string at = HostPath(log);
         return RunHostProgram(L"Z:\\bin\\rm", fs::path(at).wstring(), [&] { return !fs::exists(log); });
       },
       false},
      {"MovedByTheHost",
       [](const fs::path& log) {
         const std::string at = HostPath(log);
         return RunHostProgram(L"Z:\\bin\\mv", fs::path(at).wstring() + L" " + fs::path(at + ".moved").wstring(),
                               [&] { return !fs::exists(log); });
       },
       false},
  };
  for (const MidRun& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.refused && !host) {
      std::printf("(%s: not under Wine, no host program)\n", c.name);
      continue;
    }
    const fs::path caseDir = dir_.path() / c.name;
    fs::create_directories(caseDir / "data");
    const fs::path log = caseDir / "line.csv";
    BackgroundWatch run(
        {"watch", "--series", "ZK34A", "--simulate=arrive=0:2", "--count", "2", "--jobs", "1", "--log", log.string()},
        caseDir);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ParseCsv(Slurp(log)).rows.size() < 2 && std::chrono::steady_clock::now() < end) Sleep(10);
    ASSERT_EQ(ParseCsv(Slurp(log)).rows.size(), 2u) << "no first row";
    const bool done = c.act(log);
    const DWORD error = GetLastError();
    const quorlex_test::CliResult r = run.Wait();
    ASSERT_NE(r.status, -1) << "watch hung";
    if (c.refused) {
      EXPECT_FALSE(done) << "Windows let a program take the record away while watch ran";
      EXPECT_EQ(error, DWORD(ERROR_SHARING_VIOLATION));
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(ParseCsv(Slurp(log)).rows.size(), 3u) << "a row is missing";
      continue;
    }
    ASSERT_TRUE(done) << "the host program did not take the record away";
    EXPECT_EQ(r.status, 1) << r.err;
    const std::string said = "quorlex-cli: cannot write the log " + log.string() + ": ";
    EXPECT_EQ(r.err.rfind(said, 0), 0u) << r.err;
    EXPECT_NE(r.err.find("while watch ran; no new attempt starts; not recorded: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("\"sim-2\""), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.out.find("sim-2"), std::string::npos) << "the attempt under way did not finish";
    EXPECT_FALSE(fs::exists(log)) << "a new record was started at the old name";
    if (fs::exists(caseDir / "line.csv.moved")) {
      EXPECT_EQ(ParseCsv(Slurp(caseDir / "line.csv.moved")).rows.size(), 2u);
    }
  }
}

// The traces of transform and watch: a regular file; a named pipe that
// this test reads gets the same lines; a pipe no program serves, a
// read-only file and a folder are refused at once (exit 2).
TEST_F(WatchWindowsTargets, TracesOnEveryTarget) {
  struct Command {
    const char* name;
    std::function<std::vector<std::string>(const std::string& trace)> args;
    bool traffic;  // sends reports (the other fails without a writer)
  };
  const std::vector<Command> commands = {
      {"transform --simulate --trace",
       [](const std::string& t) {
         return std::vector<std::string>{"transform", "--series", "ZK34A", "--simulate", "--trace", t};
       },
       true},
      {"watch --simulate=trace=",
       [](const std::string& t) {
         return std::vector<std::string>{"watch", "--series", "ZK34A", "--simulate=count=1,trace=" + t, "--count", "1"};
       },
       true},
      // The real writers' trace is opened before any writer is looked for.
      {"info --trace", [](const std::string& t) { return std::vector<std::string>{"info", "--trace", t}; }, false},
  };
  const std::map<std::string, std::string> refusals = {
      {"PipeNobodyServes", "it is a pipe that no program reads"},
      {"ReadOnly", "it is read-only"},
      {"Folder", "it is a folder"},
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    const fs::path commandDir = dir_.path() / std::to_string(&command - commands.data());
    fs::create_directories(commandDir / "data");
    std::string expected;
    if (command.traffic) {
      const fs::path file = commandDir / "trace.txt";
      std::ofstream(file, std::ios::binary) << std::string(300000, 'x');
      const quorlex_test::CliResult plain = Run(command.args(file.string()), commandDir);
      EXPECT_EQ(plain.status, 0) << plain.err;
      expected = Slurp(file);
      EXPECT_EQ(expected.rfind("OUT ", 0), 0u);
      EXPECT_EQ(expected.find('x'), std::string::npos) << "the old trace was not emptied";
    }
    for (const Target& target : Targets()) {
      SCOPED_TRACE(target.name);
      const std::string name = target.name;
      if (name == "NulDevice") continue;  // takes every line: nothing to see
      const fs::path caseDir = commandDir / target.name;
      fs::create_directories(caseDir / "data");
      std::unique_ptr<ServedPipe> pipe;
      std::string shown;
      const std::string trace = target.make(caseDir, &pipe, &shown);
      const quorlex_test::CliResult r = Run(command.args(trace), caseDir);
      if (r.status == -1) {
        ADD_FAILURE() << "hung on its trace";
        continue;
      }
      if (refusals.count(name)) {
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.err, "quorlex-cli: cannot write the trace " + shown + ": " + refusals.at(name) + "\n");
      } else if (command.traffic) {
        EXPECT_EQ(r.status, 0) << r.err;
        pipe->Join();
        EXPECT_EQ(pipe->Text(), expected);
      }
      if (name == "ReadOnly") {
        EXPECT_EQ(Slurp(caseDir / "read-only.txt"), kEarlier);
      }
    }
  }
}

}  // namespace
