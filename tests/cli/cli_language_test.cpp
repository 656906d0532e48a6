// quorlex-cli in the user's language: the language chosen from --language,
// the setting and the system; what people read translated (the
// pseudo-language marks every such line, so a text that bypasses the
// catalog stands out unmarked); what machines read the same byte for byte
// in every language; tables aligned by their width on a terminal; and a
// message turned back into English for the documents.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli_language.h"
#include "display_width.h"
#include "quorlex/tr.h"
#include "run_cli.h"

namespace {

namespace fs = std::filesystem;
using quorlex::DisplayWidth;
using quorlex::EnglishOf;
using quorlex::PadLeft;
using quorlex::PadRight;
using quorlex::ShownOf;
using quorlex_test::CliResult;
using quorlex_test::Slurp;

const char* const kLanguages[] = {"en", "zh_CN", "zh_TW", "ja", "de", "qps"};

// ---- The width of a text on a terminal ----

TEST(DisplayWidth, CountsCellsNotBytes) {
  struct Case {
    const char* text;
    size_t cells;
  } cases[] = {
      {"", 0},
      {"PATH", 4},
      {"烧录器", 6},               // three wide characters, nine bytes
      {"書き込み器:", 11},         // wide kana and kanji, a narrow colon
      {"设备 ID：", 9},            // a full-width colon is wide
      {"Ｑ１", 4},                 // full-width Latin letters and digits
      {"GRÖSSE", 6},               // Latin-1 letters are narrow
      {"e\xCC\x81", 1},            // a combining accent takes no cell
      {"\xE2\x9F\xA6PATH\xE2\x9F\xA7", 6},  // the pseudo-language's marks are narrow
      {"\xFF" "ab", 3},            // a stray byte is one cell
      {"\xE7\x83", 2},             // a cut-off character: each byte one cell
      {"\xF0\xA0\x80\x80", 2},     // a character outside the basic plane
  };
  for (const Case& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.cells) << c.text;
}

TEST(DisplayWidth, PadsToTheColumn) {
  EXPECT_EQ(PadRight("路径", 6), "路径  ");
  EXPECT_EQ(PadLeft("用时", 7), "   用时");
  EXPECT_EQ(PadRight("PATH", 6), "PATH  ");
  EXPECT_EQ(PadRight("ERGEBNIS", 4), "ERGEBNIS");  // wider than the column: as it is
  EXPECT_EQ(DisplayWidth(PadRight("書き込み器", 12)), 12u);
}

// ---- Messages between the run's language and English ----

class MessageLanguage : public ::testing::Test {
 protected:
  void TearDown() override { quorlex::i18n::SetLanguage("en"); }
};

TEST_F(MessageLanguage, TurnsMessagesBackIntoEnglishAndForth) {
  using quorlex::i18n::Fill;
  using quorlex::i18n::Tr;
  for (const char* code : {"zh_CN", "zh_TW", "ja", "de", "qps"}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(quorlex::i18n::SetLanguage(code));
    // A plain text, a filled one, and one filled with another translated
    // text (which is turned too); data in a placeholder stays as it is.
    const std::string english[] = {
        "no command given",
        "unknown series \"ZK99\"",
        "the image of ZK37E could not be prepared: the catalog has no bytes for it",
        "cannot write the log /tmp/a: b.csv (append): No space left on device",
    };
    const std::string shown[] = {
        Tr("Cli", "no command given"),
        Fill(Tr("Cli", "unknown series \"%1\""), {"ZK99"}),
        Fill(Tr("Cli", "the image of %1 could not be prepared: %2"), {"ZK37E", Tr("Cli", "the catalog has no bytes for it")}),
        Fill(Tr("Cli", "cannot write the log %1 (%2): %3"), {"/tmp/a: b.csv", "append", "No space left on device"}),
    };
    for (size_t i = 0; i < std::size(english); ++i) {
      EXPECT_NE(shown[i], english[i]) << "not translated: " << english[i];
      EXPECT_EQ(EnglishOf(shown[i]), english[i]);
      EXPECT_EQ(ShownOf(english[i]), shown[i]);
    }
    // A text no catalog knows (a system's words, a path) passes as it is.
    EXPECT_EQ(EnglishOf("No such file or directory"), "No such file or directory");
    EXPECT_EQ(ShownOf("/dev/hidraw3"), "/dev/hidraw3");
  }
  quorlex::i18n::SetLanguage("en");
  EXPECT_EQ(EnglishOf("unknown series \"ZK99\""), "unknown series \"ZK99\"");
}

// ---- The program ----

class CliLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = temp_.path();
    fs::create_directories(dir / "config" / "Quorlex");
  }
  void TearDown() override { EXPECT_TRUE(quorlex_test::RemoveFolder(dir)) << dir; }

  // Runs the program with the settings in `dir`/config; `env` as RunCli's
  // (English unless it names another locale).
  CliResult Run(std::vector<std::string> args, std::vector<std::pair<std::string, std::string>> env = {}) {
    env.insert(env.begin(), {{"XDG_CONFIG_HOME", (dir / "config").string()}, {"QUORLEX_FIRMWARE_DIR", ""}});
    return quorlex_test::RunCli(QUORLEX_CLI, std::move(args), dir, env, false);
  }
  CliResult InLocale(const std::string& lang, std::vector<std::string> args) {
    return Run(std::move(args), {{"LANG", lang}});
  }
  void SetLanguageSetting(const std::string& code) {
    std::ofstream(dir / "config" / "Quorlex" / "Quorlex.conf") << "[General]\nLanguage=" << code << "\n";
  }

  quorlex_test::TempFolder temp_{"quorlex-cli-language-"};
  fs::path dir;
};

