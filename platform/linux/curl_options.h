// The one place that sets libcurl options for the update scan's requests, so
// that the probe and the read differ only where they must.
#pragma once

#include <curl/curl.h>

#include <string>

#include "quorlex/page_fetch.h"

namespace quorlex::detail {

enum class RequestKind { kProbe, kRead };

struct RequestCallbacks {
  curl_write_callback header = nullptr;  // probe only
  curl_write_callback body = nullptr;
  curl_xferinfo_callback progress = nullptr;
  void* context = nullptr;  // passed to all three
};

// Applies every option of one request. Returns CURLE_OK or the first option
// that libcurl refused.
CURLcode ApplyCurlOptions(CURL* handle, const std::string& address, RequestKind kind,
                          const FetchOptions& options, const RequestCallbacks& callbacks);

}  // namespace quorlex::detail
