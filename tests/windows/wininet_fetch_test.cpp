// The WinINet page fetch under Wine against the update tests' HTTP server on
// 127.0.0.1: probe then read, the schemes, redirects by hand and at most
// ten, the size cap, and the hostile pages, scanned through this fetch.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "fetch_cases.h"
#include "hostile_pages.h"
#include "http_test_server.h"
#include "quorlex/page_fetch.h"
#include "quorlex/product_scan.h"

namespace quorlex {
namespace {

using namespace std::chrono_literals;
using test::TestHttpServer;

class FetchOverWinInet : public ::testing::Test {
 protected:
  TestHttpServer server_;
};

TEST_F(FetchOverWinInet, ProbeThenReadBothReachTheServer) {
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
  EXPECT_NE(log[1].headers.find("User-Agent: quorlex-test-agent\r\n"), std::string::npos) << log[1].headers;
}

using test::AnswerCase;

class FetchAnswers : public FetchOverWinInet, public ::testing::WithParamInterface<AnswerCase> {};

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

TEST(FetchWinInetRefused, ProbeFailsAndNothingIsRead) {
  const FetchResult r = FetchPageText("http://127.0.0.1:" + std::to_string(TestHttpServer::RefusedPort()) + "/x");
  EXPECT_EQ(r.status, FetchStatus::kProbeFailed);
  EXPECT_TRUE(r.text.empty());
}

TEST(FetchWinInetScheme, OnlyWebAddressesAreFetched) {
  for (const char* address : {"file:///C:/windows/win.ini", "ftp://127.0.0.1/x", "C:\\windows\\win.ini", "", "http://"}) {
    EXPECT_EQ(FetchPageText(address).status, FetchStatus::kProbeFailed) << address;
  }
}

TEST_F(FetchOverWinInet, RedirectsToOtherSchemesAreNeverFollowed) {
  for (const char* target : {"ftp://127.0.0.1/x", "file:///C:/windows/win.ini", "mailto:a@b.example"}) {
    server_.SetRedirect("/moved.html", target);
    EXPECT_EQ(FetchPageText(server_.BaseUrl() + "moved.html").status, FetchStatus::kProbeFailed) << target;
  }
}

// A chain of redirects: /r0 -> /r1 -> ... -> /rN, which is a page.
TEST_F(FetchOverWinInet, RedirectsStopAfterTen) {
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

TEST_F(FetchOverWinInet, RedirectWithinTheSiteIsFollowed) {
  server_.SetRedirect("/old.html", "new.html");  // relative to the address that sent it
  server_.SetPage("/new.html", "here");
  const FetchResult r = FetchPageText(server_.BaseUrl() + "old.html");
  EXPECT_EQ(r.status, FetchStatus::kOk);
  EXPECT_EQ(r.text, "\r\nhere");
}

// After a fetch has outrun its test's limit: gives it ten more seconds to
// end once released or stopped; one that still runs cannot be waited for,
// so the test program fails and ends at once.
void WaitOrLeave(std::future<FetchResult>& fetch, const char* what) {
  if (fetch.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return;
  ADD_FAILURE() << what << ", and did not end when released";
  std::fflush(nullptr);
  std::_Exit(1);
}

// A server on 127.0.0.1 that accepts connections, reads what comes and
// never answers.
class SilentServer {
 public:
  SilentServer() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      ADD_FAILURE() << "the silent server could not listen";
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~SilentServer() {
    done_ = true;
    thread_.join();
    WSACleanup();
  }
  std::string Address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // True once a whole request has come in on some connection, within
  // `limit`.
  bool WaitForRequest(std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    return requestIn_.wait_for(lock, limit, [&] { return requests_ > 0; });
  }

 private:
  void Run() {
    std::vector<std::pair<SOCKET, std::string>> clients;
    while (!done_) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(listener_, &readable);
      for (const auto& client : clients) FD_SET(client.first, &readable);
      timeval slice{0, 50 * 1000};
      if (select(0, &readable, nullptr, nullptr, &slice) <= 0) continue;
      if (FD_ISSET(listener_, &readable)) {
        const SOCKET client = accept(listener_, nullptr, nullptr);
        if (client != INVALID_SOCKET) clients.emplace_back(client, std::string());
      }
      for (auto& [client, received] : clients) {
        if (!FD_ISSET(client, &readable)) continue;
        char buffer[1024];
        const int n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
          // Gone: closed here and left out of the next select.
          closesocket(client);
          client = INVALID_SOCKET;
          continue;
        }
        const bool before = received.find("\r\n\r\n") != std::string::npos;
        received.append(buffer, size_t(n));
        if (!before && received.find("\r\n\r\n") != std::string::npos) {
          std::lock_guard lock(mutex_);
          ++requests_;
          requestIn_.notify_all();
        }
      }
      std::erase_if(clients, [](const auto& client) { return client.first == INVALID_SOCKET; });
    }
    for (const auto& client : clients) closesocket(client.first);
    closesocket(listener_);
  }

  SOCKET listener_ = INVALID_SOCKET;
  int port_ = 0;
  std::atomic<bool> done_{false};
  std::mutex mutex_;
  std::condition_variable requestIn_;
  int requests_ = 0;
  std::thread thread_;
};

// A stop ends a fetch waiting for an answer that never comes, as stopped,
// long before any of its limits (the defaults: a minute and more). The
// fetch is given ten seconds to end after the stop.
TEST(FetchWinInetSilentServer, StopEndsAFetchWaitingForTheAnswer) {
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
TEST_F(FetchOverWinInet, StopAbandonsABodyInProgress) {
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
  EXPECT_TRUE(server_.WaitUntil([&] { return server_.AbandonedHolds() == 2; }));
}

// Each slow site ends the read at its own limit (the cases: fetch_cases.h).
using test::SlowSiteCase;

class SlowSiteOverWinInet : public ::testing::TestWithParam<SlowSiteCase> {};

TEST_P(SlowSiteOverWinInet, ReadEndsAtItsLimit) {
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
    stop.request_stop();
    server.ReleaseHeld();
    WaitOrLeave(fetch, "the read was still running after 20 s");
    FAIL() << "the read was still running after 20 s";
  }
  const FetchResult r = fetch.get();
  EXPECT_EQ(r.status, FetchStatus::kReadFailed);
  EXPECT_TRUE(r.text.empty());
  server.ReleaseHeld();
}

INSTANTIATE_TEST_SUITE_P(Limits, SlowSiteOverWinInet, ::testing::ValuesIn(test::SlowSiteCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A body that comes after a pause longer than one read's slice and shorter
// than the stall limit is waited for and read whole.
TEST_F(FetchOverWinInet, PauseWithinTheStallLimitIsWaitedOut) {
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

// Every control change a scan step makes, in order.
class Changes : public IScanTarget {
 public:
  void SetLinkAddress(int, const std::string& address) override { Add(address); }
  void SetLabelText(int, const std::string& text) override { Add(text); }
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex_);
    return texts_;
  }

 private:
  void Add(const std::string& text) {
    std::lock_guard lock(mutex_);
    texts_.push_back(text);
  }
  std::mutex mutex_;
  std::vector<std::string> texts_;
};

class HostileRowOverWinInet : public ::testing::TestWithParam<test::HostilePage> {};

// Row 1's step, both prefixes, as a pass makes it: a refused page hands
// nothing to the row; a page that passes hands over its address, then the
// version.
TEST_P(HostileRowOverWinInet, StepHandsOverOnlyWhatPassesTheBounds) {
  const test::HostilePage& c = GetParam();
  TestHttpServer server;
  c.serve(server);
  Changes target;
  ScanContext context;
  context.baseUrl = server.BaseUrl();
  context.target = &target;
  const ProductRow& row = ProductTable()[0];
  const std::string page = server.BaseUrl() + row.pageName;
  int ok = ScanProductPage(context, page, row.versionLabelId, row.firstPrefix, row.linkId);
  if (!ok) ok = ScanProductPage(context, page, row.versionLabelId, row.secondPrefix, row.linkId);
  EXPECT_EQ(ok, c.filled ? 1 : 0);
  const std::vector<std::string> changes = target.Take();
  if (!c.filled) {
    EXPECT_TRUE(changes.empty()) << changes.front().substr(0, 200);
    return;
  }
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], server.BaseUrl() + c.linkText);
  EXPECT_EQ(changes[1], c.label);
}

INSTANTIATE_TEST_SUITE_P(Pages, HostileRowOverWinInet, ::testing::ValuesIn(test::HostilePages()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorlex
