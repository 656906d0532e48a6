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
// The session is opened in WinINet's asynchronous mode: a call that has
// to wait for the network returns at once as pending, and its end comes to
// a status callback, which wakes the fetching thread. So the thread never
// blocks inside WinINet: it waits for the callback, the stop token and the
// limits together, and a raised stop ends the wait within one kStopSlice
// (the wait looks at the token itself; stop_wait.h says why). A call given
// up that way is still pending inside WinINet; its handles are closed, and
// what it may still write to (the byte count, the buffer) belongs to the
// call's heap state, which lives until the call has ended.
#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "quorlex/page_fetch.h"
#include "quorlex/stop_wait.h"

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

// What the fetching thread shares with the status callback for one
// request: whether a call is pending, how it ended, and the memory a
// pending call writes to (the byte counts, the body buffer). It lives in
// the table of requests while the request runs, and after that for as
// long as a call it gave up on is still pending inside WinINet.
struct CallState {
  std::mutex mutex;
  std::condition_variable ended;
  bool pending = false;
  bool done = false;
  bool abandoned = false;
  bool succeeded = false;
  DWORD available = 0;
  DWORD got = 0;
  std::vector<char> buffer = std::vector<char>(64 * 1024);
};

std::mutex g_requestsLock;
std::map<DWORD_PTR, std::shared_ptr<CallState>> g_requests;  // by the handles' context value
DWORD_PTR g_nextContext = 1;                                 // 0 would turn the callbacks off

void Forget(DWORD_PTR context) {
  std::lock_guard lock(g_requestsLock);
  g_requests.erase(context);
}

// WinINet's status callback: the end of a pending call wakes its request.
// A call's end that comes after its request has gone lets go of its state.
void CALLBACK OnStatus(HINTERNET, DWORD_PTR context, DWORD status, LPVOID info, DWORD) {
  if (status != INTERNET_STATUS_REQUEST_COMPLETE || info == nullptr) return;
  std::shared_ptr<CallState> state;
  {
    std::lock_guard lock(g_requestsLock);
    const auto it = g_requests.find(context);
    if (it == g_requests.end()) return;
    state = it->second;
  }
  bool abandoned = false;
  {
    std::lock_guard lock(state->mutex);
    if (!state->pending) return;
    state->pending = false;
    state->done = true;
    // dwResult tells success; dwError is the error only on failure (a
    // query for the data available puts the byte count there).
    state->succeeded = static_cast<const INTERNET_ASYNC_RESULT*>(info)->dwResult != 0;
    abandoned = state->abandoned;
  }
  state->ended.notify_all();
  if (abandoned) Forget(context);
}

// One request's entry in the table: its context value for the handles and
// its state. Leaving, it takes the entry out, unless a call is still
// pending; then the call's end does.
class RequestEntry {
 public:
  RequestEntry() : state_(std::make_shared<CallState>()) {
    std::lock_guard lock(g_requestsLock);
    context_ = g_nextContext++;
    g_requests.emplace(context_, state_);
  }
  ~RequestEntry() {
    {
      std::lock_guard lock(state_->mutex);
      state_->abandoned = true;
      if (state_->pending) return;
    }
    Forget(context_);
  }
  RequestEntry(const RequestEntry&) = delete;
  RequestEntry& operator=(const RequestEntry&) = delete;

  DWORD_PTR Context() const { return context_; }
  CallState& State() { return *state_; }

 private:
  std::shared_ptr<CallState> state_;
  DWORD_PTR context_ = 0;
};

enum class CallEnd { kOk, kFailed, kStopped, kTimedOut };

// Makes a WinINet call on the request and, when it is pending, waits for
// its end, the stop token or `deadline` (none when it is max()), whichever
// comes first. A call given up on stays pending; the caller then closes
// the handles and does not call again.
template <typename Call>
CallEnd RunCall(CallState& state, Call call, std::stop_token stop, std::chrono::steady_clock::time_point deadline) {
  {
    std::lock_guard lock(state.mutex);
    state.pending = true;
    state.done = false;
  }
  const BOOL ok = call();
  const DWORD error = ok ? ERROR_SUCCESS : GetLastError();
  std::unique_lock lock(state.mutex);
  if (ok || error != ERROR_IO_PENDING) {
    // Ended at once: no end will be reported for it.
    state.pending = false;
    return ok ? CallEnd::kOk : CallEnd::kFailed;
  }
  switch (WaitUnlessStopped(state.ended, lock, stop, deadline, [&] { return state.done; })) {
    case WaitEnd::kDone:
      return state.succeeded ? CallEnd::kOk : CallEnd::kFailed;
    case WaitEnd::kStopped:
      return CallEnd::kStopped;
    case WaitEnd::kTimedOut:
      break;
  }
  return CallEnd::kTimedOut;
}

