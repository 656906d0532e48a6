// FetchPageText on Windows: the probe request, then the read request, with
// WinINet. The probe opens the page and lets go as soon as the final
// answer's headers are in; the read collects the body line by line into the
// page text.
//
// The site is reached over plain HTTP, so its answers are untrusted, and
// every limit of the other systems' fetch holds here too:
// - only http and https are spoken, for the address and for every redirect;
//   WinINet's own redirect handling is switched off and each redirect is
//   followed by hand after its scheme has been checked, at most
//   kMaxRedirects of them (one more fails the request);
// - a connection not made within connectSeconds fails;
// - a request that receives nothing for stallSeconds fails;
// - a request not complete within requestSeconds fails, however steadily
//   it trickles in;
// - the body is read up to maxBodyBytes, a larger one fails;
// - the body is kept as the bytes that came (no decoding of any kind) and
//   turned into plain text lines.
// A raised stop token, like the overall limit, closes the request's
// handles from a watcher thread, which ends a WinINet call blocked on them.
// Not every WinINet lets a closed handle end such a call (Wine's does not),
// so no call may block long in the first place: each request carries the
// stall limit (never more than the overall one) as its send and receive
// time-outs, set on the request itself before it is sent, and between
// reads of the body the loop looks at the stop token and the overall limit.
// There a stop ends a silent read at the stall limit at the latest.
#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "quorlex/page_fetch.h"

namespace quorlex {
namespace {

std::wstring Widen(const std::string& text) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), nullptr, 0);
  if (n <= 0) return {};
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), wide.data(), n);
  return wide;
}

std::wstring ProgramName() {
  wchar_t path[MAX_PATH + 1] = {};
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring name(path, n);
  const size_t slash = name.find_last_of(L"\\/");
  if (slash != std::wstring::npos) name.erase(0, slash + 1);
  if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".exe") == 0) name.resize(name.size() - 4);
  return name.empty() ? std::wstring(L"quorlex") : name;
}

// True for an absolute http or https address.
bool IsWebAddress(const std::wstring& address) {
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwSchemeLength = 1;
  parts.dwHostNameLength = 1;
  if (!InternetCrackUrlW(address.c_str(), DWORD(address.size()), 0, &parts)) return false;
  return (parts.nScheme == INTERNET_SCHEME_HTTP || parts.nScheme == INTERNET_SCHEME_HTTPS) &&
         parts.dwHostNameLength > 0;
}

// The handles of one request (the session and the answer being read),
// closed once: by the request when it is done, or by the watcher when the
// stop token is raised or the overall limit has passed. Closing them ends
// every call blocked on them. A handle closed here is never closed again,
// so a value WinINet hands out anew to another request is never touched.
class RequestHandles {
 public:
  explicit RequestHandles(HINTERNET session) : session_(session) {}
  ~RequestHandles() { Close(); }

  HINTERNET Session() const { return session_; }
  bool Closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
  }
  // Takes the connection and request of the next hop; the previous ones
  // are closed. False (and both closed) when everything was closed
  // meanwhile.
  bool Adopt(HINTERNET connection, HINTERNET request) {
    std::lock_guard lock(mutex_);
    if (closed_) {
      if (request) InternetCloseHandle(request);
      if (connection) InternetCloseHandle(connection);
      return false;
    }
    if (request_) InternetCloseHandle(request_);
    if (connection_) InternetCloseHandle(connection_);
    request_ = request;
    connection_ = connection;
    return true;
  }
  HINTERNET Request() const {
    std::lock_guard lock(mutex_);
    return request_;
  }
  void Close() {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    closed_ = true;
    if (request_) InternetCloseHandle(request_);
    if (connection_) InternetCloseHandle(connection_);
    InternetCloseHandle(session_);
  }

 private:
  mutable std::mutex mutex_;
  HINTERNET const session_;
  HINTERNET connection_ = nullptr;
  HINTERNET request_ = nullptr;
  bool closed_ = false;
};

// Closes the handles when the stop token is raised or when `limit` has
// passed, whichever comes first; does nothing once it is destroyed.
class Watcher {
 public:
  Watcher(RequestHandles& handles, std::stop_token stop, std::chrono::seconds limit)
      : handles_(handles), deadline_(std::chrono::steady_clock::now() + limit), hasLimit_(limit.count() > 0),
        onStop_(stop, [this] { Fire(); }), thread_([this] { Run(); }) {}
  ~Watcher() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  bool Fired() const {
    std::lock_guard lock(mutex_);
    return fired_;
  }

 private:
  void Fire() {
    {
      std::lock_guard lock(mutex_);
      if (done_) return;
      fired_ = true;
    }
    handles_.Close();
  }
  void Run() {
    std::unique_lock lock(mutex_);
    while (!done_ && !fired_) {
      if (!hasLimit_) {
        wake_.wait(lock);
      } else if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout &&
                 std::chrono::steady_clock::now() >= deadline_) {
        lock.unlock();
        Fire();
        return;
      }
    }
  }

  RequestHandles& handles_;
  const std::chrono::steady_clock::time_point deadline_;
  const bool hasLimit_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  bool fired_ = false;
  std::stop_callback<std::function<void()>> onStop_;
  std::thread thread_;
};

