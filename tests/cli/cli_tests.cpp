// quorlex-cli end to end on the simulated writer: the real program run as a
// user would, with its output, exit code, trace and temp.bin checked.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "quorlex/utf8_path.h"
#include "run_cli.h"

namespace {

#ifdef QUORLEX_CLI_WITH_QT
const char* const kQtLine = "INFO  Qt 6.";
#else
const char* const kQtLine = "INFO  Qt not used: built without the window\n";
#endif

namespace fs = std::filesystem;

using Result = quorlex_test::CliResult;
using quorlex_test::Slurp;

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = temp_.path();
  }
  void TearDown() override { EXPECT_TRUE(quorlex_test::RemoveFolder(dir)) << dir; }

  // Runs the program with the arguments, without a shell, with `env`
  // (NAME=VALUE; an empty value unsets NAME) added to the environment.
  Result Run(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& e : env) {
      const size_t eq = e.find('=');
      pairs.emplace_back(e.substr(0, eq), e.substr(eq + 1));
    }
    return quorlex_test::RunCli(QUORLEX_CLI, std::move(args), dir, pairs, false);
  }

  // The simulated boot loader notes "VIOLATION <what>" for every packet a
  // real one would refuse.
  static void ExpectNoViolation(const fs::path& trace) {
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);)
      EXPECT_NE(line.rfind("VIOLATION", 0), 0u) << trace << ": " << line;
  }

  quorlex_test::TempFolder temp_{"quorlex-cli-"};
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
  EXPECT_EQ(fs::file_size(quorlex_test::ChildDataFolder(dir) / "temp.bin"), 59004u);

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

// A trace goes to the file asked for, whatever the letters of its folder
// and however long its path (past the 260 characters Windows allows
// without the long-path prefix): byte for byte the trace of the same run
// into a plain folder.
TEST_F(CliTest, TraceIsWrittenWhateverTheFoldersLettersAndLength) {
  const auto text = [](const fs::path& p) {
    const std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
  };
  const std::string base = text(dir);
  const struct {
    const char* name;
    std::string folder;  // UTF-8
  } cases[] = {
      {"plain", base + "/plain"},
      {"non_ascii", base + "/Gr\xc3\xbc\xc3\x9f\x65-\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1-\xe6\x97\xa5\xe6\x9c\xac"},
      {"long", base + "/" + std::string(120, 'a') + "/" + std::string(120, 'b') + "/" + std::string(40, 'c')},
  };
  std::string plainTrace;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code error;
    fs::create_directories(quorlex::PathFromUtf8(c.folder), error);
    ASSERT_FALSE(error) << error.message();
    const std::string trace = c.folder + "/run.trace";
    const Result r = Run({"transform", "--simulate", "--series", "ZK31A", "--trace", trace});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string written = Slurp(quorlex::PathFromUtf8(trace));
    if (plainTrace.empty()) {
      ASSERT_GT(written.size(), 1000u);
      plainTrace = written;
    } else {
      EXPECT_TRUE(written == plainTrace) << written.size() << " bytes, not the plain folder's " << plainTrace.size();
    }
    // Removed one by one through the long-path form, deepest first.
    fs::remove(quorlex::PathFromUtf8(trace), error);
    for (std::string folder = c.folder; folder.size() > base.size(); folder.erase(folder.rfind('/'))) {
      fs::remove(quorlex::PathFromUtf8(folder), error);
      EXPECT_FALSE(error) << folder << ": " << error.message();
    }
  }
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

// Linux names the rules file that grants access; Windows has none, and
// says access was denied.
TEST_F(CliTest, WriterWithoutAccessRightsIsNamedWithTheRulesFile) {
#ifdef _WIN32
  const std::string reason = "access denied", rulesFile = "";
#else
  const std::string reason = "permission denied", rulesFile = "60-quorlex.rules";
#endif
  const Result list = Run({"list", "--simulate=denied"});
  EXPECT_EQ(list.status, 0);
  EXPECT_NE(list.out.find("/dev/hidraw-sim1  0416:a316  (found but cannot open: " + reason), std::string::npos)
      << list.out;
  const Result info = Run({"info", "--simulate=denied"});
  EXPECT_EQ(info.status, 3);
  EXPECT_NE(info.err.find("found but cannot be opened: " + reason), std::string::npos) << info.err;
  const Result doctor = Run({"doctor", "--simulate=denied"});
  EXPECT_NE(doctor.out.find("writer /dev/hidraw-sim1 was found but cannot be opened: " + reason), std::string::npos)
      << doctor.out;
  for (const std::string& text : {list.out, info.err, doctor.out}) {
    if (rulesFile.empty())
      EXPECT_EQ(text.find(".rules"), std::string::npos) << text;
    else
      EXPECT_NE(text.find(rulesFile), std::string::npos) << text;
  }
}