TEST_F(CliLanguageTest, TheSystemsLanguageTheSettingAndTheOption) {
  CliResult r;
#ifndef _WIN32
  // The system's language (LANG, with LANGUAGE and LC_ALL unset); on
  // Windows the display language, which a test does not change.
  r = InLocale("zh_CN.UTF-8", {"bogus"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("未知的命令 bogus"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("请参阅“quorlex-cli --help”。"), std::string::npos) << r.err;
  r = InLocale("zh_CN.UTF-8", {"--simulate", "info"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("烧录器：    /dev/hidraw-sim1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("设备 ID：   0x00235100\n"), std::string::npos) << r.out;
  r = InLocale("zh_TW.UTF-8", {"--simulate", "transform", "--all", "--series", "ZK37E"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("1 台燒錄器中有 1 台成功。"), std::string::npos) << r.out;
#endif
  // --language before or after the command, in both spellings.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--language", "de", "transform"}, {"transform", "--language=de"}, {"transform", "--language", "de_DE.UTF-8"}}) {
    r = InLocale("ja_JP.UTF-8", args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "quorlex-cli: transform braucht --series NAME\nSiehe „quorlex-cli --help“.\n") << args[1];
  }
  r = Run({"--language", "de", "--simulate", "list"});
  EXPECT_EQ(r.out, "/dev/hidraw-sim1  0416:a316\n");
  r = Run({"--language", "de", "--simulate=absent", "list"});
  EXPECT_EQ(r.out, "Kein Programmiergerät gefunden.\n");
#ifndef _WIN32
  // (On Windows the setting lies in the roaming folder, which the image
  // tests' settings cover.) The setting overrides the system; the option overrides the setting.
  SetLanguageSetting("ja");
  r = InLocale("zh_CN.UTF-8", {"images"});
  EXPECT_NE(r.out.find("ファームウェアフォルダー:"), std::string::npos) << r.out;
  r = InLocale("zh_CN.UTF-8", {"--language", "de", "images"});
  EXPECT_NE(r.out.find("Firmware-Ordner:"), std::string::npos) << r.out;
#endif
  // watch's own parser, and its help.
  r = Run({"watch", "--language", "ja", "--series", "ZK99"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("不明なシリーズ「ZK99」"), std::string::npos) << r.err;
  r = Run({"watch", "--help", "--language=zh_TW"});
  EXPECT_EQ(r.out.rfind("用法：quorlex-cli watch --series NAME", 0), 0u) << r.out;
}

TEST_F(CliLanguageTest, AnUnknownLanguageIsAUsageError) {
  // The error is in the language the run would have had without the
  // option: the setting's (German here), or on Windows the system's.
  struct Case {
    std::vector<std::string> args;
    std::string german, english;
  } cases[] = {
      {{"--language", "xx", "list"},
       "quorlex-cli: unbekannte Sprache „xx“; verfügbar sind: en, zh_CN, zh_TW, ja, de\n",
       "quorlex-cli: unknown language \"xx\"; the languages are: en, zh_CN, zh_TW, ja, de\n"},
      {{"list", "--language=klingon"},
       "quorlex-cli: unbekannte Sprache „klingon“; verfügbar sind: en, zh_CN, zh_TW, ja, de\n",
       "quorlex-cli: unknown language \"klingon\"; the languages are: en, zh_CN, zh_TW, ja, de\n"},
      {{"watch", "--series", "ZK34A", "--language", ""},
       "quorlex-cli: unbekannte Sprache „“; verfügbar sind: en, zh_CN, zh_TW, ja, de\n",
       "quorlex-cli: unknown language \"\"; the languages are: en, zh_CN, zh_TW, ja, de\n"},
      {{"list", "--language"}, "quorlex-cli: --language braucht einen Wert\n", "quorlex-cli: --language needs a value\n"},
  };
#ifndef _WIN32
  SetLanguageSetting("de");
  const bool german = true;
#else
  const bool german = false;
#endif
  for (const Case& c : cases) {
    const CliResult r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.args.back();
    EXPECT_EQ(r.err, german ? c.german + "Siehe „quorlex-cli --help“.\n" : c.english + "Try 'quorlex-cli --help'.\n");
    EXPECT_EQ(r.out, "");
  }
}

// The help names the languages the program has (i18n::Languages(), the
// offered ones), filled into its text in every language.
TEST_F(CliLanguageTest, TheHelpNamesTheLanguagesItHas) {
  std::string codes;
  for (const quorlex::i18n::Language& language : quorlex::i18n::Languages())
    if (language.offered) codes += (codes.empty() ? "" : ", ") + language.code;
  for (const std::vector<std::string>& help : {std::vector<std::string>{"--help"}, {"watch", "--help"}}) {
    for (const char* code : kLanguages) {
      std::vector<std::string> args = help;
      args.push_back(std::string("--language=") + code);
      const CliResult r = Run(args);
      EXPECT_EQ(r.status, 0) << help.front() << " " << code;
      EXPECT_NE(r.out.find(codes), std::string::npos) << help.front() << " " << code << "\n" << r.out;
      EXPECT_EQ(r.out.find("%1"), std::string::npos) << help.front() << " " << code << "\n" << r.out;
    }
  }
}

// What machines read, with what varies from run to run (times, seconds)
// blanked: the same in every language.
std::string Steady(std::string text) {
  static const std::regex kIsoTime(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d)");
  static const std::regex kJsonSeconds(R"("seconds":[0-9.eE+-]+)");
  static const std::regex kCsvSeconds(R"(,\d+\.\d{3},)");
  text = std::regex_replace(text, kIsoTime, "TIME");
  text = std::regex_replace(text, kJsonSeconds, "\"seconds\":S");
  return std::regex_replace(text, kCsvSeconds, ",S,");
}

// The JSON lines of a stream that also carries messages for people (the
// boxes go to standard error beside the progress lines with --json).
std::string JsonLines(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("{", 0) == 0) out += line + "\n";
  return out;
}

TEST_F(CliLanguageTest, WhatMachinesReadIsTheSameInEveryLanguage) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool err;       // the progress lines on standard error are compared too
    bool log;       // watch's CSV record too
  } cases[] = {
      {"list", {"--simulate", "list", "--json"}, false, false},
      {"list, none", {"--simulate=absent", "list", "--json"}, false, false},
      {"info", {"--simulate", "info", "--json"}, false, false},
      {"transform", {"--simulate", "transform", "--series", "ZK37E", "--json", "--progress=json"}, true, false},
      {"transform, pulled out", {"--simulate=unplug=41", "transform", "--series", "ZK36A", "--json"}, false, false},
      {"transform, no handshake", {"--simulate=version=0", "transform", "--series", "ZK34A", "--json"}, false, false},
      {"transform, denied", {"--simulate=denied", "transform", "--series", "ZK34A", "--json"}, false, false},
      {"transform, absent", {"--simulate=absent", "transform", "--series", "ZK34A", "--json"}, false, false},
      {"transform --all", {"--simulate=count=2", "transform", "--all", "--series", "1", "--json", "--progress=json"},
       false, false},
      {"transform --all, pulled out", {"--simulate=count=2,unplug=41", "transform", "--all", "--series", "1", "--json"},
       false, false},
      {"images", {"images", "--json"}, false, false},
#ifndef _WIN32  // quorlex-cli.exe watch's sessions are tried in tests/windows
      {"watch", {"watch", "--series", "ZK34A", "--simulate=count=1", "--count", "1", "--json", "--log", "LOG"},
       false, true},
      {"watch, pulled out", {"watch", "--series", "ZK34A", "--simulate=count=1,unplug=41", "--count", "1", "--json",
                             "--log", "LOG"},
       false, true},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string english;
    for (const char* code : kLanguages) {
      SCOPED_TRACE(code);
      const fs::path log = dir / (std::string("record-") + code + ".csv");
      std::vector<std::string> args = c.args;
      for (std::string& a : args)
        if (a == "LOG") a = log.string();
      args.insert(args.begin(), {"--language", code});
      const CliResult r = Run(args);
      ASSERT_NE(r.status, -1) << "still running";
      std::string machine = "status " + std::to_string(r.status) + "\n" + Steady(r.out);
      if (c.err) machine += Steady(JsonLines(r.err));
      if (c.log) machine += Steady(Slurp(log));
      if (english.empty()) {
        english = machine;
        // The failing cases say why, in English.
        if (std::string(c.name).find(", ") != std::string::npos && c.args[1] != "list")
          EXPECT_NE(english.find("\"error\":\""), std::string::npos) << english;
      } else {
        EXPECT_EQ(machine, english);
      }
    }
  }
}

// Every line a person reads shows the pseudo-language's mark, but for
// lines that are data alone (a percentage, a table row's values).
void ExpectMarked(const std::string& what, const std::string& text, const std::regex& data = std::regex("^$")) {
  static const std::regex kPercent(R"(^\d+%$)");
  std::istringstream in(text);
  int lines = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || std::regex_search(line, kPercent) || std::regex_search(line, data)) continue;
    ++lines;
    EXPECT_NE(line.find("\xE2\x9F\xA6"), std::string::npos) << what << ": not through the catalog: " << line;
  }
  EXPECT_GT(lines, 0) << what << ": nothing to read";
}

TEST_F(CliLanguageTest, EveryLineForPeopleGoesThroughTheCatalog) {
  struct Case {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"--help"}, 0},
      {{"watch", "--help"}, 0},
      {{}, 2},
      {{"bogus"}, 2},
      {{"list", "--frobnicate"}, 2},
      {{"transform"}, 2},
      {{"transform", "--series", "ZK99"}, 2},
      {{"info", "--series", "1"}, 2},
      {{"images", "--simulate"}, 2},
      {{"transform", "--series", "1", "--all", "--device", "x"}, 2},
      {{"watch", "--series", "1", "--jobs", "0"}, 2},
      {{"watch", "--series", "1", "--bogus"}, 2},
      {{"--simulate", "info"}, 0},
      {{"--simulate=absent", "list"}, 3},
      {{"--simulate=denied", "info"}, 3},
      {{"--simulate", "transform", "--series", "ZK37E"}, 0},
      {{"--simulate=unplug=41", "transform", "--series", "ZK37E"}, 1},
      {{"--simulate=absent", "transform", "--series", "ZK37E"}, 3},
      {{"--simulate=version=0", "info"}, 1},
      {{"--simulate=count=2", "transform", "--all", "--series", "ZK37E"}, 0},
      {{"--simulate=count=2,unplug=41", "transform", "--all", "--series", "ZK37E"}, 1},
      {{"images"}, 0},
      {{"doctor", "--simulate"}, 0},
#ifndef _WIN32
      {{"watch", "--series", "ZK34A", "--simulate=count=2", "--count", "2"}, 0},
#endif
  };
  // Values alone: info's configuration words, the image table's rows,
  // doctor's library version and watch's record line (whose words are in
  // its pattern).
  const std::regex data(R"(^Config[01]:|^ZK3|^INFO  hidapi )");
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "--language=qps");
    const CliResult r = Run(args);
    const std::string what = args.size() > 1 ? args[1] : "(no command)";
    EXPECT_EQ(r.status, c.status) << what << "\n" << r.out << r.err;
    ExpectMarked(what + " (output)", r.out + r.err, data);
  }
}

