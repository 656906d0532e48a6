// The network half of a product-page scan: FetchPageText makes the probe
// request (a GET closed as soon as the headers have arrived), then the read
// request, and hands back the body as text, each line preceded by "\r\n".
// Each system has its own implementation (libcurl on Linux); a transfer in
// progress is abandoned as soon as the caller's stop token is raised.
#pragma once

#include <atomic>
#include <cstddef>
#include <stop_token>
#include <string>

namespace quorlex {

// The body is read into memory up to this size; a larger one fails the fetch.
constexpr std::size_t kMaxPageBytes = 16u * 1024u * 1024u;
// Redirects followed at most; one more fails the request.
constexpr long kMaxRedirects = 10;

struct FetchOptions {
  // Agent string of the read request; empty means the program's own name.
  // The probe sends none.
  std::string userAgent;
  // A request that receives nothing for this long fails (0: wait for ever).
  // libcurl has no receive time-out of its own; this is it.
  long stallSeconds = 60;
  // A request not complete within this time fails, however steadily it
  // trickles in (0: no limit).
  long requestSeconds = 120;
  // A connection not made within this time fails (0: libcurl's default).
  long connectSeconds = 30;
  std::size_t maxBodyBytes = kMaxPageBytes;
  // When set, counts every request made (probe and read).
  std::atomic<unsigned>* requestCounter = nullptr;
};

enum class FetchStatus {
  kOk,
  kProbeFailed,  // the probe could not open the page
  kReadFailed,   // the read request failed or broke off
  kTooLarge,     // the body passed maxBodyBytes
  kStopped,      // the stop token was raised
};

struct FetchResult {
  FetchStatus status = FetchStatus::kReadFailed;
  // "\r\n" + line for every line of the body: lines end at a line feed,
  // carriage returns are dropped, a last line without a line feed counts.
  // Empty when the body was empty or the fetch failed.
  std::string text;
};

// Contract: sends GET `address` twice (probe, then read) unless the probe
// fails; only http and https addresses and redirects are followed, anything
// else fails the probe; an answer with an error status still counts as opened and its body
// is read like any page. Safe to call from several threads at once.
FetchResult FetchPageText(const std::string& address, const FetchOptions& options = {},
                          std::stop_token stop = {});

// Turns a body into page text incrementally, as it arrives in pieces.
class PageTextBuilder {
 public:
  void Feed(const char* data, std::size_t size);
  const std::string& Text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  bool atLineStart_ = true;
};

}  // namespace quorlex
