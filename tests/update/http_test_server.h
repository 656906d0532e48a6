// A tiny HTTP/1.1 server on 127.0.0.1 for the update tests: it serves the
// pages it is given (anything else is a 404), can hold a page's body back
// until released, and counts and logs the requests it gets. One thread
// accepts, one thread serves each connection; every answer closes its
// connection. Beside it, a server that listens and never answers.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorlex::test {

class TestHttpServer {
 public:
  struct Page {
    int status = 200;
    std::string body;
    // Send the headers, then keep the body back until ReleaseHeld().
    bool holdBody = false;
    // When set, the answer carries this Location header (give a 3xx status).
    std::string location;
    // When set, the body goes out one byte per interval, for ever (while
    // the client listens): a site slow enough to hold a request open and
    // quick enough to pass any stall rule.
    std::chrono::milliseconds trickleEvery{0};
  };
  struct Request {
    std::string method;
    std::string path;
    std::string headers;  // raw header block
  };

  TestHttpServer();
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  // "http://127.0.0.1:<port>/"
  std::string BaseUrl() const;
  int Port() const { return port_; }
  void SetPage(const std::string& path, Page page);
  void SetPage(const std::string& path, const std::string& body) { SetPage(path, Page{200, body, false, {}}); }
  // Answers `path` with "302 Found" and Location: `target`.
  void SetRedirect(const std::string& path, const std::string& target) { SetPage(path, Page{302, "", false, target}); }

  unsigned Requests(const std::string& path) const;
  std::vector<Request> Log() const;
  // Held answers whose client went away before they were released.
  unsigned AbandonedHolds() const;
  // Answers being held back right now.
  unsigned HeldNow() const;
  void ReleaseHeld();

  // Waits until `done()` holds (checked after every change) or `limit`
  // passes; returns whether it holds.
  template <typename Predicate>
  bool WaitUntil(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::unique_lock lock(mutex_);
      changed_.wait_for(lock, std::chrono::milliseconds(20));
    }
    return true;
  }

  // A port on 127.0.0.1 that refuses connections.
  static int RefusedPort();

 private:
  void AcceptLoop();
  void Serve(int fd);
  unsigned RequestsLocked(const std::string& path) const;

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptThread_;
  std::vector<std::thread> connections_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Page> pages_;
  std::vector<Request> log_;
  bool released_ = false;
  unsigned abandoned_ = 0;
  unsigned heldNow_ = 0;
};

// A port on 127.0.0.1 that accepts connections, reads what comes and never
// answers; it counts the connections made and the whole requests read.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" + `path`
  std::string Address(const std::string& path) const;
  unsigned Connections() const;
  // True once a whole request has come in on some connection, within
  // `limit`.
  bool WaitForRequest(std::chrono::milliseconds limit);

 private:
  void Run();

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable requestIn_;
  unsigned connections_ = 0;
  unsigned requests_ = 0;
};

}  // namespace quorlex::test
