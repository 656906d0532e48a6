// What quorlex-cli writes to, on every kind of target a user can name,
// through the real program: watch's record (--log) and the traces of
// transform (--trace, --simulate=trace=) and of watch (--simulate=trace=).
// The record must be a regular file: a FIFO (with or without a reader),
// /dev/full, a read-only file (these tests run as root, for whom the
// system would let the write through) and a folder are refused at once,
// before any attempt; deleted, moved away, replaced or full in the middle
// of a session, watch stops with exit 1 and shows the row it could not
// record. A trace may be a pipe, but one that no program reads is refused
// at once, and a trace that cannot be written fails the command. No case
// may hang: each one has a limit, and reaching it fails the case.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "run_cli.h"
#include "watch_session.h"

namespace fs = std::filesystem;
using quorlex_test::ParseCsv;
using quorlex_test::Slurp;
using quorlex_test::WatchRun;

namespace {

// A FIFO; with a reader, a thread reads it until its last writer has gone
// (or for at most a minute) and keeps what came.
class Fifo {
 public:
  Fifo(const fs::path& at, bool withReader) : m_path(at) {
    EXPECT_EQ(mkfifo(at.c_str(), 0600), 0) << std::strerror(errno);
    if (!withReader) return;
    m_fd = open(at.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(m_fd, 0) << std::strerror(errno);
    m_reader = std::thread([this] { Read(); });
  }
  ~Fifo() { Join(); }
  const fs::path& Path() const { return m_path; }
  // Everything read so far; Join() first for all of it.
  std::string Text() {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_text;
  }
  void Join() {
    if (m_reader.joinable()) m_reader.join();
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
  }

 private:
  void Read() {
    // Linux reports a hang-up only once a writer has come and gone.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
      pollfd p = {m_fd, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buffer[65536];
      const ssize_t n = read(m_fd, buffer, sizeof buffer);
      if (n > 0) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_text.append(buffer, size_t(n));
      } else if (n == 0 && (p.revents & POLLHUP)) {
        return;
      }
    }
  }

  fs::path m_path;
  int m_fd = -1;
  std::thread m_reader;
  std::mutex m_lock;
  std::string m_text;
};

class OutputTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = temp_.path();
    fs::create_directories(dir_ / "data");
  }

  quorlex_test::TempFolder temp_{"quorlex-targets-"};
  fs::path dir_;
};

// What each target is, made in the case's folder.
struct Target {
  const char* name;
  std::function<fs::path(const fs::path& dir, std::unique_ptr<Fifo>* fifo)> make;
};

const std::string kEarlier = "what an earlier program left\n";

const std::vector<Target>& RefusedTargets() {
  static const std::vector<Target> targets = {
      {"FifoWithoutReader",
       [](const fs::path& dir, std::unique_ptr<Fifo>* fifo) {
         *fifo = std::make_unique<Fifo>(dir / "pipe", false);
         return (*fifo)->Path();
       }},
      {"FifoWithReader",
       [](const fs::path& dir, std::unique_ptr<Fifo>* fifo) {
         *fifo = std::make_unique<Fifo>(dir / "pipe", true);
         return (*fifo)->Path();
       }},
      {"DevFull", [](const fs::path&, std::unique_ptr<Fifo>*) { return fs::path("/dev/full"); }},
      {"ReadOnly",
       [](const fs::path& dir, std::unique_ptr<Fifo>*) {
         const fs::path at = dir / "read-only";
         std::ofstream(at, std::ios::binary) << kEarlier;
         chmod(at.c_str(), 0444);
         return at;
       }},
      {"Folder",
       [](const fs::path& dir, std::unique_ptr<Fifo>*) {
         fs::create_directories(dir / "folder");
         return dir / "folder";
       }},
  };
  return targets;
}