// The image table's columns line up on a terminal in every language: the
// SHA-256 and the state start in the same cell on every line.
TEST_F(CliLanguageTest, TablesLineUpByTheirWidthOnATerminal) {
  for (const char* code : kLanguages) {
    SCOPED_TRACE(code);
    const CliResult r = Run({"--language", code, "images"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    std::vector<std::string> table;
    for (std::string line; std::getline(in, line);)
      if (line.find("SHA-256") != std::string::npos || line.rfind("ZK3", 0) == 0) table.push_back(line);
    ASSERT_EQ(table.size(), 6u) << r.out;
    const auto cellOf = [](const std::string& line, size_t byte) { return DisplayWidth(line.substr(0, byte)); };
    // The last column (the source) starts after the line's last two spaces.
    const auto lastCell = [&](const std::string& line) { return cellOf(line, line.rfind("  ") + 2); };
    const size_t shaCell = cellOf(table[0], table[0].find("SHA-256"));
    for (size_t i = 1; i < table.size(); ++i) {
      const std::string& row = table[i];
      EXPECT_EQ(cellOf(row, row.find_first_of("0123456789abcdef", row.find("0x") + 6)), shaCell) << row;
      EXPECT_EQ(lastCell(row), lastCell(table[0])) << row;
    }
  }
}


// ---- The errors of the simulator's options, the traces and the image files ----

// The texts these errors are made of come from the simulator and from the
// system's files (the trace, the record, the firmware folder's images):
// in the pseudo-language each line shows its mark, and so does the reason
// of ours inside it (a reason that bypassed the catalog would stand
// unmarked inside a marked line); in English each reads as it always has.
class CliErrorLanguageTest : public CliLanguageTest {
 protected:
  void SetUp() override {
    CliLanguageTest::SetUp();
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "read-only.trace") << "old\n";
    fs::permissions(dir / "read-only.trace", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // Firmware folders whose ZK37E image is refused: a folder in its place,
    // and a file one byte over what an image may hold.
    fs::create_directories(dir / "fw-folder" / "zk37e.bin");
    fs::create_directories(dir / "fw-big");
    std::ofstream(dir / "fw-big" / "zk37e.bin").close();
    fs::resize_file(dir / "fw-big" / "zk37e.bin", 0x1FC001);
#ifdef _WIN32
    noReader = "\\\\.\\pipe\\" + dir.filename().string();  // the temporary folder's name is unique
#else
    noReader = (dir / "no-reader").string();
    EXPECT_EQ(mkfifo(noReader.c_str(), 0600), 0);
    fs::create_directories(dir / "fw-link");
    std::ofstream(dir / "image.bin") << "not an image\n";
    fs::create_symlink(dir / "image.bin", dir / "fw-link" / "zk37e.bin");
#endif
  }
  void TearDown() override {
    // (Windows deletes no read-only file.)
    fs::permissions(dir / "read-only.trace", fs::perms::owner_write, fs::perm_options::add);
    CliLanguageTest::TearDown();
  }
  // The placeholders of a case's arguments and texts, as the program is given and names them.
  std::string Place(std::string text) const {
    const std::pair<std::string, std::string> places[] = {
        {"NO-READER", noReader},
        {"DIR", dir.string()},
    };
    for (const auto& [name, value] : places)
      for (size_t at; (at = text.find(name)) != std::string::npos;) text.replace(at, name.size(), value);
    return text;
  }

  std::string noReader;  // a pipe that no program reads
};

TEST_F(CliErrorLanguageTest, EveryErrorOfTheSimulatorAndTheFilesGoesThroughTheCatalog) {
  const std::string sep(1, fs::path::preferred_separator);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string reason;   // the innermost text of ours, as it begins (marked in the pseudo-language)
    std::string english;  // the line in English
  } cases[] = {
      {{"--simulate=foo", "list"}, 2, "unknown simulator option \"foo\"",
       "quorlex-cli: unknown simulator option \"foo\""},
      {{"--simulate=version=999", "list"}, 2, "bad value \"999\" for simulator option \"version\"",
       "quorlex-cli: bad value \"999\" for simulator option \"version\""},
      {{"--simulate=delay=1,,spoil=1", "list"}, 2, "empty item in simulator options \"delay=1,,spoil=1\"",
       "quorlex-cli: empty item in simulator options \"delay=1,,spoil=1\""},
      {{"--simulate=spoil=0", "list"}, 2, "simulator option \"spoil=0\" can never fire",
       "quorlex-cli: simulator option \"spoil=0\" can never fire: packet numbers start at 1"},
      {{"--simulate=stale=4", "list"}, 2, "simulator option \"stale=4\" can never fire",
       "quorlex-cli: simulator option \"stale=4\" can never fire: the tool's packets carry odd numbers (even ones "
       "only after the first sync timed out, as with silent=1)"},
      {{"--simulate=arrive=1:2,count=1", "list"}, 2, "simulator option \"arrive\" gives 2 times",
       "quorlex-cli: simulator option \"arrive\" gives 2 times for count=1 writers"},
      {{"--simulate=count=2,leave=3", "list"}, 2, "simulator option \"leave=3\" names no writer",
       "quorlex-cli: simulator option \"leave=3\" names no writer (count=2)"},
      {{"--simulate=writer=2", "list"}, 2, "simulator option \"writer=2\" names no writer",
       "quorlex-cli: simulator option \"writer=2\" names no writer (count=1)"},
      {{"watch", "--series", "ZK34A", "--simulate=silent=x"}, 2, "bad value \"x\" for simulator option \"silent\"",
       "quorlex-cli: bad value \"x\" for simulator option \"silent\""},
      {{"--simulate", "--trace", "DIR" + sep + "folder", "info"}, 2, "it is a folder",
       "quorlex-cli: cannot write the trace DIR" + sep + "folder: it is a folder"},
      {{"--simulate=trace=DIR" + sep + "read-only.trace", "info"}, 2, "it is read-only",
       "quorlex-cli: cannot write the trace DIR" + sep + "read-only.trace: it is read-only"},
      {{"--simulate", "--trace", "DIR" + sep + "missing" + sep + "t", "info"}, 2, "cannot write the trace ",
       "quorlex-cli: cannot write the trace DIR" + sep + "missing" + sep + "t: "},
      {{"--simulate", "--trace", "NO-READER", "info"}, 2, "it is a pipe that no program reads",
       "quorlex-cli: cannot write the trace NO-READER: it is a pipe that no program reads"},
      {{"--simulate", "transform", "--series", "ZK37E", "--firmware-dir", "DIR" + sep + "fw-folder"}, 5,
       "DIR" + sep + "fw-folder" + sep + "zk37e.bin is not a regular file",
       "quorlex-cli: DIR" + sep + "fw-folder" + sep + "zk37e.bin is not a regular file"},
      {{"--simulate", "transform", "--series", "ZK37E", "--firmware-dir", "DIR" + sep + "fw-big"}, 5,
       "DIR" + sep + "fw-big" + sep + "zk37e.bin holds 2080769 bytes",
       "quorlex-cli: DIR" + sep + "fw-big" + sep + "zk37e.bin holds 2080769 bytes, more than the 2080768 an image "
       "may have"},
      {{"watch", "--series", "ZK34A", "--simulate", "--log", "DIR" + sep + "folder"}, 1, "it is a folder",
       "quorlex-cli: cannot write the log DIR" + sep + "folder: it is a folder"},
#ifndef _WIN32
      {{"--simulate", "--trace", "/dev/full", "transform", "--series", "ZK37E"}, 1,
       "cannot write the trace /dev/full: No space left on device; the trace is incomplete",
       "quorlex-cli: cannot write the trace /dev/full: No space left on device; the trace is incomplete"},
      {{"--simulate", "transform", "--series", "ZK37E", "--firmware-dir", "DIR/fw-link"}, 5,
       "DIR/fw-link/zk37e.bin is a symbolic link", "quorlex-cli: DIR/fw-link/zk37e.bin is a symbolic link"},
#endif
  };
  for (const Case& c : cases) {
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(Place(a));
    const std::string what = args[0] + " " + args[1];
    SCOPED_TRACE(what);
    args.insert(args.begin(), "--language=qps");
    const CliResult pseudo = Run(args);
    EXPECT_EQ(pseudo.status, c.status) << pseudo.out << pseudo.err;
    ExpectMarked(what, pseudo.out + pseudo.err, std::regex(R"(^Config[01]:|^ZK3)"));
    EXPECT_NE(pseudo.err.find("\xE2\x9F\xA6" + Place(c.reason)), std::string::npos)
        << "the reason is not through the catalog:\n" << pseudo.err;
    args[0] = "--language=en";
    const CliResult english = Run(args);
    EXPECT_EQ(english.status, c.status);
    EXPECT_NE(english.err.find(Place(c.english)), std::string::npos) << english.err;
  }
}

// The images table's refusal, written to a pipe as the tests read it, is
// text a person reads: in every language it shows as written (only
// controls are escaped), not as \xNN escapes of its bytes.
TEST_F(CliErrorLanguageTest, TheImagesTablesRefusalReadsInTheLanguage) {
  const std::string sep(1, fs::path::preferred_separator);
  const CliResult r = Run({"--language=qps", "images", "--firmware-dir", Place("DIR" + sep + "fw-folder")});
  EXPECT_EQ(r.status, 5) << r.out << r.err;
  EXPECT_EQ(r.out.find("\\xe2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\xE2\x9F\xA6" + Place("DIR" + sep + "fw-folder" + sep + "zk37e.bin is not a regular file")),
            std::string::npos)
      << r.out;
}

// The documents keep these errors in English in every language.
TEST_F(CliErrorLanguageTest, TheDocumentsKeepTheErrorsInEnglish) {
  const std::string sep(1, fs::path::preferred_separator);
  const std::vector<std::string> cases[] = {
      {"--simulate", "transform", "--series", "ZK37E", "--firmware-dir", "DIR" + sep + "fw-big", "--json"},
      {"images", "--firmware-dir", "DIR" + sep + "fw-folder", "--json"},
#ifndef _WIN32
      {"--simulate", "--trace", "/dev/full", "transform", "--series", "ZK37E", "--json"},
#endif
  };
  for (const std::vector<std::string>& c : cases) {
    SCOPED_TRACE(c[0] + " " + c[1]);
    std::string english;
    for (const char* code : kLanguages) {
      SCOPED_TRACE(code);
      std::vector<std::string> args = {"--language", code};
      for (const std::string& a : c) args.push_back(Place(a));
      const CliResult r = Run(args);
      const std::string machine = "status " + std::to_string(r.status) + "\n" + Steady(r.out);
      if (english.empty()) {
        english = machine;
        EXPECT_TRUE(english.find(" bytes, more than the ") != std::string::npos ||
                    english.find(" is not a regular file") != std::string::npos ||
                    english.find("; the trace is incomplete") != std::string::npos)
            << english;
      } else {
        EXPECT_EQ(machine, english);
      }
    }
  }
}

}  // namespace
