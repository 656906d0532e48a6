// Scan steps, passes, the back-off between failing passes, the scan loop
// and `quorlex-cli updates`, against a site served on 127.0.0.1.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>

#include "quorlex/locale_charset.h"
#include "quorlex/page_scan.h"
#include "quorlex/product_scan.h"
#include "quorlex/tr.h"
#include "quorlex/update_ids.h"
#include "quorlex/updates_command.h"
#include "hostile_pages.h"
#include "quorlex/update_settings.h"
#include "update_fixtures.h"

namespace quorlex {
namespace {

using test::RecordingTarget;
using test::ScopedEnv;
using test::TestHttpServer;

class ScanSite : public ::testing::Test {
 protected:
  ScanContext Context() {
    ScanContext context;
    context.baseUrl = server_.BaseUrl();
    context.target = &target_;
    return context;
  }
  TestHttpServer server_;
  RecordingTarget target_;
};

TEST_F(ScanSite, StepSetsLinkBeforeLabel) {
  test::ServeFullSite(server_);
  const int ok = ScanProductPage(Context(), server_.BaseUrl() + "page2-ZK31A.html", IDC_STATIC_ZK31_IDE_VER,
                                 "attachments/MSP/ZK31A IDE", IDC_LINK_ZK31_IDE);
  EXPECT_EQ(ok, 1);
  const auto changes = target_.Changes();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_TRUE(changes[0].link);
  EXPECT_EQ(changes[0].id, IDC_LINK_ZK31_IDE);
  EXPECT_EQ(changes[0].text, server_.BaseUrl() + "attachments/MSP/ZK31A IDE/ZK31A IDE V2.0.zip");
  EXPECT_FALSE(changes[1].link);
  EXPECT_EQ(changes[1].id, IDC_STATIC_ZK31_IDE_VER);
  EXPECT_EQ(changes[1].text, "Ver 2.0");
}

TEST_F(ScanSite, FailedStepsLeaveWhatTheyReached) {
  server_.SetPage("/nomarker.html", "<a href=\"attachments/MSP/ZK37E_Writer/setup.zip\">");
  server_.SetPage("/noprefix.html", "<a href=\"elsewhere/setup_V1.zip\">");
  const ScanContext context = Context();

  EXPECT_EQ(ScanProductPage(context, server_.BaseUrl() + "noprefix.html", IDC_STATIC_ZK37E_WRITER_VER,
                            "attachments/MSP/ZK37E_Writer", IDC_LINK_ZK37E_WRITER),
            0);
  EXPECT_TRUE(target_.Changes().empty());

  // The address is handed over before the version is looked for.
  EXPECT_EQ(ScanProductPage(context, server_.BaseUrl() + "nomarker.html", IDC_STATIC_ZK37E_WRITER_VER,
                            "attachments/MSP/ZK37E_Writer", IDC_LINK_ZK37E_WRITER),
            0);
  EXPECT_EQ(target_.Last(IDC_LINK_ZK37E_WRITER), server_.BaseUrl() + "attachments/MSP/ZK37E_Writer/setup.zip");
  EXPECT_FALSE(target_.Last(IDC_STATIC_ZK37E_WRITER_VER).has_value());
}

TEST_F(ScanSite, PassFillsEveryRowInTableOrder) {
  test::ServeFullSite(server_);
  const ScanPassResult pass = RunScanPass(Context(), PassMode::kStopAtFailure);
  EXPECT_TRUE(pass.complete);
  const std::pair<int, std::string> expected[] = {
      {IDC_STATIC_ZK37E_WRITER_VER, "Ver 1.3"}, {IDC_STATIC_ZK37E_IDE_VER, "Ver 5.1.1"},
      {IDC_STATIC_ZK31_IDE_VER, "Ver 2.0"},     {IDC_STATIC_ZK32_IDE_VER, "Ver 3.0"},
      {IDC_STATIC_ZK33_IDE_VER, "Ver 1.1"},     {IDC_STATIC_ZK34_IDE_VER, "Ver 4.0"},
  };
  std::vector<int> labelOrder;
  for (const auto& change : target_.Changes()) {
    if (!change.link) labelOrder.push_back(change.id);
  }
  ASSERT_EQ(labelOrder.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(labelOrder[i], expected[i].first);
    EXPECT_EQ(target_.Last(expected[i].first), expected[i].second);
  }
  // Row 4 found its link only with its second prefix: two steps, four requests.
  EXPECT_EQ(server_.Requests("/page2-ZK32A.html"), 4u);
  // Rows 1 and 2 each fetch their shared page anew.
  EXPECT_EQ(server_.Requests("/page2-ZK37E.html"), 4u);
}

struct PassModeCase {
  const char* name;
  PassMode mode;
  std::vector<bool> filled;
  unsigned laterPageRequests;  // requests for the pages below the failing row
};

std::ostream& operator<<(std::ostream& os, const PassModeCase& c) { return os << c.name; }

class ScanPassModes : public ScanSite, public ::testing::WithParamInterface<PassModeCase> {};

// Row 3's page lacks both of its prefixes.
TEST_P(ScanPassModes, FailingRow) {
  const PassModeCase& c = GetParam();
  test::ServeFullSite(server_);
  server_.SetPage("/page2-ZK31A.html", "<html>nothing for this row</html>");
  const ScanPassResult pass = RunScanPass(Context(), c.mode);
  EXPECT_FALSE(pass.complete);
  EXPECT_EQ(pass.rowFilled, c.filled);
  EXPECT_EQ(server_.Requests("/page2-ZK31A.html"), 4u);  // both prefixes, probe and read each
  EXPECT_EQ(server_.Requests("/page2-ZK32A.html") + server_.Requests("/page2-ZK33A.html") +
                server_.Requests("/page2-ZK34A.html"),
            c.laterPageRequests);
  EXPECT_FALSE(target_.Last(IDC_STATIC_ZK31_IDE_VER).has_value());
  EXPECT_EQ(target_.Last(IDC_STATIC_ZK37E_IDE_VER), "Ver 5.1.1");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScanPassModes,
    ::testing::Values(PassModeCase{"page_pass_stops", PassMode::kStopAtFailure,
                                   {true, true, false, false, false, false}, 0u},
                      PassModeCase{"command_pass_goes_on", PassMode::kEveryRow,
                                   {true, true, false, true, true, true}, 8u}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScanBackoffTest, DoublesFromTenMillisecondsUpToFiveMinutes) {
  ScanBackoff backoff;
  std::vector<long> pauses;
  for (int i = 0; i < 20; ++i) pauses.push_back(static_cast<long>(backoff.Next().count()));
  const std::vector<long> expected = {10,    20,    40,    80,     160,    320,    640,
                                      1280,  2560,  5120,  10240,  20480,  40960,  81920,
                                      163840, 300000, 300000, 300000, 300000, 300000};
  EXPECT_EQ(pauses, expected);
}

// The scan loop on a thread of its own. Leaving, it stops the loop and
// gives it 20 s to end; a loop that goes on cannot be waited for (its
// thread would be waited for for ever), so the program reports it and ends
// at once.
class RunningLoop {
 public:
  RunningLoop(ScanContext context, std::function<void()> onComplete) {
    context.stop = stop_.get_token();
    loop_ = std::async(std::launch::async, [context = std::move(context), onComplete = std::move(onComplete)] {
      RunScanLoop(context, onComplete);
    });
  }
  ~RunningLoop() { Stop(); }
  RunningLoop(const RunningLoop&) = delete;
  RunningLoop& operator=(const RunningLoop&) = delete;

  bool Ended() const { return loop_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // Raises the stop and waits for the loop to end.
  void Stop() {
    stop_.request_stop();
    if (loop_.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return;
    ADD_FAILURE() << "the scan loop went on for 20 s after its stop";
    std::fflush(nullptr);
    std::_Exit(1);
  }

 private:
  std::stop_source stop_;
  std::future<void> loop_;
};

TEST_F(ScanSite, LoopRetriesUntilEveryRowIsFilledThenScansNoMore) {
  // At first the site lacks row 5's page.
  test::ServeFullSite(server_);
  server_.SetPage("/page2-ZK33A.html", "<html></html>");
  std::promise<void> completed;
  RunningLoop loop(Context(), [&] { completed.set_value(); });

  ASSERT_TRUE(server_.WaitUntil([&] { return server_.Requests("/page2-ZK33A.html") >= 8; }));  // two passes
  EXPECT_EQ(server_.Requests("/page2-ZK34A.html"), 0u);
  server_.SetPage("/page2-ZK33A.html", test::FullSite()[3].second);
  ASSERT_EQ(completed.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(target_.Last(IDC_STATIC_ZK34_IDE_VER), "Ver 4.0");

  // Done: the loop only waits for the stop now, and a stop ends it.
  const size_t requestsWhenDone = server_.Log().size();
  EXPECT_FALSE(loop.Ended());
  loop.Stop();
  EXPECT_EQ(server_.Log().size(), requestsWhenDone);
}

TEST(ScanLoopRefused, StopEndsTheLoopDuringItsPause) {
  ScanContext context;
  context.baseUrl = "http://127.0.0.1:" + std::to_string(TestHttpServer::RefusedPort()) + "/";
  std::atomic<unsigned> requests{0};
  context.fetch.requestCounter = &requests;
  std::atomic<bool> completed{false};
  RunningLoop loop(context, [&] { completed = true; });
  // Five failing passes of two refused probes each.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (requests.load() < 10) {
    if (std::chrono::steady_clock::now() >= deadline) FAIL() << "five passes were not made within 20 s";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  loop.Stop();
  EXPECT_FALSE(completed);
}

class UpdatesCommand : public ::testing::Test {
 protected:
  TestHttpServer server_;
  std::ostringstream out_, err_;
};

TEST_F(UpdatesCommand, EveryRowFoundExitsZero) {
  test::ServeFullSite(server_);
  std::string base = server_.BaseUrl();
  base.pop_back();  // the missing "/" is added
  EXPECT_EQ(RunUpdatesCommand(base, out_, err_), 0);
  const std::string b = server_.BaseUrl();
  EXPECT_EQ(out_.str(),
            "ZK37E Writer Software: Ver 1.3  " + b + "attachments/MSP/ZK37E_Writer/ZK37E_Writer_V1.3.zip\n"
            "ZK37E IDE Software: Ver 5.1.1  " + b + "attachments/MSP/AndeSight/AndeSight_STD_v5.1.1.zip\n"
            "ZK31 IDE Software: Ver 2.0  " + b + "attachments/MSP/ZK31A IDE/ZK31A IDE V2.0.zip\n"
            "ZK32 IDE Software: Ver 3.0  " + b + "attachments/MSP/ZK32A_IDE/ZK32A_IDE_V3.0.rar\n"
            "ZK33 IDE Software: Ver 1.1  " + b + "attachments/DMM/ZK33A IDE V1.1.zip\n"
            "ZK34 IDE Software: Ver 4.0  " + b + "attachments/MSP/ZK34A_IDE_V4.0.zip\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(UpdatesCommand, MissingRowIsReportedAndTheOthersStillScanned) {
  test::ServeFullSite(server_);
  server_.SetPage("/page2-ZK37E.html", "<a href=\"attachments/MSP/AndeSight/AndeSight_v5.zip\">");
  EXPECT_EQ(RunUpdatesCommand(server_.BaseUrl(), out_, err_), 1);
  const std::string out = out_.str();
  EXPECT_EQ(out.find("ZK37E Writer Software: not found\n"), 0u);
  EXPECT_NE(out.find("ZK37E IDE Software: Ver 5  "), std::string::npos);
  EXPECT_NE(out.find("ZK34 IDE Software: Ver 4.0  "), std::string::npos);
  EXPECT_NE(err_.str().find("1 of 6"), std::string::npos);
}

TEST(UpdatesCommandRefused, NothingFoundExitsOne) {
  std::ostringstream out, err;
  const std::string base = "http://127.0.0.1:" + std::to_string(TestHttpServer::RefusedPort()) + "/";
  EXPECT_EQ(RunUpdatesCommand(base, out, err), 1);
  EXPECT_NE(out.str().find("ZK34 IDE Software: not found\n"), std::string::npos);
}

// ------------------------------------------------------- hostile pages

class HostileRow : public ::testing::TestWithParam<test::HostilePage> {};

// Row 1's step, both prefixes, as a pass makes it: a refused page hands
// nothing to the row; a page that passes hands over its address, then the
// version.
TEST_P(HostileRow, StepHandsOverOnlyWhatPassesTheBounds) {
  const test::HostilePage& c = GetParam();
  TestHttpServer server;
  c.serve(server);
  RecordingTarget target;
  ScanContext context;
  context.baseUrl = server.BaseUrl();
  context.target = &target;
  const ProductRow& row = ProductTable()[0];
  const std::string page = server.BaseUrl() + row.pageName;
  int ok = ScanProductPage(context, page, row.versionLabelId, row.firstPrefix, row.linkId);
  if (!ok) ok = ScanProductPage(context, page, row.versionLabelId, row.secondPrefix, row.linkId);
  EXPECT_EQ(ok, c.filled ? 1 : 0);
  const auto changes = target.Changes();
  if (!c.filled) {
    EXPECT_TRUE(changes.empty()) << changes.front().text.substr(0, 200);
    return;
  }
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].text, server.BaseUrl() + c.linkText);
  EXPECT_EQ(changes[1].text, c.label);
}

INSTANTIATE_TEST_SUITE_P(Pages, HostileRow, ::testing::ValuesIn(test::HostilePages()),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------- updates: JSON, escapes

TEST_F(UpdatesCommand, JsonParsesBackToTheRows) {
  test::ServeFullSite(server_);
  server_.SetPage("/page2-ZK33A.html", "nothing here");
  // A version with a C1 control (as UTF-8) and a byte that is not UTF-8.
  server_.SetPage("/page2-ZK34A.html", "\"attachments/MSP/ZK34A_IDE_V4\xC2\x9B\x9B.zip\"");
  UpdatesCommandOptions options;
  options.baseUrl = server_.BaseUrl();
  options.json = true;
  EXPECT_EQ(RunUpdatesCommand(options, out_, err_), kUpdatesSomeMissing);

  const std::string text = out_.str();
  for (char c : text) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(static_cast<unsigned char>(c));
  const nlohmann::json rows = nlohmann::json::parse(text);
  ASSERT_TRUE(rows.is_array());
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0]["name"], "ZK37E Writer Software");
  EXPECT_EQ(rows[0]["version"], "1.3");
  EXPECT_EQ(rows[0]["address"], server_.BaseUrl() + "attachments/MSP/ZK37E_Writer/ZK37E_Writer_V1.3.zip");
  EXPECT_EQ(rows[0]["found"], true);
  EXPECT_EQ(rows[2]["address"], server_.BaseUrl() + "attachments/MSP/ZK31A IDE/ZK31A IDE V2.0.zip");
  EXPECT_EQ(rows[4]["name"], "ZK33 IDE Software");
  EXPECT_EQ(rows[4]["found"], false);
  EXPECT_TRUE(rows[4]["version"].is_null());
  EXPECT_TRUE(rows[4]["address"].is_null());
  // The C1 control survives as its code point; the stray byte is replaced.
  EXPECT_EQ(rows[5]["version"], "4\xC2\x9B\xEF\xBF\xBD");
  for (const auto& row : rows) EXPECT_EQ(row.size(), 4u);
}

TEST_F(UpdatesCommand, TextEscapesWhatThePageSupplied) {
  test::ServeFullSite(server_);
  server_.SetPage("/page2-ZK34A.html", "\"attachments/MSP/ZK34A_IDE_V4\xC2\x9B\x9B\\.zip\"");
  EXPECT_EQ(RunUpdatesCommand(server_.BaseUrl(), out_, err_), kUpdatesAllFound);
  // A UTF-8 terminal gets the C1 control as its code point; any other one
  // (a Windows console left in its ANSI code page) gets every byte.
  const std::string escaped = LocaleCharsetIsUtf8() ? "4\\u009b\\x9b\\\\" : "4\\xc2\\x9b\\x9b\\\\";
  EXPECT_NE(out_.str().find("ZK34 IDE Software: Ver " + escaped + "  " + server_.BaseUrl() +
                            "attachments/MSP/ZK34A_IDE_V" + escaped + ".zip\n"),
            std::string::npos)
      << out_.str();
}

// In another language the lines for people are translated and the page's
// version label reads in it, while the JSON rows stay exactly as in English.
TEST_F(UpdatesCommand, InAnotherLanguageOnlyTheLinesForPeopleChange) {
  test::ServeFullSite(server_);
  server_.SetPage("/page2-ZK33A.html", "nothing here");
  struct English {
    ~English() { i18n::SetLanguage("en"); }
  } restore;
  UpdatesCommandOptions options;
  options.baseUrl = server_.BaseUrl();
  options.json = true;
  ASSERT_EQ(RunUpdatesCommand(options, out_, err_), kUpdatesSomeMissing);
  const std::string englishJson = out_.str();
  ASSERT_TRUE(i18n::SetLanguage("zh_CN"));
  out_.str("");
  err_.str("");
  ASSERT_EQ(RunUpdatesCommand(options, out_, err_), kUpdatesSomeMissing);
  EXPECT_EQ(out_.str(), englishJson);
  EXPECT_EQ(nlohmann::json::parse(out_.str())[0]["version"], "1.3");

  out_.str("");
  err_.str("");
  options.json = false;
  ASSERT_EQ(RunUpdatesCommand(options, out_, err_), kUpdatesSomeMissing);
  EXPECT_EQ(out_.str().find("ZK37E Writer Software：版本 1.3  " + server_.BaseUrl()), 0u) << out_.str();
  EXPECT_NE(out_.str().find("ZK33 IDE Software：未找到\n"), std::string::npos) << out_.str();
  EXPECT_EQ(err_.str(), "updates: 在 " + server_.BaseUrl() + " 下未找到 1 个软件包（共 6 个）\n");

  // The page's own version label.
  test::RecordingTarget target;
  ScanContext context;
  context.baseUrl = server_.BaseUrl();
  context.target = &target;
  const ProductRow& row = ProductTable()[0];
  ASSERT_EQ(ScanProductPage(context, server_.BaseUrl() + row.pageName, row.versionLabelId, row.firstPrefix,
                            row.linkId),
            1);
  ASSERT_EQ(target.Changes().size(), 2u);
  EXPECT_EQ(target.Changes()[1].text, "版本 1.3");
}

// A base address that is not http or https is refused in one line, wherever
// it comes from, and nothing is fetched.
TEST(UpdatesCommandBase, OtherSchemesAreRefusedInOneLine) {
  test::TempDir config;
  ScopedEnv xdg("XDG_CONFIG_HOME", config.path().string());
  struct Case {
    const char* name;
    std::optional<std::string> option, env;
  } cases[] = {
      {"option_file", "file:///etc/", std::nullopt},
      {"option_ftp", "ftp://127.0.0.1/", std::nullopt},
      {"option_without_scheme", "www.quorlex.example/", std::nullopt},
      {"environment_file", std::nullopt, "file:///etc/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv env(kUpdateSiteBaseUrlEnv, c.env);
    UpdatesCommandOptions options;
    options.baseUrl = c.option;
    std::ostringstream out, err;
    EXPECT_EQ(RunUpdatesCommand(options, out, err), kUpdatesBadBaseUrl);
    EXPECT_EQ(out.str(), "");
    const std::string e = err.str();
    EXPECT_EQ(e.find('\n'), e.size() - 1) << e;
    EXPECT_NE(e.find("not an http or https address"), std::string::npos) << e;
  }
}

}  // namespace
}  // namespace quorlex