// The record on a target that is not a regular file, or is read-only: one
// line that names the file and says why, exit 1, no attempt, and nothing
// written to the target.
TEST_F(OutputTargetTest, RecordMustBeAWritableRegularFile) {
  const std::map<std::string, std::string> reasons = {
      {"FifoWithoutReader", "it is a pipe, not a regular file"},
      {"FifoWithReader", "it is a pipe, not a regular file"},
      {"DevFull", "it is a device, not a regular file"},
      {"ReadOnly", "it is read-only"},
      {"Folder", "it is a folder"},
  };
  for (const Target& target : RefusedTargets()) {
    SCOPED_TRACE(target.name);
    const fs::path caseDir = dir_ / target.name;
    fs::create_directories(caseDir / "data");
    std::unique_ptr<Fifo> fifo;
    const fs::path log = target.make(caseDir, &fifo);
    WatchRun run(QUORLEX_CLI, {"--series", "ZK34A", "--simulate=count=2", "--count", "2", "--log", log.string()},
                 caseDir);
    const std::optional<int> status = run.Wait(15);
    if (!status) {
      ADD_FAILURE() << "watch hung on its record";
      continue;
    }
    EXPECT_EQ(*status, 1);
    EXPECT_EQ(run.Err(), "quorlex-cli: cannot write the log " + log.string() + ": " + reasons.at(target.name) + "\n");
    EXPECT_EQ(run.Out().find("sim-"), std::string::npos) << "an attempt ran:\n" << run.Out();
    if (fifo) {
      fifo->Join();
      EXPECT_EQ(fifo->Text(), "");
    }
    if (std::string(target.name) == "ReadOnly") {
      EXPECT_EQ(Slurp(log), kEarlier);
    }
  }
}

