// The update tests' server itself: it must end whatever its clients do, or a
// fetch test whose client left a connection open without reading (WinINet
// under Wine was seen to) hangs until the test runner's limit.
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "http_test_server.h"

namespace quorlex::test {
namespace {

#ifdef _WIN32
using Socket = SOCKET;
void CloseSocket(Socket s) { closesocket(s); }
#else
using Socket = int;
void CloseSocket(Socket s) { close(s); }
#endif

// A client on 127.0.0.1:`port` that has sent its request and reads nothing.
Socket SendRequestAndNeverRead(int port, const std::string& path) {
  Socket s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(uint16_t(port));
  if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return s;
  const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  send(s, request.data(), int(request.size()), 0);
  return s;
}

TEST(TestHttpServerTest, EndsWhileAClientNeverReadsItsAnswer) {
  auto server = std::make_unique<TestHttpServer>();
  // Far more than the sockets' buffers on both sides hold.
  server->SetPage("/big", std::string(64u << 20, 'z'));
  const Socket client = SendRequestAndNeverRead(server->Port(), "/big");
  ASSERT_TRUE(server->WaitUntil([&] { return server->Requests("/big") == 1; }));
  // Long enough for the answer to fill the buffers and the send to wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  std::atomic<bool> ended{false};
  std::thread stopper([&] {
    server.reset();
    ended = true;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!ended && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!ended) {
    // The server's thread is stuck in its send for good: nothing can join
    // it, so the program ends here with the failure told.
    ADD_FAILURE() << "the server did not end within 20 s of being destroyed";
    std::fprintf(stderr, "the server's destructor is still waiting for a connection's send\n");
    std::fflush(nullptr);
    std::_Exit(1);
  }
  stopper.join();
  CloseSocket(client);
}

}  // namespace
}  // namespace quorlex::test
