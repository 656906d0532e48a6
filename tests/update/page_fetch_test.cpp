// FetchPageText against a real HTTP server on 127.0.0.1: the probe and the
// read both reach it, the body comes back as "\r\n"-led lines, error pages
// still open, oversized bodies and refused connections fail, and a raised
// stop token abandons a transfer in progress; what libcurl stands on
// outlives the process's exit handlers.
#include <gtest/gtest.h>
#include <openssl/crypto.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <stop_token>

#include "fetch_cases.h"
#include "http_test_server.h"
#include "update_fixtures.h"
#include <fstream>
#include "quorlex/page_fetch.h"

namespace quorlex {
namespace {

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
  EXPECT_EQ(log[0].headers.find("User-Agent"), std::string::npos);
  EXPECT_NE(log[1].headers.find("User-Agent: quorlex-test-agent\r\n"), std::string::npos);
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

TEST_F(FetchOverHttp, StopAbandonsABodyInProgress) {
  server_.SetPage("/slow.html", TestHttpServer::Page{200, "never sent", true, {}});
  std::stop_source stop;
  auto fetch = std::async(std::launch::async, [&] { return FetchPageText(server_.BaseUrl() + "slow.html", {}, stop.get_token()); });

  // The probe lets go after the headers; the read then waits for the body.
  ASSERT_TRUE(server_.WaitUntil([&] { return server_.Requests("/slow.html") == 2 && server_.HeldNow() == 1; }));
  stop.request_stop();
  ASSERT_EQ(fetch.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(fetch.get().status, FetchStatus::kStopped);
  // The body was never released: the client went away on its own.
  EXPECT_TRUE(server_.WaitUntil([&] { return server_.AbandonedHolds() == 2; }));
}

// A port on 127.0.0.1 that accepts connections but never answers; counts
// the connections made to it.
class SilentListener {
 public:
  SilentListener() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 8);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~SilentListener() {
    for (int c : accepted_) close(c);
    close(fd_);
  }
  int Port() const { return port_; }
  // Connections made so far (taken off the queue).
  unsigned Connections() {
    for (int c; (c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) accepted_.push_back(c);
    return static_cast<unsigned>(accepted_.size());
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> accepted_;
};

// A redirect to another scheme fails the probe without connecting: the ftp
// listener sees nothing. The same listener reached by an http redirect is
// connected to, so the count can see a connection.
TEST_F(FetchOverHttp, RedirectToFtpIsNeverFollowed) {
  SilentListener listener;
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

TEST_F(FetchOverHttp, RedirectsStopAfterTen) {
  for (int i = 0; i < 11; ++i) server_.SetRedirect("/r" + std::to_string(i), "/r" + std::to_string(i + 1));
  server_.SetPage("/r11", "end");
  server_.SetRedirect("/s1", "/r2");  // ten hops to the page
  EXPECT_EQ(FetchPageText(server_.BaseUrl() + "r0").status, FetchStatus::kProbeFailed);
  const FetchResult ten = FetchPageText(server_.BaseUrl() + "s1");
  EXPECT_EQ(ten.status, FetchStatus::kOk);
  EXPECT_EQ(ten.text, "\r\nend");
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
  auto fetch = std::async(std::launch::async, [&] {
    return FetchPageText(server.BaseUrl() + "slow.html", options, stop.get_token());
  });
  if (fetch.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    stop.request_stop();  // ends the fetch, so the test can end
    fetch.wait();
    FAIL() << "the read was still running after 30 s";
  }
  const FetchResult r = fetch.get();
  EXPECT_EQ(r.status, FetchStatus::kReadFailed);
  EXPECT_TRUE(r.text.empty());
  server.ReleaseHeld();
}

INSTANTIATE_TEST_SUITE_P(Limits, SlowSite, ::testing::ValuesIn(test::SlowSiteCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FetchScheme, OnlyWebAddressesAreFetched) {
  test::TempDir dir;
  const auto file = dir.path() / "page.html";
  std::ofstream(file) << "\"attachments/MSP/ZK37E_Writer_V1.zip\"";
  for (const std::string& address :
       std::vector<std::string>{"file://" + file.string(), "dict://127.0.0.1:1/x", "gopher://127.0.0.1:1/"}) {
    const FetchResult r = FetchPageText(address);
    EXPECT_EQ(r.status, FetchStatus::kProbeFailed) << address;
    EXPECT_TRUE(r.text.empty());
  }
}

// The scan thread is never joined, so the process may end while it is inside
// libcurl and its TLS library. Whatever the first fetch starts must still
// stand after every exit handler has run. A process of its own, so that
// this fetch is the first; its exit handler, registered before the fetch,
// runs after every handler the fetch adds and asks OpenSSL whether it is
// still there.
TEST(FetchAtExit, TlsLibraryOutlivesTheExitHandlers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string address = "http://127.0.0.1:" + std::to_string(TestHttpServer::RefusedPort()) + "/p.html";
  EXPECT_EXIT(
      {
        std::atexit([] { std::_Exit(OPENSSL_init_crypto(0, nullptr) == 1 ? 0 : 3); });
        FetchPageText(address);
        std::exit(1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quorlex
