// Where UpdateSiteBaseUrl comes from: the environment first, then the INI
// file in the XDG configuration folder, then the default; always ending
// in "/".
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "quorlex/firmware_dir.h"
#include "quorlex/update_settings.h"
#include "update_fixtures.h"

namespace quorlex {
namespace {

using test::ScopedEnv;
using test::TempDir;

// One row of the table below. A nullopt env and an empty one are separate cases: the row with ""
// checks that an empty variable does not hide the value in the file.
struct SourceCase {
  const char* name;
  std::optional<std::string> env;
  std::optional<std::string> file;  // whole file contents; nullopt: no file
  std::string expected;
  const char* refusedFrom = nullptr;  // "file" or "environment" when refused
};

// GoogleTest prints a failing row through this operator; without it the report would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const SourceCase& c) { return os << c.name; }

class BaseUrlSource : public ::testing::TestWithParam<SourceCase> {
 protected:
  // GoogleTest builds a new fixture for each row, so no row sees another's folder. As a member it
  // also outlives the environment overrides, which are locals of the test body.
  TempDir dir_;
};

TEST_P(BaseUrlSource, PicksTheRightValue) {
  const SourceCase& c = GetParam();
  ScopedEnv xdg("XDG_CONFIG_HOME", dir_.path().string());
  // Handed over even when nullopt: a row such as nothing_configured must not depend on what the
  // calling shell has set.
  ScopedEnv env(kUpdateSiteBaseUrlEnv, c.env);
#ifdef _WIN32
  // The settings lie in the user's roaming folder, which no variable moves.
  const std::filesystem::path folder = quorlex_test::ChildDataFolder(dir_.path()) / "Quorlex";
  // Fatal, and checked first, because the lines below remove and write the file at this path.
  ASSERT_EQ(std::filesystem::path(UpdateSettingsPath()), folder / "Quorlex.conf");
  // The destructor runs however the test body ends, so a row's file does not stay in the user's
  // folder for the next row to read.
  struct RemoveAfter {
    std::filesystem::path file;
    ~RemoveAfter() { std::filesystem::remove(file); }
  } removeAfter{folder / "Quorlex.conf"};
  // A file left by an earlier run would give the rows without a file a value; remove does not mind
  // when there is none.
  std::filesystem::remove(folder / "Quorlex.conf");
#else
  const std::filesystem::path folder = dir_.path() / "Quorlex";
  ASSERT_EQ(UpdateSettingsPath(), (folder / "Quorlex.conf").string());
#endif
  if (c.file) {
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the setting is read.
    std::ofstream(folder / "Quorlex.conf") << *c.file;
  }
  const BaseUrlSetting setting = ReadUpdateSiteBaseUrl();
  EXPECT_EQ(setting.address, c.expected);
  EXPECT_EQ(UpdateSiteBaseUrl(), c.expected);
  // A refusal says where the value came from.
  EXPECT_EQ(!setting.refusal.empty(), c.refusedFrom != nullptr) << setting.refusal;
  if (c.refusedFrom != nullptr) {
    // The refusal has to name the source that was used: the file's path or the variable's name. In
    // file_in_environment the file holds a usable address, yet the default is expected: a refused
    // environment value does not fall through to the file.
    const std::string source = std::string(c.refusedFrom) == "file" ? UpdateSettingsPath() : kUpdateSiteBaseUrlEnv;
    EXPECT_NE(setting.refusal.find(source), std::string::npos) << setting.refusal;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BaseUrlSource,
    ::testing::Values(
        SourceCase{"nothing_configured", std::nullopt, std::nullopt, kDefaultUpdateSiteBaseUrl},
        SourceCase{"file_value", std::nullopt, "[General]\nUpdateSiteBaseUrl=http://a.example/\n", "http://a.example/"},
        SourceCase{"key_outside_general_is_not_it", std::nullopt, "[Other]\nUpdateSiteBaseUrl=http://a.example/\n",
                   kDefaultUpdateSiteBaseUrl},
        SourceCase{"environment_wins", "http://env.example/", "[General]\nUpdateSiteBaseUrl=http://a.example/\n",
                   "http://env.example/"},
        SourceCase{"empty_environment_is_unset", "", "UpdateSiteBaseUrl = http://a.example/x/\r\n",
                   "http://a.example/x/"},
        SourceCase{"slash_added", std::nullopt, "[General]\nUpdateSiteBaseUrl=http://a.example/site\n",
                   "http://a.example/site/"},
        SourceCase{"quoted_with_escapes", std::nullopt,
                   "[General]\nUpdateSiteBaseUrl=\"http://a.example/q;p,\\\"x\\\\/\"\n",
                   "http://a.example/q;p,\"x\\/"},
        SourceCase{"empty_value_is_unset", std::nullopt, "[General]\nUpdateSiteBaseUrl=\n",
                   kDefaultUpdateSiteBaseUrl},
        SourceCase{"scheme_in_any_case", "HTTPS://Upper.example/", std::nullopt, "HTTPS://Upper.example/"},
        // Other schemes are refused: the default stands in.
        SourceCase{"file_in_environment", "file:///etc/", "[General]\nUpdateSiteBaseUrl=http://a.example/\n",
                   kDefaultUpdateSiteBaseUrl, "environment"},
        SourceCase{"ftp_in_file", std::nullopt, "[General]\nUpdateSiteBaseUrl=ftp://a.example/\n",
                   kDefaultUpdateSiteBaseUrl, "file"},
        SourceCase{"no_scheme_in_file", std::nullopt, "[General]\nUpdateSiteBaseUrl=www.a.example/\n",
                   kDefaultUpdateSiteBaseUrl, "file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file is found wherever the user's folder is, whatever letters its
// path has (on Windows, letters outside the ANSI code page too).
TEST(SettingsFile, PathWithLettersOutsideAsciiIsRead) {
  TempDir dir;
  const std::string folderName = "Qu\xC3\xB6rlex-\xE4\xB8\xAD\xCE\xA9";  // "Quörlex-中Ω"
  // A path built from char8_t text is taken as UTF-8 on every platform; one built from std::string
  // would go through the ANSI code page on Windows.
  const std::filesystem::path folder = dir.path() / std::filesystem::path(std::u8string(folderName.begin(), folderName.end()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Quorlex.conf") << "[General]\nUpdateSiteBaseUrl=http://a.example/\n";
  // Taken as UTF-8 and copied byte by byte, since string() on Windows would convert to the code
  // page and could lose letters.
  const std::u8string base = dir.path().u8string();
  const std::string path = std::string(base.begin(), base.end()) + "/" + folderName + "/Quorlex.conf";
  EXPECT_EQ(ReadIniString(path, kUpdateSiteBaseUrlKey), std::optional<std::string>("http://a.example/"));
}

// The firmware settings, in the same file as UpdateSiteBaseUrl.
class FirmwareSettings : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    folder_ = quorlex_test::ChildDataFolder(dir_.path()) / "Quorlex";
    std::filesystem::remove(folder_ / "Quorlex.conf");
#else
    folder_ = dir_.path() / "Quorlex";
#endif
  }
  void TearDown() override {
#ifdef _WIN32
    std::filesystem::remove(folder_ / "Quorlex.conf");
#endif
  }
  // The file's text with its line ends as "\n"; every line must end alike
  // (on Windows, a new file's as QSettings ends them there: "\r\n").
  std::string FileText() {
    // Binary mode keeps each "\r" in the text, so that the line ends can be counted.
    std::ifstream in(folder_ / "Quorlex.conf", std::ios::binary);
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text = quorlex_test::TextOutput(raw);
    const size_t lines = size_t(std::count(text.begin(), text.end(), '\n'));
    // Each "\r\n" turned into "\n" makes the text one byte shorter. For "a\r\nb\r\n" that is 6 - 4
    // = 2, equal to the 2 lines; for "a\r\nb\n" it is 5 - 4 = 1 of 2, which is mixed.
    const size_t crlf = raw.size() - text.size();
    EXPECT_TRUE(crlf == 0 || crlf == lines) << "mixed line ends";
#ifdef _WIN32
    EXPECT_EQ(crlf, lines);
#endif
    return text;
  }
  // Must stay ahead of xdg_, whose initializer uses its path; members are built in the order they
  // are declared.
  TempDir dir_;
  ScopedEnv xdg_{"XDG_CONFIG_HOME", dir_.path().string()};
  ScopedEnv firmwareDir_{kFirmwareDirVariable, std::nullopt};
  std::filesystem::path folder_;
};

// The file is written once, ahead of the loop, so each case replaces the line the previous one
// left, escapes included. The first write also has to drop the second FirmwareFolder of [General],
// /older, while the one in [Window] stays.
TEST_F(FirmwareSettings, WriteKeepsEveryOtherLine) {
  const std::string before =
      "; a comment\n[General]\nUpdateSiteBaseUrl=\"http://a.example/q;p\"\nFirmwareFolder=/old\nOther=1\n"
      "FirmwareFolder=/older\n\n[Window]\ngeometry=@ByteArray(\\x1\\0)\nFirmwareFolder=not-this-one\n";
  std::filesystem::create_directories(folder_);
  std::ofstream(folder_ / "Quorlex.conf") << before;
  // Backslashes and quotes are escaped, and a value with separators or outer blanks is quoted as a
  // whole. A leading @ is doubled because QSettings marks typed values with it, as in the
  // @ByteArray of [Window].
  struct Case {
    const char* name;
    std::string folder;
    const char* line;  // as the file then holds it
  } cases[] = {
      {"plain", "/home/u/images", "FirmwareFolder=/home/u/images"},
      {"a Windows path", "C:\\Users\\u\\images", "FirmwareFolder=C:\\\\Users\\\\u\\\\images"},
      {"separators", "/a;b,c=d", "FirmwareFolder=\"/a;b,c=d\""},
      {"blanks at the ends", " /x ", "FirmwareFolder=\" /x \""},
      {"a leading @", "@x", "FirmwareFolder=@@x"},
      {"quotes", "/a\"b", "FirmwareFolder=/a\\\"b"},
      {"letters outside ASCII", "/home/J\xC3\xBCrgen/\xE4\xB8\xAD", "FirmwareFolder=/home/J\xC3\xBCrgen/\xE4\xB8\xAD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    ASSERT_TRUE(WriteFirmwareFolderSetting(c.folder, &error)) << error;
    EXPECT_EQ(ReadFirmwareFolderSetting(), c.folder);
    EXPECT_EQ(ResolveFirmwareFolder(std::nullopt), c.folder);
    const std::string text = FileText();
    EXPECT_EQ(text, "; a comment\n[General]\nUpdateSiteBaseUrl=\"http://a.example/q;p\"\n" + std::string(c.line) +
                        "\nOther=1\n\n[Window]\ngeometry=@ByteArray(\\x1\\0)\nFirmwareFolder=not-this-one\n");
    EXPECT_EQ(ReadIniString(UpdateSettingsPath(), kUpdateSiteBaseUrlKey), "http://a.example/q;p");
  }
  std::string error;
  // An empty folder takes the line out altogether, rather than leaving a key without a value.
  ASSERT_TRUE(WriteFirmwareFolderSetting("", &error)) << error;
  EXPECT_EQ(ReadFirmwareFolderSetting(), "");
  EXPECT_EQ(FileText(), "; a comment\n[General]\nUpdateSiteBaseUrl=\"http://a.example/q;p\"\nOther=1\n\n[Window]\n"
                        "geometry=@ByteArray(\\x1\\0)\nFirmwareFolder=not-this-one\n");
  EXPECT_FALSE(WriteFirmwareFolderSetting("/a\x01b", &error));
  EXPECT_NE(error.find("control character"), std::string::npos);
}

// SetUp creates neither folder nor file, so the first write has to make both. The second half
// relies on that folder, as a stream does not create directories.
TEST_F(FirmwareSettings, WriteMakesTheFileAndItsSection) {
  std::string error;
  ASSERT_TRUE(WriteFirmwareFolderSetting("/images", &error)) << error;
  EXPECT_EQ(FileText(), "[General]\nFirmwareFolder=/images\n");
  // A file with other sections only gets the general one first.
  std::ofstream(folder_ / "Quorlex.conf", std::ios::trunc) << "[Window]\nx=1\n";
  ASSERT_TRUE(WriteFirmwareFolderSetting("/images", &error)) << error;
  EXPECT_EQ(FileText(), "[General]\nFirmwareFolder=/images\n\n[Window]\nx=1\n");
  EXPECT_EQ(ReadIniString(UpdateSettingsPath(), "x"), std::nullopt);  // still in [Window]
}

TEST_F(FirmwareSettings, FolderComesFromTheCommandLineThenTheEnvironmentThenTheSetting) {
  std::string error;
  EXPECT_EQ(ResolveFirmwareFolder(std::nullopt), "");
  ASSERT_TRUE(WriteFirmwareFolderSetting("/from-setting", &error)) << error;
  EXPECT_EQ(ResolveFirmwareFolder(std::nullopt), "/from-setting");
  {
    // Overrides the fixture's unset variable for this block only; the setting stays in the file,
    // so the answers below show precedence and not absence.
    ScopedEnv env(kFirmwareDirVariable, "/from-environment");
    EXPECT_EQ(ResolveFirmwareFolder(std::nullopt), "/from-environment");
    EXPECT_EQ(ResolveFirmwareFolder(std::string("/from-command-line")), "/from-command-line");
  }
  {
    // An empty variable counts as unset, so the setting decides again.
    ScopedEnv env(kFirmwareDirVariable, "");
    EXPECT_EQ(ResolveFirmwareFolder(std::nullopt), "/from-setting");
  }
}

TEST_F(FirmwareSettings, TrustedKeyFromTheSetting) {
  // Asked once before the file exists and again after it is written: an answer remembered from the
  // first call would fail the second check.
  EXPECT_EQ(TrustedPublicKey(), "");
  std::filesystem::create_directories(folder_);
  std::ofstream(folder_ / "Quorlex.conf") << "[General]\nFirmwareTrustedPublicKey=RWQSH4Xboin5rYPja8AYlsqRPZusZaclNAWoigJ4ip9NTvPcg/RVGof+\n";
  EXPECT_EQ(TrustedPublicKey(), "RWQSH4Xboin5rYPja8AYlsqRPZusZaclNAWoigJ4ip9NTvPcg/RVGof+");
}

#ifndef _WIN32
// The XDG rules accept absolute paths only, so the path falls back to .config under HOME, which
// points to a temporary folder to make the expected result known.
TEST(SettingsPath, RelativeXdgConfigHomeIsIgnored) {
  TempDir home;
  ScopedEnv h("HOME", home.path().string());
  ScopedEnv xdg("XDG_CONFIG_HOME", "relative/config");
  EXPECT_EQ(UpdateSettingsPath(), (home.path() / ".config" / "Quorlex" / "Quorlex.conf").string());
}
#endif

}  // namespace
}  // namespace quorlex
