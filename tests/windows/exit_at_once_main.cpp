// The main of the Windows test programs that serve pages on 127.0.0.1:
// once the tests have run, the program ends at once with their result.
// Under Wine a process ending normally after Winsock servers and WinINet
// sessions now and then stays waiting in its exit-time cleanup for good;
// nothing that cleanup does is under test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::fflush(nullptr);
  std::_Exit(result);
}
