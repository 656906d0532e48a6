// What the Linux fetch stands on (libcurl and its TLS library) beside the
// fetch's contract test (page_fetch_test.cpp): it outlives the process's
// exit handlers.
#include <gtest/gtest.h>
#include <openssl/crypto.h>

#include <cstdlib>
#include <string>

#include "http_test_server.h"
#include "quorlex/page_fetch.h"

namespace quorlex {
namespace {

using test::TestHttpServer;

// The scan thread is never joined, so the process may end while it is inside
// libcurl and its TLS library. Whatever the first fetch starts must still
// stand after every exit handler has run. A process of its own, so that
// this fetch is the first; its exit handler, registered before the fetch,
// runs after every handler the fetch adds and asks OpenSSL whether it is
// still there.
TEST(FetchAtExit, TlsLibraryOutlivesTheExitHandlers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string address = "http://127.0.0.1:" + std::to_string(TestHttpServer::RefusedPort()) + "/p.html";
  EXPECT_EXIT(
      {
        std::atexit([] { std::_Exit(OPENSSL_init_crypto(0, nullptr) == 1 ? 0 : 3); });
        FetchPageText(address);
        std::exit(1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quorlex
