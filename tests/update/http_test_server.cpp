// The update tests' HTTP server on 127.0.0.1 (see the header).
#include "http_test_server.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace quorlex::test {
namespace {

#ifdef _WIN32
// The same server over Winsock, for the Windows build's tests: the few
// calls and flags that differ get their POSIX names here.
constexpr int MSG_NOSIGNAL = 0, MSG_DONTWAIT = 0, POLLRDHUP = 0, SOCK_CLOEXEC = 0, SHUT_WR = SD_SEND;
// The constructor of this global runs during static initialisation, so WSAStartup has been called
// before a test opens a socket. Winsock calls fail until it has.
struct Winsock {
  Winsock() {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
} g_winsock;
int poll(pollfd* fds, unsigned long count, int timeoutMs) { return WSAPoll(fds, count, timeoutMs); }
int close(int fd) { return closesocket(SOCKET(fd)); }
// The flags argument is dropped, as accept takes none. INVALID_SOCKET becomes -1 in the conversion
// to int, so the callers' test for a negative descriptor works here too.
int accept4(int fd, sockaddr* address, socklen_t* length, int) { return int(accept(SOCKET(fd), address, length)); }
void MakeNonBlocking(int fd) {
  u_long on = 1;
  ioctlsocket(SOCKET(fd), FIONBIO, &on);
}
bool WouldBlock() { return WSAGetLastError() == WSAEWOULDBLOCK; }
#else
void MakeNonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }
// Reads errno, so it must be asked straight after the failed call. EINTR counts as well: an
// interrupted call is simply tried again.
bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }
#endif

// Sends all of `data` on a non-blocking socket, waiting for room in slices,
// so that a client that neither reads nor closes holds a connection's
// thread only until the server stops (a blocking send would hold it, and
// the server's destructor with it, for good).
bool SendAll(int fd, const std::string& data, const std::atomic<bool>& stopping) {
  constexpr size_t kChunk = 64 * 1024;
  size_t sent = 0;
  while (sent < data.size()) {
    if (stopping) return false;
    // A send may take only part of the chunk, so the loop goes on from `sent`. Without
    // MSG_NOSIGNAL, a client that has closed would raise SIGPIPE on Linux and end the whole test
    // process.
    const ssize_t n = send(fd, data.data() + sent, std::min(data.size() - sent, kChunk), MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<size_t>(n);
      continue;
    }
    if (n == 0 || !WouldBlock()) return false;
    pollfd p{fd, POLLOUT, 0};
    // A timeout returns 0 and is no error: the loop comes round, looks at `stopping` and tries the
    // send again.
    if (poll(&p, 1, 20) < 0) return false;
  }
  return true;
}

// True when the peer has closed its end (or the socket broke).
bool PeerGone(int fd) {
  pollfd p{fd, POLLIN | POLLRDHUP, 0};
  // The zero timeout matters: Serve calls this with mutex_ held, and a wait here would block
  // everyone else who needs the lock.
  if (poll(&p, 1, 0) <= 0) return false;
  if (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) return true;
  char c;
  // Peeking leaves waiting bytes in place. Only 0 means the end of the stream; data, or an error
  // such as nothing to read, counts as a peer still there.
  return recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

// A socket listening on a port of its own on 127.0.0.1; throws `failure`
// when there can be none.
int Listen(int backlog, int* port, const char* failure) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, so servers running side by side don't collide.
  // getsockname below finds out which one it was.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, backlog) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    if (fd >= 0) close(fd);
    throw std::runtime_error(failure);
  }
  *port = ntohs(addr.sin_port);
  return fd;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

}  // namespace

TestHttpServer::TestHttpServer() {
  // The socket listens before the thread starts, because AcceptLoop reads listenFd_ without a
  // lock. port_ is set by then too, so BaseUrl is valid as soon as the constructor returns.
  listenFd_ = Listen(64, &port_, "test server: cannot listen on 127.0.0.1");
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
  // The order counts. The flag ends every loop, the accept thread is joined before connections_ is
  // walked because it appends to that vector, and the listening socket closes only when no thread
  // polls it any more.
  stopping_ = true;
  acceptThread_.join();
  for (std::thread& t : connections_) t.join();
  close(listenFd_);
}

