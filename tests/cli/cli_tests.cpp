// quorlex-cli end to end on the simulated writer: the real program run as a
// user would, with its output, exit code, trace and temp.bin checked.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out, err;
};

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("quorlex-cli-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Runs the program with the arguments, without a shell.
  Result Run(std::vector<std::string> args) {
    args.insert(args.begin(), QUORLEX_CLI);
    const fs::path out = dir / "out.txt", err = dir / "err.txt";
    pid_t pid = fork();
    if (pid == 0) {
      setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
      std::freopen(out.c_str(), "w", stdout);
      std::freopen(err.c_str(), "w", stderr);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Result r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
  }

  // The simulated boot loader notes "VIOLATION <what>" for every packet a
  // real one would refuse.
  static void ExpectNoViolation(const fs::path& trace) {
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
      EXPECT_NE(line.rfind("VIOLATION", 0), 0u) << trace << ": " << line;
  }

  fs::path dir;
};

TEST_F(CliTest, TransformOnTheSimulatedWriter) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::vector<std::string> inOut, inErr;
  } cases[] = {
      {{"transform", "--simulate", "--series", "ZK31A"}, 0, {"5%\n", "20%\n", "100%\n", "Download success!\n"}, {}},
      {{"transform", "--simulate=version=34,spoil=19,short=25,stale=31", "--series=ZK32A, ZK33A"},
       0, {"Download success!"}, {}},
      {{"transform", "--simulate=delay=1", "--series", "4"}, 0, {"Download success!"}, {}},
      {{"transform", "--simulate=silent=11", "--series", "ZK36A"}, 1, {}, {"Time out!", "download failed"}},
      {{"transform", "--simulate=unplug=41", "--series", "ZK34A"}, 1, {}, {"download failed"}},
      {{"transform", "--simulate=absent", "--series", "ZK34A"}, 3, {}, {"No such USB device"}},
      {{"transform", "--simulate=version=0", "--series", "ZK34A"}, 1, {}, {"handshake"}},
  };
  int run = 0;
  for (Case c : cases) {
    SCOPED_TRACE(c.args[1] + " " + c.args.back());
    // Every run is traced: the strict boot loader notes any packet it would
    // refuse, and none may occur.
    const fs::path trace = dir / ("run-" + std::to_string(++run) + ".trace");
    c.args.push_back("--trace=" + trace.string());
    Result r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    ExpectNoViolation(trace);
    for (const std::string& s : c.inOut) EXPECT_NE(r.out.find(s), std::string::npos) << s << "\n" << r.out;
    for (const std::string& s : c.inErr) EXPECT_NE(r.err.find(s), std::string::npos) << s << "\n" << r.err;
    if (c.status != 0) {
      EXPECT_EQ(r.out.find("Download success!"), std::string::npos);
    }
  }
}

TEST_F(CliTest, TransformLeavesTheImageInTempBinAndTracesEveryReport) {
  const fs::path trace = dir / "trace.txt";
  Result r = Run({"transform", "--simulate=version=34", "--series", "ZK37E", "--trace", trace.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fs::file_size(dir / "data" / "temp.bin"), 59004u);

  std::ifstream in(trace);
  std::string line;
  size_t out = 0, in_ = 0;
  bool readChecksum = false, runAprom = false;
  while (std::getline(in, line)) {
    ASSERT_NE(line.rfind("VIOLATION", 0), 0u) << line;
    if (line.rfind("OUT ", 0) == 0) {
      ++out;
      ASSERT_EQ(line.size(), 4 + 130u) << line;
      readChecksum = readChecksum || line.compare(4, 4, "00c8") == 0;
      runAprom = runAprom || line.compare(4, 4, "00ab") == 0;
    } else {
      ASSERT_EQ(line.rfind("IN ", 0), 0u) << line;
      ++in_;
    }
    ASSERT_EQ(line.find_first_not_of("0123456789abcdef", line.find(' ') + 1), std::string::npos);
  }
  // Handshake 6, download: sync, header, 1,053 continuations, checksum.
  EXPECT_EQ(out, 6u + 2 + 1053 + 1);
  EXPECT_EQ(in_, out);
  EXPECT_TRUE(readChecksum);
  EXPECT_FALSE(runAprom);  // the writer stays in its boot loader
}

TEST_F(CliTest, ListAndInfo) {
  Result r = Run({"list", "--simulate=count=2"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "/dev/hidraw-sim1  0416:a316\n/dev/hidraw-sim2  0416:a316\n");

  r = Run({"list", "--simulate=absent"});
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find("No writer found"), std::string::npos);

  r = Run({"info", "--simulate=count=2,version=0x22,devid=0x100,config0=0x12345678",
           "--device", "/dev/hidraw-sim2"});
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* s : {"/dev/hidraw-sim2", "0x22", "0x00000100", "0x12345678"})
    EXPECT_NE(r.out.find(s), std::string::npos) << s << "\n" << r.out;

  r = Run({"info", "--simulate", "--device", "/dev/hidraw-nothing"});
  EXPECT_EQ(r.status, 3);
}

TEST_F(CliTest, WriterWithoutAccessRightsIsNamedWithTheRulesFile) {
  Result r = Run({"list", "--simulate=denied"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("/dev/hidraw-sim1  0416:a316  (found but cannot open: permission denied"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("60-quorlex.rules"), std::string::npos);

  r = Run({"info", "--simulate=denied"});
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("found but cannot be opened: permission denied"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("60-quorlex.rules"), std::string::npos);
}

TEST_F(CliTest, UpdatesWithTheSiteDown) {
  Result r = Run({"updates", "--base-url", "http://127.0.0.1:1/"});
  EXPECT_EQ(r.status, 1);
  size_t rows = 0;
  for (size_t at = r.out.find("not found"); at != std::string::npos; at = r.out.find("not found", at + 1)) ++rows;
  EXPECT_EQ(rows, 6u) << r.out;
  EXPECT_EQ(Run({"updates", "--simulate"}).status, 2);
}

TEST_F(CliTest, UsageErrors) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"frobnicate"},
      {"transform", "--simulate"},
      {"transform", "--simulate", "--series", "ZK99"},
      {"transform", "--simulate=colour=blue", "--series", "0"},
      {"transform", "--simulate=unplug=500", "--series", "0"},
      {"info", "--series", "0"},
      {"list", "--bogus"},
  };
  for (const auto& args : cases) {
    Result r = Run(args);
    EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args[0]);
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.rfind("quorlex-cli: ", 0), 0u) << r.err;
  }
  Result help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: quorlex-cli"), std::string::npos);
  Result version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "quorlex-cli 1.0.0.1\n");
}

}  // namespace
