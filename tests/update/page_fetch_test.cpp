// The page fetch's contract (quorlex/page_fetch.h), one source built against
// each system's fetch (libcurl on Linux, WinINet on Windows) and run
// against the update tests' HTTP server on 127.0.0.1: the probe and the
// read both reach it, the body comes back as "\r\n"-led lines, error pages
// still open, oversized bodies, refused connections, other schemes and
// long redirect chains fail, a raised stop token abandons a transfer in
// progress, and a slow site ends the read at its own limit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "fetch_cases.h"
#include "http_test_server.h"
#include "update_fixtures.h"
#include "quorlex/page_fetch.h"

namespace quorlex {
namespace {

using namespace std::chrono_literals;
using test::SilentServer;
using test::TestHttpServer;

struct LinesCase {
  const char* name;
  std::string body;
  std::string text;
};

std::ostream& operator<<(std::ostream& os, const LinesCase& c) { return os << c.name; }

const LinesCase kLinesCases[] = {
    {"empty_body", "", ""},
    {"one_line_without_feed", "abc", "\r\nabc"},
    {"feed_ends_the_line", "abc\n", "\r\nabc"},
    {"carriage_returns_dropped", "a\r\nb\rc\r\n", "\r\na\r\nbc"},
    {"empty_lines_count", "\n\nx", "\r\n\r\n\r\nx"},
    {"lone_feed_is_one_empty_line", "\n", "\r\n"},
};

class PageTextLines : public ::testing::TestWithParam<LinesCase> {};

// The body arrives in pieces cut anywhere; the text must not depend on
// where.
TEST_P(PageTextLines, SameTextWhereverTheBodyIsCut) {
  const LinesCase& c = GetParam();
  for (size_t cut = 0; cut <= c.body.size(); ++cut) {
    PageTextBuilder builder;
    builder.Feed(c.body.data(), cut);
    builder.Feed(c.body.data() + cut, c.body.size() - cut);
    EXPECT_EQ(builder.Text(), c.text) << "cut at " << cut;
  }
  PageTextBuilder bytewise;
  for (char ch : c.body) bytewise.Feed(&ch, 1);
  EXPECT_EQ(bytewise.Text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Bodies, PageTextLines, ::testing::ValuesIn(kLinesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After a fetch has outrun its test's limit: gives it ten more seconds to
// end once released or stopped; one that still runs cannot be waited for,
// so the test program fails and ends at once.
void WaitOrLeave(std::future<FetchResult>& fetch, const char* what) {
  if (fetch.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
  ADD_FAILURE() << what << ", and did not end when released";
  std::fflush(nullptr);
  std::_Exit(1);
}

class FetchOverHttp : public ::testing::Test {
 protected:
  TestHttpServer server_;
};

TEST_F(FetchOverHttp, ProbeThenReadBothReachTheServer) {
  server_.SetPage("/page.html", "<html>\r\n<a href=\"x\">\nlast");
  FetchOptions options;
  options.userAgent = "quorlex-test-agent";
  std::atomic<unsigned> counted{0};
  options.requestCounter = &counted;

  const FetchResult r = FetchPageText(server_.BaseUrl() + "page.html", options);

  ASSERT_EQ(r.status, FetchStatus::kOk);
  EXPECT_EQ(r.text, "\r\n<html>\r\n<a href=\"x\">\r\nlast");
  const auto log = server_.Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(counted.load(), 2u);
  for (const auto& request : log) {
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.path, "/page.html");
  }
  // Only the read announces the program.
  EXPECT_EQ(log[0].headers.find("User-Agent"), std::string::npos) << log[0].headers;
  EXPECT_NE(log[1].headers.find("User-Agent: quorlex-test-agent\r\n"), std::string::npos) << log[1].headers;
}

using test::AnswerCase;

class FetchAnswers : public FetchOverHttp, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FetchAnswers, StatusAndText) {
  const AnswerCase& c = GetParam();
  server_.SetPage("/p.html", TestHttpServer::Page{c.status, c.body, false, {}});
  FetchOptions options;
  options.maxBodyBytes = c.maxBodyBytes;
  const FetchResult r = FetchPageText(server_.BaseUrl() + "p.html", options);
  EXPECT_EQ(r.status, c.expected);
  EXPECT_EQ(r.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Answers, FetchAnswers, ::testing::ValuesIn(test::AnswerCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FetchRefused, ProbeFailsAndNothingIsRead) {
  const std::string address = "http://127.0.0.1:" + std::to_string(TestHttpServer::RefusedPort()) + "/p.html";
  std::atomic<unsigned> counted{0};
  FetchOptions options;
  options.requestCounter = &counted;
  const FetchResult r = FetchPageText(address, options);
  EXPECT_EQ(r.status, FetchStatus::kProbeFailed);
  EXPECT_TRUE(r.text.empty());
  EXPECT_EQ(counted.load(), 1u);  // no read after a failed probe
}

TEST(FetchScheme, OnlyWebAddressesAreFetched) {
  test::TempDir dir;
  const auto file = dir.path() / "page.html";
  std::ofstream(file) << "\"attachments/MSP/ZK37E_Writer_V1.zip\"";
  for (const std::string& address :
       std::vector<std::string>{"file://" + file.generic_string(), "file:///C:/windows/win.ini",
                                "dict://127.0.0.1:1/x", "gopher://127.0.0.1:1/", "ftp://127.0.0.1/x",
                                "C:\\windows\\win.ini", "", "http://"}) {
    const FetchResult r = FetchPageText(address);
    EXPECT_EQ(r.status, FetchStatus::kProbeFailed) << address;
    EXPECT_TRUE(r.text.empty());
  }
}

TEST_F(FetchOverHttp, RedirectsToOtherSchemesAreNeverFollowed) {
  for (const char* target : {"ftp://127.0.0.1/x", "file:///C:/windows/win.ini", "mailto:a@b.example"}) {
    server_.SetRedirect("/moved.html", target);
    EXPECT_EQ(FetchPageText(server_.BaseUrl() + "moved.html").status, FetchStatus::kProbeFailed) << target;
  }
}

// A redirect to another scheme fails the probe without connecting: the ftp
// listener sees nothing. The same listener reached by an http redirect is
// connected to, so the count can see a connection.
TEST_F(FetchOverHttp, RedirectToFtpIsNeverFollowed) {
  SilentServer listener;
  const std::string target = "127.0.0.1:" + std::to_string(listener.Port()) + "/pub/page.html";
  server_.SetRedirect("/ftp.html", "ftp://" + target);
  server_.SetRedirect("/http.html", "http://" + target);
  FetchOptions options;
  options.stallSeconds = 1;  // the listener never answers

  const FetchResult ftp = FetchPageText(server_.BaseUrl() + "ftp.html", options);
  EXPECT_EQ(ftp.status, FetchStatus::kProbeFailed);
  EXPECT_EQ(server_.Requests("/ftp.html"), 1u);  // the probe only
  EXPECT_EQ(listener.Connections(), 0u);

  const FetchResult http = FetchPageText(server_.BaseUrl() + "http.html", options);
  EXPECT_EQ(http.status, FetchStatus::kProbeFailed);
  EXPECT_EQ(listener.Connections(), 1u);
}

// A chain of redirects: /cN-0 -> /cN-1 -> ... -> /cN-N, which is a page.
TEST_F(FetchOverHttp, RedirectsStopAfterTen) {
  for (int hops : {10, 11}) {
    const std::string tag = "/c" + std::to_string(hops) + "-";
    for (int i = 0; i < hops; ++i) server_.SetRedirect(tag + std::to_string(i), tag + std::to_string(i + 1));
    server_.SetPage(tag + std::to_string(hops), "end");
    const FetchResult r = FetchPageText(server_.BaseUrl() + tag.substr(1) + "0");
    if (hops == 10) {
      EXPECT_EQ(r.status, FetchStatus::kOk);
      EXPECT_EQ(r.text, "\r\nend");
    } else {
      EXPECT_EQ(r.status, FetchStatus::kProbeFailed);
      EXPECT_EQ(server_.Requests(tag + std::to_string(hops)), 0u) << "the eleventh redirect was followed";
    }
  }
}

TEST_F(FetchOverHttp, RedirectWithinTheSiteIsFollowed) {
  server_.SetRedirect("/old.html", "new.html");  // relative to the address that sent it
  server_.SetPage("/new.html", "here");
  const FetchResult r = FetchPageText(server_.BaseUrl() + "old.html");
  EXPECT_EQ(r.status, FetchStatus::kOk);
  EXPECT_EQ(r.text, "\r\nhere");
}

// A stop ends a fetch waiting for an answer that never comes, as stopped,
// long before any of its limits (the defaults: a minute and more). The
// fetch is given ten seconds to end after the stop.
TEST(FetchSilentServer, StopEndsAFetchWaitingForTheAnswer) {
  SilentServer server;
  std::stop_source stop;
  auto fetch = std::async(std::launch::async,
                          [&] { return FetchPageText(server.Address("/x.html"), FetchOptions{}, stop.get_token()); });
  const bool requested = server.WaitForRequest(std::chrono::seconds(20));
  stop.request_stop();
  WaitOrLeave(fetch, "the fetch went on for 10 s after the stop");
  ASSERT_TRUE(requested) << "the request did not reach the server within 20 s";
  EXPECT_EQ(fetch.get().status, FetchStatus::kStopped);
}

// The stop token ends a read blocked on a body that never comes, as
// stopped (not as a failed read), well before the stall limit, and the
// client lets go of the connection (WinINet may keep it until its own
// time-out, the stall limit).
TEST_F(FetchOverHttp, StopAbandonsABodyInProgress) {
  server_.SetPage("/slow.html", TestHttpServer::Page{200, "never sent", true, {}});
  std::stop_source stop;
  FetchOptions options;
  options.stallSeconds = 8;
  options.requestSeconds = 0;
  auto fetch = std::async(std::launch::async,
                          [&] { return FetchPageText(server_.BaseUrl() + "slow.html", options, stop.get_token()); });

  // The probe lets go after the headers; the read then waits for the body.
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.Requests("/slow.html") == 2 && server_.HeldNow() == 1; }));
  stop.request_stop();
  if (fetch.wait_for(std::chrono::seconds(4)) != std::future_status::ready) {
    server_.ReleaseHeld();  // lets the read end, so the test can end
    WaitOrLeave(fetch, "the read went on for 4 s after the stop");
    FAIL() << "the read went on for 4 s after the stop";
  }
  EXPECT_EQ(fetch.get().status, FetchStatus::kStopped);
  // The body was never released: the client went away on its own.
  EXPECT_TRUE(server_.WaitUntil([&] { return server_.AbandonedHolds() == 2; }));
}

// Each slow site ends the read at its own limit (the cases: fetch_cases.h).
using test::SlowSiteCase;

class SlowSite : public ::testing::TestWithParam<SlowSiteCase> {};

TEST_P(SlowSite, ReadFailsAtItsLimit) {
  const SlowSiteCase& c = GetParam();
  TestHttpServer server;
  server.SetPage("/slow.html", c.page);
  FetchOptions options;
  options.requestSeconds = c.requestSeconds;
  options.stallSeconds = c.stallSeconds;
  std::stop_source stop;
  auto fetch = std::async(std::launch::async,
                          [&] { return FetchPageText(server.BaseUrl() + "slow.html", options, stop.get_token()); });
  if (fetch.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    stop.request_stop();  // ends the fetch, so the test can end
    server.ReleaseHeld();
    WaitOrLeave(fetch, "the read was still running after 20 s");
    FAIL() << "the read was still running after 20 s";
  }
  const FetchResult r = fetch.get();
  EXPECT_EQ(r.status, FetchStatus::kReadFailed);
  EXPECT_TRUE(r.text.empty());
  server.ReleaseHeld();
}

INSTANTIATE_TEST_SUITE_P(Limits, SlowSite, ::testing::ValuesIn(test::SlowSiteCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A body that comes after a pause longer than one read's slice and shorter
// than the stall limit is waited for and read whole.
TEST_F(FetchOverHttp, PauseWithinTheStallLimitIsWaitedOut) {
  server_.SetPage("/late.html", TestHttpServer::Page{200, "late", true, {}});
  FetchOptions options;
  options.stallSeconds = 5;
  auto fetch = std::async(std::launch::async, [&] { return FetchPageText(server_.BaseUrl() + "late.html", options); });
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.Requests("/late.html") == 2 && server_.HeldNow() == 1; }));
  std::this_thread::sleep_for(1500ms);
  server_.ReleaseHeld();
  ASSERT_EQ(fetch.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  const FetchResult r = fetch.get();
  EXPECT_EQ(r.status, FetchStatus::kOk);
  EXPECT_EQ(r.text, "\r\nlate");
}

}  // namespace
}  // namespace quorlex