TEST_F(CliTest, UpdatesWithTheSiteDown) {
  Result r = Run({"updates", "--base-url", "http://127.0.0.1:1/"});
  EXPECT_EQ(r.status, 1);
  size_t rows = 0;
  for (size_t at = r.out.find("not found"); at != std::string::npos; at = r.out.find("not found", at + 1)) ++rows;
  EXPECT_EQ(rows, 6u) << r.out;
  EXPECT_EQ(Run({"updates", "--simulate"}).status, 2);
}

// A base address that is not http or https ends the command at once, in
// one line.
TEST_F(CliTest, UpdatesRefusesOtherSchemes) {
  for (const auto& [args, env] : std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
           {{"updates", "--base-url", "file:///etc/"}, {}},
           {{"updates"}, {"QUORLEX_UPDATE_SITE_BASE_URL=ftp://127.0.0.1/"}},
       }) {
    Result r = Run(args, env);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(r.err.rfind("quorlex-cli: ", 0), 0u) << r.err;
  }
}

#ifndef _WIN32
// The locale's charset and doctor's checks (udev, loginctl) are those of
// Linux.

// Outside text is escaped by the terminal's encoding, as the locale names
// it: the bytes of a valid UTF-8 character reach a UTF-8 terminal as they
// are and no other one (DB 9B ends in CSI for an 8-bit terminal); a
// bidirectional control reaches none.
TEST_F(CliTest, OutsideTextIsEscapedByTheLocalesCharset) {
  const std::string address = "ftp://h.example/\xDB\x9B\xE2\x80\xAE" "gpj.exe";
  const struct {
    const char* locale;
    std::string shown;
  } cases[] = {
      {"C.UTF-8", "ftp://h.example/\xDB\x9B\\u202egpj.exe"},
      {"C", "ftp://h.example/\\xdb\\x9b\\xe2\\x80\\xaegpj.exe"},
      {"POSIX", "ftp://h.example/\\xdb\\x9b\\xe2\\x80\\xaegpj.exe"},
      {"xx_YY.NOT-INSTALLED", "ftp://h.example/\\xdb\\x9b\\xe2\\x80\\xaegpj.exe"},
  };
  for (const auto& c : cases) {
    Result r = Run({"updates", "--base-url", address}, {std::string("LC_ALL=") + c.locale});
    EXPECT_EQ(r.status, 2) << c.locale;
    EXPECT_EQ(r.err, "quorlex-cli: --base-url is not an http or https address: " + c.shown + "\n") << c.locale;
  }
}

// doctor on the simulated writer, on a machine made of stand-ins: rules
// folders in a temporary folder, and udevadm and loginctl scripts on PATH
// answering as a machine with the rule and a seat, or without either.
class DoctorTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "etc-rules");
    fs::create_directories(dir / "lib-rules");
  }
  void Script(const std::string& name, const std::string& body) {
    const fs::path path = dir / "bin" / name;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    fs::permissions(path, fs::perms::owner_all);
  }
  // A machine where udev applied the rule and the user sits at seat0.
  void MachineWithTheRule() {
    std::ofstream(dir / "lib-rules" / "60-quorlex.rules") << "KERNEL==\"hidraw*\", TAG+=\"uaccess\"\n";
    Script("udevadm", "echo \"DEVNAME=${3#--name=}\"\necho 'TAGS=:seat:uaccess:'\necho 'CURRENT_TAGS=:seat:uaccess:'\n");
    Script("loginctl",
           "case \"$1\" in\n list-sessions) echo '      2 " + std::to_string(getuid()) + " someone seat0 tty2' ;;\n"
           " show-session) for a; do id=\"$a\"; done; [ \"$id\" = 2 ] && echo yes ;;\nesac\n");
  }
  // No rule: udev leaves the tag off, and the user is logged in remotely.
  void MachineWithoutTheRule() {
    Script("udevadm", "echo 'DEVNAME=/dev/hidraw0'\necho 'TAGS=:seat:'\n");
    Script("loginctl", "case \"$1\" in\n list-sessions) echo '      5 " + std::to_string(getuid()) +
                           " someone        pts/0' ;;\nesac\n");
  }
  Result Doctor(const std::string& simulate) {
    return Run({"doctor", simulate},
               {"PATH=" + (dir / "bin").string(), "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                "QUORLEX_UDEV_RULES_DIRS=" + (dir / "etc-rules").string() + ":" + (dir / "lib-rules").string()});
  }
  static std::string User() {
    const passwd* pw = getpwuid(getuid());
    return pw != nullptr ? pw->pw_name : std::to_string(getuid());
  }
  static void ExpectLines(const Result& r, const std::vector<std::string>& starts) {
    for (const std::string& s : starts)
      EXPECT_NE(("\n" + r.out).find("\n" + s), std::string::npos) << "missing: " << s << "\n" << r.out;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(line.rfind("OK    ", 0) == 0 || line.rfind("FIX   ", 0) == 0 || line.rfind("SKIP  ", 0) == 0 ||
                  line.rfind("INFO  ", 0) == 0)
          << line;
    }
  }
};