// The earlier of two deadlines, max() standing for none.
std::chrono::steady_clock::time_point Earlier(std::chrono::steady_clock::time_point a,
                                              std::chrono::steady_clock::time_point b) {
  return std::min(a, b);
}

std::chrono::steady_clock::time_point After(long seconds) {
  if (seconds <= 0) return std::chrono::steady_clock::time_point::max();
  return std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}

// The handles of one request: the session, and the connection and request
// of the current hop. Each is closed once, the hop's when the next hop
// takes its place, all of them when the request is done.
class RequestHandles {
 public:
  explicit RequestHandles(HINTERNET session) : session_(session) {}
  ~RequestHandles() {
    if (request_) InternetCloseHandle(request_);
    if (connection_) InternetCloseHandle(connection_);
    InternetCloseHandle(session_);
  }
  RequestHandles(const RequestHandles&) = delete;
  RequestHandles& operator=(const RequestHandles&) = delete;

  HINTERNET Session() const { return session_; }
  HINTERNET Request() const { return request_; }
  // Takes the connection and request of the next hop; the previous ones
  // are closed.
  void Adopt(HINTERNET connection, HINTERNET request) {
    if (request_) InternetCloseHandle(request_);
    if (connection_) InternetCloseHandle(connection_);
    request_ = request;
    connection_ = connection;
  }