DWORD QueryNumber(HINTERNET request, DWORD what) {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (!HttpQueryInfoW(request, what | HTTP_QUERY_FLAG_NUMBER, &value, &size, nullptr)) return 0;
  return value;
}

std::optional<std::wstring> QueryLocation(HINTERNET request) {
  DWORD size = 0;
  HttpQueryInfoW(request, HTTP_QUERY_LOCATION, nullptr, &size, nullptr);
  if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0) return std::nullopt;
  std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
  if (!HttpQueryInfoW(request, HTTP_QUERY_LOCATION, value.data(), &size, nullptr)) return std::nullopt;
  value.resize(size / sizeof(wchar_t));
  return value;
}

// The redirect's target made absolute against the address that sent it.
std::optional<std::wstring> Resolve(const std::wstring& base, const std::wstring& location) {
  DWORD size = 0;
  InternetCombineUrlW(base.c_str(), location.c_str(), nullptr, &size, ICU_NO_ENCODE);
  if (size == 0) return std::nullopt;
  std::wstring combined(size + 1, L'\0');
  size = DWORD(combined.size());
  if (!InternetCombineUrlW(base.c_str(), location.c_str(), combined.data(), &size, ICU_NO_ENCODE)) return std::nullopt;
  combined.resize(size);
  return combined;
}

enum class OpenOutcome { kOpened, kFailed, kClosed };

// Sends GET `address` (an http or https address) in the session as a
// request of its own, with the time-outs set on it before it goes out.
// Returns false when it could not be sent or its answer's headers did not
// come; the handles are then the caller's to close through `handles`.
bool SendGet(RequestHandles& handles, const std::wstring& address, DWORD timeoutMs) {
  constexpr DWORD kFlags = INTERNET_FLAG_NO_AUTO_REDIRECT | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                           INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_COOKIES |
                           INTERNET_FLAG_NO_AUTH;
  std::wstring host(INTERNET_MAX_HOST_NAME_LENGTH + 1, L'\0');
  std::wstring path(address.size() + 1, L'\0');
  std::wstring extra(address.size() + 1, L'\0');
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof parts;
  parts.lpszHostName = host.data();
  parts.dwHostNameLength = DWORD(host.size());
  parts.lpszUrlPath = path.data();
  parts.dwUrlPathLength = DWORD(path.size());
  parts.lpszExtraInfo = extra.data();
  parts.dwExtraInfoLength = DWORD(extra.size());
  if (!InternetCrackUrlW(address.c_str(), DWORD(address.size()), 0, &parts)) return false;
  host.resize(parts.dwHostNameLength);
  path.resize(parts.dwUrlPathLength);
  extra.resize(parts.dwExtraInfoLength);
  const bool secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  std::wstring object = path.empty() ? std::wstring(L"/") : path;
  object += extra;

  HINTERNET connection = InternetConnectW(handles.Session(), host.c_str(), parts.nPort, nullptr, nullptr,
                                          INTERNET_SERVICE_HTTP, 0, 0);
  HINTERNET request = connection ? HttpOpenRequestW(connection, L"GET", object.c_str(), nullptr, nullptr, nullptr,
                                                    kFlags | (secure ? INTERNET_FLAG_SECURE : 0), 0)
                                 : nullptr;
  if (!handles.Adopt(connection, request)) return false;
  if (!request) return false;
  if (timeoutMs > 0) {
    for (DWORD option : {INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT,
                         INTERNET_OPTION_DATA_RECEIVE_TIMEOUT})
      InternetSetOptionW(request, option, &timeoutMs, sizeof timeoutMs);
  }
  return HttpSendRequestW(request, nullptr, 0, nullptr, 0) != FALSE;
}

// Opens `address` in the session, following redirects by hand; on success
// handles.Request() is the final answer, its headers read.
OpenOutcome OpenFollowingRedirects(RequestHandles& handles, std::wstring address, DWORD timeoutMs) {
  for (long redirects = 0;; ++redirects) {
    if (!IsWebAddress(address)) return OpenOutcome::kFailed;
    if (!SendGet(handles, address, timeoutMs)) return handles.Closed() ? OpenOutcome::kClosed : OpenOutcome::kFailed;
    HINTERNET request = handles.Request();
    const DWORD status = QueryNumber(request, HTTP_QUERY_STATUS_CODE);
    std::optional<std::wstring> location;
    if (status >= 300 && status < 400) location = QueryLocation(request);
    if (handles.Closed()) return OpenOutcome::kClosed;
    if (!location) return OpenOutcome::kOpened;
    if (redirects >= kMaxRedirects) return OpenOutcome::kFailed;
    std::optional<std::wstring> next = Resolve(address, *location);
    if (!next) return OpenOutcome::kFailed;
    address = std::move(*next);
  }
}