// The record fails in the middle of a session: the first row is in, then
// the file is deleted, moved away, replaced, or full. watch stops (exit 1)
// with one line that says why and shows the row it could not record; the
// attempt running then finishes and no new one starts.
TEST_F(OutputTargetTest, RecordThatFailsMidRunStopsTheSessionAndShowsTheLostRow) {
  // A whole record that an earlier session left: the last row takes a
  // file-size limit to the byte, for the "full disk" case.
  {
    WatchRun earlier(QUORLEX_CLI, {"--series", "ZK34A", "--simulate=count=1", "--count", "1", "--log", (dir_ / "earlier.csv").string()},
                     dir_);
    ASSERT_EQ(earlier.Wait(30), 0) << earlier.Err();
  }
  const std::string earlierRecord = Slurp(dir_ / "earlier.csv");
  ASSERT_EQ(ParseCsv(earlierRecord).rows.size(), 2u);

  struct MidRun {
    const char* name;
    std::function<void(const fs::path& log)> act;  // after the first row
    std::string reason;
    bool fileLimit = false;
  };
  const std::vector<MidRun> cases = {
      {"Deleted", [](const fs::path& log) { fs::remove(log); }, "it was deleted or moved away while watch ran"},
      {"MovedAway", [](const fs::path& log) { fs::rename(log, log.parent_path() / "moved.csv"); },
       "it was deleted or moved away while watch ran"},
      {"Replaced",
       [](const fs::path& log) {
         fs::rename(log, log.parent_path() / "moved.csv");
         std::ofstream(log, std::ios::binary).flush();
       },
       "it was moved away or replaced by another file while watch ran"},
      // The second row does not fit under the file-size limit.
      {"Full", nullptr, " (write): No space left on device", true},
  };
  for (const MidRun& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path caseDir = dir_ / c.name;
    fs::create_directories(caseDir / "data");
    const fs::path log = caseDir / "line.csv";
    long limit = 0;
    if (c.fileLimit) {
      // The image's working file (temp.bin) must fit too: the record starts
      // larger than it, with room for one more row and not for two.
      std::string text = earlierRecord;
      const std::string row = earlierRecord.substr(earlierRecord.find('\n') + 1);
      while (text.size() < 70000) text += row;
      std::ofstream(log, std::ios::binary) << text;
      limit = long(text.size() + row.size() + 10);
    }
    WatchRun run(QUORLEX_CLI,
                 {"--series", "ZK34A", "--simulate=arrive=0:1.5", "--count", "2", "--jobs", "1", "--log", log.string()},
                 caseDir, limit);
    const size_t rowsBefore = c.fileLimit ? ParseCsv(Slurp(log)).rows.size() : 1;
    if (c.act) {
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (ParseCsv(Slurp(log)).rows.size() < rowsBefore + 1 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      ASSERT_EQ(ParseCsv(Slurp(log)).rows.size(), rowsBefore + 1) << "no first row: " << run.Err();
      c.act(log);
    }
    const std::optional<int> status = run.Wait(30);
    ASSERT_TRUE(status) << "watch hung";
    EXPECT_EQ(*status, 1) << run.Err();
    const std::string err = run.Err();
    const std::string said = "quorlex-cli: cannot write the log " + log.string() + (c.fileLimit ? "" : ": ") +
                             c.reason + "; no new attempt starts; not recorded: ";
    EXPECT_EQ(err.rfind(said, 0), 0u) << err;
    // The lost row, whole as the record would have had it, on that line.
    const std::string lost = err.substr(std::min(err.size(), said.size()));
    EXPECT_NE(lost.find("\"sim-2\""), std::string::npos) << err;
    EXPECT_NE(lost.find(",success,"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(run.Out().find("sim-2"), std::string::npos) << "the attempt under way did not finish";
    // No row went into the file that left its name, nor into a newcomer.
    if (fs::exists(caseDir / "moved.csv")) {
      EXPECT_EQ(ParseCsv(Slurp(caseDir / "moved.csv")).rows.size(), 2u);
    }
    if (std::string(c.name) == "Replaced") {
      EXPECT_EQ(Slurp(log), "");
    }
    if (c.fileLimit) {
      const quorlex_test::Csv csv = ParseCsv(Slurp(log));
      EXPECT_TRUE(csv.complete) << "a half row was left behind";
      EXPECT_EQ(csv.rows.size(), rowsBefore + 1);
    }
  }
}

// The traces of transform and watch. A regular file is emptied and
// written; a pipe with a reader gets the same lines; a pipe no program
// reads, a read-only file and a folder are refused at once (exit 2); and
// /dev/full, which takes the file but not its lines, fails the command
// (exit 1) with one line that says the trace is incomplete.
TEST_F(OutputTargetTest, TracesOnEveryTarget) {
  struct Command {
    const char* name;
    std::function<std::vector<std::string>(const std::string& trace)> args;
    bool traffic;  // sends reports (the others fail without a writer)
  };
  const std::vector<Command> commands = {
      {"transform --simulate --trace",
       [](const std::string& t) {
         return std::vector<std::string>{"transform", "--series", "ZK34A", "--simulate", "--trace", t};
       },
       true},
      {"transform --json --simulate --trace",
       [](const std::string& t) {
         return std::vector<std::string>{"transform", "--json", "--series", "ZK34A", "--simulate", "--trace", t};
       },
       true},
      {"transform --simulate=trace=",
       [](const std::string& t) {
         return std::vector<std::string>{"transform", "--series", "ZK34A", "--simulate=trace=" + t};
       },
       true},
      {"watch --simulate=trace=",
       [](const std::string& t) {
         return std::vector<std::string>{"watch", "--series", "ZK34A", "--simulate=count=1,trace=" + t, "--count", "1"};
       },
       true},
      // The real writers' trace is opened before any writer is looked for.
      {"info --trace",
       [](const std::string& t) {
         return std::vector<std::string>{"info", "--trace", t};
       },
       false},
  };
  const std::map<std::string, std::string> refusals = {
      {"FifoWithoutReader", "it is a pipe that no program reads"},
      {"ReadOnly", "it is read-only"},
      {"Folder", "it is a folder"},
  };
  auto run = [&](const std::vector<std::string>& args, const fs::path& dir) {
    return quorlex_test::RunCli(QUORLEX_CLI, args, dir, {}, false, std::chrono::seconds(30));
  };
  for (const Command& command : commands) {
    SCOPED_TRACE(command.name);
    const fs::path commandDir = dir_ / std::to_string(&command - commands.data());
    fs::create_directories(commandDir / "data");
    // The trace as a regular file, a stale one emptied first.
    std::string expected;
    if (command.traffic) {
      const fs::path file = commandDir / "trace.txt";
      std::ofstream(file, std::ios::binary) << std::string(300000, 'x');
      const quorlex_test::CliResult r = run(command.args(file.string()), commandDir);
      EXPECT_EQ(r.status, 0) << r.err;
      expected = Slurp(file);
      EXPECT_EQ(expected.rfind("OUT ", 0), 0u);
      EXPECT_EQ(expected.find('x'), std::string::npos) << "the old trace was not emptied";
    }
    for (const Target& target : RefusedTargets()) {
      SCOPED_TRACE(target.name);
      const fs::path caseDir = commandDir / target.name;
      fs::create_directories(caseDir / "data");
      std::unique_ptr<Fifo> fifo;
      const fs::path trace = target.make(caseDir, &fifo);
      const quorlex_test::CliResult r = run(command.args(trace.string()), caseDir);
      if (r.status == -1) {
        ADD_FAILURE() << "hung on its trace";
        continue;
      }
      const std::string name = target.name;
      if (refusals.count(name)) {
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.err, "quorlex-cli: cannot write the trace " + trace.string() + ": " + refusals.at(name) + "\n");
      } else if (name == "DevFull" && command.traffic) {
        EXPECT_EQ(r.status, 1) << r.err;
        const std::string said =
            "quorlex-cli: cannot write the trace /dev/full: No space left on device; the trace is incomplete";
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
        // One line of this program's own (with --json the writer's
        // messages go to standard error too).
        EXPECT_EQ(r.err.find("quorlex-cli: "), r.err.rfind("quorlex-cli: ")) << r.err;
        if (std::string(command.name).find("--json") != std::string::npos) {
          // The document says so too.
          EXPECT_NE(r.out.find("\"result\":\"failed\""), std::string::npos) << r.out;
          EXPECT_NE(r.out.find("the trace is incomplete"), std::string::npos) << r.out;
        }
      } else if (name == "FifoWithReader" && command.traffic) {
        EXPECT_EQ(r.status, 0) << r.err;
        fifo->Join();
        EXPECT_EQ(fifo->Text(), expected);
      }
      if (name == "ReadOnly") {
        EXPECT_EQ(Slurp(trace), kEarlier);
      }
    }
  }
}

// A trace into a pipe is written as it goes: its reader has the first
// reports while the session is still under way.
TEST_F(OutputTargetTest, TraceIntoAPipeIsWrittenAsItGoes) {
  Fifo fifo(dir_ / "pipe", true);
  WatchRun run(QUORLEX_CLI,
               {"--series", "ZK34A", "--simulate=count=1,delay=2,trace=" + fifo.Path().string(), "--count", "1"},
               dir_);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (fifo.Text().find("\nIN ") == std::string::npos && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_NE(fifo.Text().find("\nIN "), std::string::npos) << "nothing came through the pipe";
  EXPECT_EQ(run.Out().find("attempts:"), std::string::npos) << "the session was over before the trace came";
  ASSERT_EQ(run.Wait(60), 0) << run.Err();
  fifo.Join();
  // The whole session came through, as a file would have had it.
  const fs::path file = dir_ / "trace.txt";
  WatchRun again(QUORLEX_CLI, {"--series", "ZK34A", "--simulate=count=1,trace=" + file.string(), "--count", "1"},
                 dir_);
  ASSERT_EQ(again.Wait(60), 0) << again.Err();
  EXPECT_NE(fifo.Text().find("OUT 00a0000000"), std::string::npos);
  EXPECT_EQ(fifo.Text(), Slurp(file));
}

}  // namespace