TEST_F(DoctorTest, DeniedWriterOnAMachineWithTheRule) {
  MachineWithTheRule();
  Result r = Doctor("--simulate=denied");
  EXPECT_EQ(r.status, 4) << r.out << r.err;
  ExpectLines(r, {"FIX   writer /dev/hidraw-sim1 was found but cannot be opened: permission denied; install "
                  "60-quorlex.rules",
                  "OK    60-quorlex.rules is installed: " + (dir / "lib-rules" / "60-quorlex.rules").string() + "\n",
                  "OK    udev gave /dev/hidraw-sim1 the uaccess tag\n", "OK    session 2 of " + User() + " is active at seat0\n",
                  "INFO  hidapi 0.", kQtLine});
  EXPECT_EQ(r.err, "");
}

TEST_F(DoctorTest, DeniedWriterOnAMachineWithoutTheRule) {
  MachineWithoutTheRule();
  Result r = Doctor("--simulate=denied");
  EXPECT_EQ(r.status, 4) << r.out << r.err;
  ExpectLines(r, {"FIX   60-quorlex.rules is not installed where udev reads it (" + (dir / "etc-rules").string(),
                  "FIX   udev did not give /dev/hidraw-sim1 the uaccess tag: install 60-quorlex.rules",
                  "FIX   " + User() + " has no session at a seat"});
  EXPECT_EQ(r.out.find("OK "), std::string::npos) << r.out;
}

TEST_F(DoctorTest, MaskedRuleIsNamed) {
  MachineWithTheRule();
  std::ofstream(dir / "etc-rules" / "60-quorlex.rules");  // empty: masks the one below
  Result r = Doctor("--simulate=denied");
  ExpectLines(r, {"FIX   " + (dir / "etc-rules" / "60-quorlex.rules").string() + " masks the rule"});
}

// Without a writer, and without udevadm and loginctl at all: each missing
// command is reported and the checks go on.
TEST_F(DoctorTest, NoWriterAndNoCommands) {
  Result r = Doctor("--simulate=absent");
  EXPECT_EQ(r.status, 3) << r.out << r.err;
  ExpectLines(r, {"FIX   no writer found (0416:a316)", "SKIP  uaccess tag: no writer node",
                  "SKIP  seat session not checked: loginctl is not installed", "INFO  hidapi"});
}

TEST_F(DoctorTest, WriterThatOpens) {
  MachineWithTheRule();
  Result r = Doctor("--simulate");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  ExpectLines(r, {"OK    writer /dev/hidraw-sim1 can be opened\n"});
}

// loginctl as doctor meets it: a session id that looks like an option is
// still the id (a real loginctl reads "-H..." as a remote host to reach),
// and a loginctl that closes its output and hangs costs doctor its time
// limit and no more.
TEST_F(DoctorTest, SeatSessionFromAnAwkwardLoginctl) {
  const std::string uid = std::to_string(getuid());
  const struct {
    const char* name;
    std::string loginctl;
    std::string line;
  } cases[] = {
      {"session_id_like_an_option",
       "case \"$1\" in\n list-sessions) echo '    -Hx " + uid + " someone seat0 tty2' ;;\n"
       " show-session) shift; id=\n"
       "  while [ $# -gt 0 ]; do case \"$1\" in --) id=\"$2\"; break ;; -H*) exit 1 ;; -*) ;; *) id=\"$1\" ;; esac; shift; done\n"
       "  [ \"$id\" = -Hx ] && echo yes ;;\nesac\n",
       "OK    session -Hx of " + User() + " is active at seat0\n"},
      {"output_closed_then_hangs", "echo '      2 " + uid + " someone seat0 tty2'\nexec >&-\nexec /bin/sleep 60\n",
       "SKIP  seat session not checked: loginctl did not answer within 5 seconds\n"},
  };
  for (const auto& c : cases) {
    MachineWithTheRule();
    Script("loginctl", c.loginctl);
    Result r = Doctor("--simulate");
    EXPECT_EQ(r.status, 0) << c.name << "\n" << r.out << r.err;
    EXPECT_NE(r.out.find(c.line), std::string::npos) << c.name << "\n" << r.out;
  }
}

#endif  // _WIN32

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
