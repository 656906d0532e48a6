// FetchPageText on Linux: the probe request, then the read request, with
// libcurl.
// The probe opens the page and lets go as soon as the final answer's headers
// are in; the read collects the body line by line into the page text, up to
// kMaxPageBytes. Both requests give up at once when the stop token is raised
// (checked by libcurl's progress callback, which it calls at least once a
// second even while waiting).
//
// The scan thread that fetches is detached and may still be inside libcurl,
// and so inside OpenSSL, while the process ends. OpenSSL would free all of
// its state from an exit handler under that thread; it is told not to, and
// its state lasts as long as the process.
#include "quorlex/page_fetch.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <cstring>
#include <memory>
#include <mutex>

#include "curl_options.h"

namespace quorlex {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Before libcurl's own start of OpenSSL: the first start decides
    // whether OpenSSL cleans up at exit.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    curl_global_init(CURL_GLOBAL_DEFAULT);
  });
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;

// State shared by the callbacks of one request.
struct Request {
  CURL* handle = nullptr;
  std::stop_token stop;
  // Probe.
  bool headersDone = false;
  bool sawLocation = false;
  // Read.
  PageTextBuilder builder;
  std::size_t bodyBytes = 0;
  std::size_t maxBodyBytes = kMaxPageBytes;
  bool tooLarge = false;
};

bool StartsWithNoCase(const char* data, size_t size, const char* word) {
  const size_t n = std::strlen(word);
  if (size < n) return false;
  for (size_t i = 0; i < n; ++i) {
    char c = data[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

// Probe headers: the blank line that closes the final answer's headers ends
// the request. Interim answers (1xx) and redirects that will be followed
// are let through.
size_t OnProbeHeader(char* data, size_t size, size_t count, void* context) {
  auto* request = static_cast<Request*>(context);
  const size_t bytes = size * count;
  if (StartsWithNoCase(data, bytes, "http/")) {
    request->sawLocation = false;
  } else if (StartsWithNoCase(data, bytes, "location:")) {
    request->sawLocation = true;
  } else if ((bytes == 2 && data[0] == '\r' && data[1] == '\n') || (bytes == 1 && data[0] == '\n')) {
    long code = 0;
    curl_easy_getinfo(request->handle, CURLINFO_RESPONSE_CODE, &code);
    const bool interim = code >= 100 && code < 200;
    const bool followed = code >= 300 && code < 400 && request->sawLocation;
    if (!interim && !followed) {
      request->headersDone = true;
      return 0;  // abort: the page opened, nothing is to be read
    }
  }
  return bytes;
}

// Probe body: never wanted. Reached only where no header block marks the
// end (a protocol without headers); the page has opened by then.
size_t OnProbeBody(char*, size_t, size_t, void* context) {
  static_cast<Request*>(context)->headersDone = true;
  return 0;
}

size_t OnReadBody(char* data, size_t size, size_t count, void* context) {
  auto* request = static_cast<Request*>(context);
  const size_t bytes = size * count;
  if (bytes > request->maxBodyBytes - request->bodyBytes) {
    request->tooLarge = true;
    return 0;
  }
  request->bodyBytes += bytes;
  request->builder.Feed(data, bytes);
  return bytes;
}

int OnProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Request*>(context)->stop.stop_requested() ? 1 : 0;
}

// Runs one request; returns libcurl's result (or the setup error).
CURLcode Perform(const std::string& address, detail::RequestKind kind, const FetchOptions& options,
                 Request& request) {
  EasyHandle handle(curl_easy_init());
  if (!handle) return CURLE_FAILED_INIT;
  request.handle = handle.get();
  detail::RequestCallbacks callbacks;
  callbacks.header = kind == detail::RequestKind::kProbe ? &OnProbeHeader : nullptr;
  callbacks.body = kind == detail::RequestKind::kProbe ? &OnProbeBody : &OnReadBody;
  callbacks.progress = &OnProgress;
  callbacks.context = &request;
  CURLcode rc = detail::ApplyCurlOptions(handle.get(), address, kind, options, callbacks);
  if (rc != CURLE_OK) return rc;
  if (options.requestCounter != nullptr) options.requestCounter->fetch_add(1);
  rc = curl_easy_perform(handle.get());
  request.handle = nullptr;
  return rc;
}

}  // namespace

FetchResult FetchPageText(const std::string& address, const FetchOptions& options, std::stop_token stop) {
  InitCurlOnce();
  FetchResult result;
  if (stop.stop_requested()) {
    result.status = FetchStatus::kStopped;
    return result;
  }

  Request probe;
  probe.stop = stop;
  const CURLcode probeRc = Perform(address, detail::RequestKind::kProbe, options, probe);
  if (stop.stop_requested()) {
    result.status = FetchStatus::kStopped;
    return result;
  }
  const bool opened = probeRc == CURLE_OK || (probeRc == CURLE_WRITE_ERROR && probe.headersDone);
  if (!opened) {
    result.status = FetchStatus::kProbeFailed;
    return result;
  }

  Request read;
  read.stop = stop;
  read.maxBodyBytes = options.maxBodyBytes;
  const CURLcode readRc = Perform(address, detail::RequestKind::kRead, options, read);
  if (stop.stop_requested()) {
    result.status = FetchStatus::kStopped;
  } else if (read.tooLarge) {
    result.status = FetchStatus::kTooLarge;
  } else if (readRc != CURLE_OK) {
    result.status = FetchStatus::kReadFailed;
  } else {
    result.status = FetchStatus::kOk;
    result.text = read.builder.Take();
  }
  return result;
}

}  // namespace quorlex
