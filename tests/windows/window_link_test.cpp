// The update page's "Download" links on Windows: what opening an address
// hands to the shell, and the text of the box a failure shows.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "update_page.h"

namespace quorlex {
namespace {

// Only web addresses reach the shell. A local file of a type nothing opens
// would make the shell answer "no association" (31); refused before the
// shell, it is "not found" (2), and nothing is started either way.
TEST(WindowLinkTest, OnlyWebAddressesReachTheShell) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorlex-link-test";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "page.quorlexnoassoc";
  std::ofstream(file) << "x";
  struct Case {
    std::wstring address;
    int result;
  };
  const Case cases[] = {
      {file.wstring(), 2},
      {L"file:///" + file.generic_wstring(), 2},
      {L"Download", 2},  // the caption of a row the scan has not filled
      {L"ftp://127.0.0.1/archive.zip", 2},
      {L"javascript:alert(1)", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenWebAddress(c.address), c.result) << std::string(c.address.begin(), c.address.end());
  }
  std::filesystem::remove_all(dir);
}

TEST(WindowLinkTest, FailureTextNamesTheReason) {
  struct Case {
    int result;
    const wchar_t* reason;
  };
  const Case cases[] = {
      {0, L"The operating system is out\nof memory or resources."},
      {2, L"The specified file was not found."},
      {26, L"A sharing violation occurred. "},
      {31, L"There is no application associated\nwith the given filename extension."},
      {32, L"The specified dynamic-link library was not found."},
      {1, L"Unknown Error (1) occurred."},
      {-5, L"Unknown Error (-5) occurred."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HyperlinkErrorText(c.result), std::wstring(L"Unable to open hyperlink:\n\n") + c.reason) << c.result;
  }
}

}  // namespace
}  // namespace quorlex
