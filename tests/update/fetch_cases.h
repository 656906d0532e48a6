// Cases of a page fetch against the update tests' server on 127.0.0.1, for
// the fetch's contract test (page_fetch_test.cpp), which is built against
// every system's fetch (libcurl on Linux, WinINet on Windows), so that a
// case added for one is run against the others.
#pragma once

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "http_test_server.h"
#include "quorlex/page_fetch.h"

namespace quorlex::test {

// An answer served at once, and what the fetch makes of it.
struct AnswerCase {
  const char* name;
  int status;
  std::string body;
  size_t maxBodyBytes;
  FetchStatus expected;
  std::string text;
};

inline std::ostream& operator<<(std::ostream& os, const AnswerCase& c) { return os << c.name; }

inline const std::vector<AnswerCase>& AnswerCases() {
  static const std::vector<AnswerCase> cases = {
      {"error_status_still_opens", 404, "missing\n", kMaxPageBytes, FetchStatus::kOk, "\r\nmissing"},
      {"server_error_still_opens", 500, "oops", kMaxPageBytes, FetchStatus::kOk, "\r\noops"},
      {"empty_body", 200, "", kMaxPageBytes, FetchStatus::kOk, ""},
      {"body_at_the_limit", 200, std::string(99, 'x') + "\n", 100, FetchStatus::kOk, "\r\n" + std::string(99, 'x')},
      {"body_at_the_limit_without_a_feed", 200, std::string(100, 'a'), 100, FetchStatus::kOk,
       "\r\n" + std::string(100, 'a')},
      {"body_past_the_limit", 200, std::string(101, 'x'), 100, FetchStatus::kTooLarge, ""},
      {"body_past_sixteen_mebibytes", 200, std::string(kMaxPageBytes + 1, 'y'), kMaxPageBytes,
       FetchStatus::kTooLarge, ""},
      {"bytes_kept_as_they_came", 200, "\x1b[2J\xc3\x28z", kMaxPageBytes, FetchStatus::kOk, "\r\n\x1b[2J\xc3\x28z"},
  };
  return cases;
}

// A site that holds a read open in one of two ways: it sends nothing, or a
// byte now and then, slowly enough to take for ever and quickly enough to
// pass the stall rule. Each read ends, as failed, at its own limit.
struct SlowSiteCase {
  const char* name;
  TestHttpServer::Page page;
  long requestSeconds;
  long stallSeconds;
};

inline std::ostream& operator<<(std::ostream& os, const SlowSiteCase& c) { return os << c.name; }

inline const std::vector<SlowSiteCase>& SlowSiteCases() {
  static const std::vector<SlowSiteCase> cases = {
      {"trickle_passes_the_stall_rule_not_the_overall_one",
       {200, "<a href=x>", false, {}, std::chrono::milliseconds(100)}, 2, 1},
      {"nothing_after_the_headers", {200, "late", true, {}, {}}, 0, 1},
      {"nothing_after_the_headers_overall_limit", {200, "late", true, {}, {}}, 2, 0},
  };
  return cases;
}

}  // namespace quorlex::test