 private:
  HINTERNET const session_;
  HINTERNET connection_ = nullptr;
  HINTERNET request_ = nullptr;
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

// Where one request stands: its handles, its entry for the callback, the
// stop token and its deadlines.
struct Request {
  RequestEntry entry;
  RequestHandles handles;
  std::stop_token stop;
  std::chrono::steady_clock::time_point overall;  // max() for none
  long connectSeconds = 0;
  long stallSeconds = 0;
};

enum class OpenOutcome { kOpened, kFailed, kStopped };

OpenOutcome FromCallEnd(CallEnd end) {
  return end == CallEnd::kOk ? OpenOutcome::kOpened : end == CallEnd::kStopped ? OpenOutcome::kStopped
                                                                                 : OpenOutcome::kFailed;
}

// Sends GET `address` (an http or https address) in the session as a
// request of its own, with the time-outs set on it before it goes out, and
// waits until its answer's headers are in.
OpenOutcome SendGet(Request& r, const std::wstring& address, DWORD timeoutMs) {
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
  if (!InternetCrackUrlW(address.c_str(), DWORD(address.size()), 0, &parts)) return OpenOutcome::kFailed;
  host.resize(parts.dwHostNameLength);
  path.resize(parts.dwUrlPathLength);
  extra.resize(parts.dwExtraInfoLength);
  const bool secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
  std::wstring object = path.empty() ? std::wstring(L"/") : path;
  object += extra;

  const DWORD_PTR context = r.entry.Context();
  HINTERNET connection = InternetConnectW(r.handles.Session(), host.c_str(), parts.nPort, nullptr, nullptr,
                                          INTERNET_SERVICE_HTTP, 0, context);
  HINTERNET request = connection ? HttpOpenRequestW(connection, L"GET", object.c_str(), nullptr, nullptr, nullptr,
                                                    kFlags | (secure ? INTERNET_FLAG_SECURE : 0), context)
                                 : nullptr;
  r.handles.Adopt(connection, request);
  if (!request) return OpenOutcome::kFailed;
  if (timeoutMs > 0) {
    for (DWORD option : {INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT,
                         INTERNET_OPTION_DATA_RECEIVE_TIMEOUT})
      InternetSetOptionW(request, option, &timeoutMs, sizeof timeoutMs);
  }
  // WinINet's own time-outs end a silent server's request; in case they
  // do not, the wait ends at the connect limit plus the stall limit.
  auto deadline = r.overall;
  if (r.connectSeconds > 0 && r.stallSeconds > 0) deadline = Earlier(deadline, After(r.connectSeconds + r.stallSeconds));
  return FromCallEnd(
      RunCall(r.entry.State(), [&] { return HttpSendRequestW(request, nullptr, 0, nullptr, 0); }, r.stop, deadline));
}

// Opens `address` in the session, following redirects by hand; on success
// r.handles.Request() is the final answer, its headers read.
OpenOutcome OpenFollowingRedirects(Request& r, std::wstring address, DWORD timeoutMs) {
  for (long redirects = 0;; ++redirects) {
    if (!IsWebAddress(address)) return OpenOutcome::kFailed;
    const OpenOutcome sent = SendGet(r, address, timeoutMs);
    if (sent != OpenOutcome::kOpened) return sent;
    HINTERNET request = r.handles.Request();
    const DWORD status = QueryNumber(request, HTTP_QUERY_STATUS_CODE);
    std::optional<std::wstring> location;
    if (status >= 300 && status < 400) location = QueryLocation(request);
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
                                    nullptr, INTERNET_FLAG_ASYNC);
  if (!session) return result;
  if (InternetSetStatusCallbackW(session, OnStatus) == INTERNET_INVALID_STATUS_CALLBACK) {
    InternetCloseHandle(session);
    return result;
  }
  Request r{{}, RequestHandles(session), stop, After(options.requestSeconds), options.connectSeconds,
            options.stallSeconds};
  auto setTimeout = [](HINTERNET handle, DWORD option, DWORD ms) {
    if (ms == 0) return;
    InternetSetOptionW(handle, option, &ms, sizeof ms);
  };
  // WinINet's own waits end at the stall limit, never later than the
  // overall one.
  long waitSeconds = options.stallSeconds;
  if (options.requestSeconds > 0 && (waitSeconds <= 0 || options.requestSeconds < waitSeconds))
    waitSeconds = options.requestSeconds;
  const DWORD waitMs = waitSeconds > 0 ? DWORD(waitSeconds) * 1000u : 0;
  if (options.connectSeconds > 0) setTimeout(session, INTERNET_OPTION_CONNECT_TIMEOUT, DWORD(options.connectSeconds) * 1000u);
  setTimeout(session, INTERNET_OPTION_RECEIVE_TIMEOUT, waitMs);
  setTimeout(session, INTERNET_OPTION_DATA_RECEIVE_TIMEOUT, waitMs);
  setTimeout(session, INTERNET_OPTION_SEND_TIMEOUT, waitMs);

  if (options.requestCounter != nullptr) options.requestCounter->fetch_add(1);

  const OpenOutcome opened = OpenFollowingRedirects(r, address, waitMs);
  if (opened != OpenOutcome::kOpened) {
    result.stopped = opened == OpenOutcome::kStopped || stop.stop_requested();
    return result;
  }
  if (kind == RequestKind::kProbe) {
    result.ok = true;
    return result;
  }

  // The body: wait for something to come (or the body's end, 0 bytes),
  // then take what has come. A wait that outlasts the stall limit or the
  // overall one fails the request.
  HINTERNET request = r.handles.Request();
  CallState& state = r.entry.State();
  std::size_t bodyBytes = 0;
  for (;;) {
    const auto deadline = Earlier(r.overall, After(options.stallSeconds));
    CallEnd end = RunCall(state, [&] { return InternetQueryDataAvailable(request, &state.available, 0, 0); }, stop,
                          deadline);
    // A pending query has only waited for data to come; asked again, it
    // tells at once how much is there.
    if (end == CallEnd::kOk && state.done)
      end = RunCall(state, [&] { return InternetQueryDataAvailable(request, &state.available, 0, 0); }, stop,
                    deadline);
    if (end == CallEnd::kOk && state.available > 0) {
      const DWORD want = std::min<DWORD>(state.available, DWORD(state.buffer.size()));
      state.got = 0;
      end = RunCall(state, [&] { return InternetReadFile(request, state.buffer.data(), want, &state.got); }, stop,
                    deadline);
    }
    if (end == CallEnd::kStopped || stop.stop_requested()) {
      result.stopped = true;
      return result;
    }
    if (end != CallEnd::kOk) return result;
    if (std::chrono::steady_clock::now() >= r.overall) return result;
    const DWORD got = state.available > 0 ? state.got : 0;
    if (got == 0) break;
    if (got > options.maxBodyBytes - bodyBytes) {
      result.tooLarge = true;
      return result;
    }
    bodyBytes += got;
    result.builder.Feed(state.buffer.data(), got);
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