std::string TestHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void TestHttpServer::SetPage(const std::string& path, Page page) {
  std::lock_guard lock(mutex_);
  pages_[path] = std::move(page);
}

// The caller must hold mutex_. The mutex is not recursive, so calling Requests from code that
// already holds it would deadlock.
unsigned TestHttpServer::RequestsLocked(const std::string& path) const {
  unsigned n = 0;
  for (const Request& r : log_) n += r.path == path ? 1 : 0;
  return n;
}

unsigned TestHttpServer::Requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return RequestsLocked(path);
}

std::vector<TestHttpServer::Request> TestHttpServer::Log() const {
  std::lock_guard lock(mutex_);
  return log_;
}

unsigned TestHttpServer::AbandonedHolds() const {
  std::lock_guard lock(mutex_);
  return abandoned_;
}

unsigned TestHttpServer::HeldNow() const {
  std::lock_guard lock(mutex_);
  return heldNow_;
}

void TestHttpServer::ReleaseHeld() {
  std::lock_guard lock(mutex_);
  // Stays set for the server's lifetime, so a page with holdBody requested after this call is sent
  // without waiting.
  released_ = true;
  changed_.notify_all();
}

int TestHttpServer::RefusedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);  // bound but never listening: nothing answers on it now
  return ntohs(addr.sin_port);
}

void TestHttpServer::AcceptLoop() {
  while (!stopping_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 20 ms slice bounds how long the destructor waits for this thread when no client
    // connects.
    if (poll(&p, 1, 20) <= 0) continue;
    const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // SendAll relies on this: on a blocking socket its send could wait for good and never look at
    // the stop flag.
    MakeNonBlocking(fd);
    connections_.emplace_back([this, fd] { Serve(fd); });
  }
}

void TestHttpServer::Serve(int fd) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && WouldBlock()) continue;
    if (n <= 0) break;
    request.append(buffer, static_cast<size_t>(n));
  }
  const size_t lineEnd = request.find("\r\n");
  // Without a complete request line there is nothing to answer, and the connection is not logged,
  // so Requests doesn't count it.
  if (lineEnd == std::string::npos) {
    close(fd);
    return;
  }
  Request entry;
  const std::string line = request.substr(0, lineEnd);
  // For "GET /page.html HTTP/1.1" the spaces are at 3 and 14, so the method is the first 3
  // characters and the path the 10 from position 4.
  const size_t s1 = line.find(' ');
  const size_t s2 = line.find(' ', s1 + 1);
  entry.method = line.substr(0, s1);
  entry.path = line.substr(s1 + 1, s2 - s1 - 1);
  entry.headers = request.substr(lineEnd + 2);

  Page page{404, "<html><body>Not Found</body></html>", false, {}};
  {
    // The page is copied under the lock, so a later SetPage can't change an answer under way. The
    // request is logged before any byte goes out, so a client that has its answer is already in
    // the log.
    std::lock_guard lock(mutex_);
    if (auto it = pages_.find(entry.path); it != pages_.end()) page = it->second;
    log_.push_back(entry);
    changed_.notify_all();
  }
  const std::string head = "HTTP/1.1 " + std::to_string(page.status) + " " + Reason(page.status) +
                           "\r\nContent-Type: text/html" +
                           (page.trickleEvery.count() > 0 ? std::string()  // the body ends when the connection does
                                                          : "\r\nContent-Length: " + std::to_string(page.body.size())) +
                           (page.location.empty() ? "" : "\r\nLocation: " + page.location) +
                           "\r\nConnection: close\r\n\r\n";
  bool ok = SendAll(fd, head, stopping_);
  if (ok && page.holdBody) {
    std::unique_lock lock(mutex_);
    ++heldNow_;
    changed_.notify_all();
    bool gone = false;
    // A client closing its socket notifies nobody, hence the 20 ms slices; each wait also gives up
    // the mutex. PeerGone is asked only while neither flag is set, so a release or a stop is not
    // counted as abandoned.
    while (!released_ && !stopping_ && !(gone = PeerGone(fd))) {
      changed_.wait_for(lock, std::chrono::milliseconds(20));
    }
    --heldNow_;
    if (gone) {
      ++abandoned_;
      ok = false;
    }
    changed_.notify_all();
  }
  if (ok && page.trickleEvery.count() > 0) {
    // Sends the body round and round: "<a href=x>" has 10 bytes, so `at` runs from 0 to 9 and back
    // to 0. The max with 1 avoids a remainder by zero for an empty body, which trickles spaces
    // instead.
    for (size_t at = 0; !stopping_ && !PeerGone(fd); at = (at + 1) % std::max<size_t>(page.body.size(), 1)) {
      if (!SendAll(fd, page.body.empty() ? std::string(" ") : page.body.substr(at, 1), stopping_)) break;
      std::this_thread::sleep_for(page.trickleEvery);
    }
    // Keeps the whole body from being sent once more below.
    ok = false;
  }
  if (ok) SendAll(fd, page.body, stopping_);
  shutdown(fd, SHUT_WR);
  close(fd);
}

