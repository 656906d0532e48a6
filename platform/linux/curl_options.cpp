// Sets up one libcurl request of the update scan. Both requests are plain
// GETs that follow redirects (as the page's users expect of a web address),
// use the system's proxy settings from the environment, never raise signals
// (the scan runs on its own thread) and report progress so that a raised
// stop token can abandon them. Only the read sends an agent string.
//
// The site is reached over plain HTTP, so its answers are untrusted: only
// http and https are spoken, for the address itself and for every redirect
// (a redirect to file:, ftp: or any other scheme fails the request before
// anything is connected), at most 10 redirects are followed, and a
// connection that cannot be made in time, a request that stalls and one
// that takes too long in all fail.
#include "curl_options.h"

#include <errno.h>

namespace quorlex::detail {
namespace {

std::string ProgramName() {
  const char* name = program_invocation_short_name;
  return name != nullptr && *name != '\0' ? std::string(name) : std::string("quorlex");
}

}  // namespace

CURLcode ApplyCurlOptions(CURL* handle, const std::string& address, RequestKind kind,
                          const FetchOptions& options, const RequestCallbacks& callbacks) {
  CURLcode rc = CURLE_OK;
  auto set = [&](CURLoption option, auto value) {
    if (rc == CURLE_OK) rc = curl_easy_setopt(handle, option, value);
  };
  set(CURLOPT_URL, address.c_str());
  set(CURLOPT_HTTPGET, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  if (options.connectSeconds > 0) set(CURLOPT_CONNECTTIMEOUT, options.connectSeconds);
  // A site that keeps sending a byte now and then passes the stall rule:
  // the overall limit ends it too.
  if (options.requestSeconds > 0) set(CURLOPT_TIMEOUT, options.requestSeconds);
  if (options.stallSeconds > 0) {
    // Nothing received for stallSeconds ends the request.
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
  }
  if (kind == RequestKind::kRead) {
    const std::string agent = options.userAgent.empty() ? ProgramName() : options.userAgent;
    set(CURLOPT_USERAGENT, agent.c_str());  // libcurl copies the string
  } else {
    set(CURLOPT_HEADERFUNCTION, callbacks.header);
    set(CURLOPT_HEADERDATA, callbacks.context);
  }
  set(CURLOPT_WRITEFUNCTION, callbacks.body);
  set(CURLOPT_WRITEDATA, callbacks.context);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, callbacks.progress);
  set(CURLOPT_XFERINFODATA, callbacks.context);
  return rc;
}

}  // namespace quorlex::detail