enum class RequestKind { kProbe, kRead };

struct RequestResult {
  bool ok = false;
  bool stopped = false;
  bool tooLarge = false;
  PageTextBuilder builder;
};

RequestResult Perform(const std::wstring& address, RequestKind kind, const FetchOptions& options,
                      std::stop_token stop) {
  RequestResult result;
  // The probe sends no agent string; the read sends the caller's or the
  // program's name.
  std::wstring agent;
  if (kind == RequestKind::kRead) agent = options.userAgent.empty() ? ProgramName() : Widen(options.userAgent);
  HINTERNET session = InternetOpenW(agent.empty() ? nullptr : agent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr,
                                    nullptr, 0);
  if (!session) return result;
  RequestHandles handles(session);
  auto setTimeout = [](HINTERNET handle, DWORD option, DWORD ms) {
    if (ms == 0) return;
    InternetSetOptionW(handle, option, &ms, sizeof ms);
  };
  // No call may block longer than the stall limit, nor than the overall
  // one.
  long waitSeconds = options.stallSeconds;
  if (options.requestSeconds > 0 && (waitSeconds <= 0 || options.requestSeconds < waitSeconds))
    waitSeconds = options.requestSeconds;
  const DWORD waitMs = waitSeconds > 0 ? DWORD(waitSeconds) * 1000u : 0;
  if (options.connectSeconds > 0) setTimeout(session, INTERNET_OPTION_CONNECT_TIMEOUT, DWORD(options.connectSeconds) * 1000u);
  setTimeout(session, INTERNET_OPTION_RECEIVE_TIMEOUT, waitMs);
  setTimeout(session, INTERNET_OPTION_DATA_RECEIVE_TIMEOUT, waitMs);
  setTimeout(session, INTERNET_OPTION_SEND_TIMEOUT, waitMs);
  const auto started = std::chrono::steady_clock::now();

  Watcher watcher(handles, stop, std::chrono::seconds(std::max(options.requestSeconds, 0L)));
  if (options.requestCounter != nullptr) options.requestCounter->fetch_add(1);

  const OpenOutcome opened = OpenFollowingRedirects(handles, address, waitMs);
  if (opened != OpenOutcome::kOpened) {
    result.stopped = stop.stop_requested();
    return result;
  }
  if (kind == RequestKind::kProbe) {
    result.ok = true;
    return result;
  }

  // A wait that times out has waited the stall limit (or the overall one):
  // the request fails. Between reads, the overall limit and the stop token
  // are looked at.
  HINTERNET request = handles.Request();
  const auto overallLimit = std::chrono::seconds(std::max(options.requestSeconds, 0L));
  std::vector<char> buffer(64 * 1024);
  std::size_t bodyBytes = 0;
  for (;;) {
    if (stop.stop_requested() || handles.Closed() || watcher.Fired()) {
      result.stopped = stop.stop_requested();
      return result;
    }
    // A read waits until its buffer is full or the body has ended, so it
    // asks only for what has come: first wait for something to come (or
    // the body's end, 0 bytes), then take it.
    DWORD available = 0;
    BOOL read = InternetQueryDataAvailable(request, &available, 0, 0);
    DWORD got = 0;
    if (read && available > 0)
      read = InternetReadFile(request, buffer.data(), std::min<DWORD>(available, DWORD(buffer.size())), &got);
    if (handles.Closed() || watcher.Fired() || stop.stop_requested()) {
      result.stopped = stop.stop_requested();
      return result;
    }
    if (overallLimit.count() > 0 && std::chrono::steady_clock::now() - started >= overallLimit) return result;
    if (!read) return result;
    if (got == 0) break;
    if (got > options.maxBodyBytes - bodyBytes) {
      result.tooLarge = true;
      return result;
    }
    bodyBytes += got;
    result.builder.Feed(buffer.data(), got);
  }
  result.ok = true;
  return result;
}

}  // namespace

FetchResult FetchPageText(const std::string& address, const FetchOptions& options, std::stop_token stop) {
  FetchResult result;
  if (stop.stop_requested()) {
    result.status = FetchStatus::kStopped;
    return result;
  }
  const std::wstring wide = Widen(address);

  RequestResult probe = Perform(wide, RequestKind::kProbe, options, stop);
  if (stop.stop_requested() || probe.stopped) {
    result.status = FetchStatus::kStopped;
    return result;
  }
  if (!probe.ok) {
    result.status = FetchStatus::kProbeFailed;
    return result;
  }

  RequestResult read = Perform(wide, RequestKind::kRead, options, stop);
  if (stop.stop_requested() || read.stopped) {
    result.status = FetchStatus::kStopped;
  } else if (read.tooLarge) {
    result.status = FetchStatus::kTooLarge;
  } else if (!read.ok) {
    result.status = FetchStatus::kReadFailed;
  } else {
    result.status = FetchStatus::kOk;
    result.text = read.builder.Take();
  }
  return result;
}

}  // namespace quorlex