SilentServer::SilentServer() {
  listenFd_ = Listen(8, &port_, "silent server: cannot listen on 127.0.0.1");
  thread_ = std::thread([this] { Run(); });
}

SilentServer::~SilentServer() {
  stopping_ = true;
  thread_.join();
  close(listenFd_);
}

std::string SilentServer::Address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

unsigned SilentServer::Connections() const {
  std::lock_guard lock(mutex_);
  return connections_;
}

bool SilentServer::WaitForRequest(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // The count never goes down, so a request that came in before this call satisfies it at once, as
  // it does every later call.
  return requestIn_.wait_for(lock, limit, [&] { return requests_ > 0; });
}

void SilentServer::Run() {
  struct Client {
    int fd;
    std::string received;
  };
  std::vector<Client> clients;
  while (!stopping_) {
    // Rebuilt each round: entry 0 is the listener and entry i is clients[i - 1]. A client accepted
    // below is appended to `clients` only, so that pairing holds and it is first polled in the
    // next round.
    std::vector<pollfd> watched{{listenFd_, POLLIN, 0}};
    for (const Client& c : clients) watched.push_back({c.fd, POLLIN, 0});
    if (poll(watched.data(), static_cast<unsigned long>(watched.size()), 20) <= 0) continue;
    if (watched[0].revents & POLLIN) {
      const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) {
        clients.push_back({fd, {}});
        std::lock_guard lock(mutex_);
        ++connections_;
      }
    }
    for (size_t i = 1; i < watched.size(); ++i) {
      if (watched[i].revents == 0) continue;
      Client& c = clients[i - 1];
      char buffer[1024];
      const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
      if (n <= 0) {
        // Gone: closed here and left out of the next poll.
        close(c.fd);
        // Marked rather than erased, since erasing here would shift the later clients against
        // `watched`. The marked ones are removed after the loop.
        c.fd = -1;
        continue;
      }
      const bool before = c.received.find("\r\n\r\n") != std::string::npos;
      c.received.append(buffer, static_cast<size_t>(n));
      // Counts a request at the moment its blank line is complete, even when "\r\n\r\n" arrives in
      // two pieces. Later bytes on the same connection find `before` true, so a connection adds at
      // most one.
      if (!before && c.received.find("\r\n\r\n") != std::string::npos) {
        std::lock_guard lock(mutex_);
        ++requests_;
        requestIn_.notify_all();
      }
    }
    std::erase_if(clients, [](const Client& c) { return c.fd < 0; });
  }
  for (const Client& c : clients) close(c.fd);
}

}  // namespace quorlex::test
