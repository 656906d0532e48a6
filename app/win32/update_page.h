// CDlgUpdatePage for the Win32 window: the child dialog IDD_UPDATE_PAGE
// with six rows of name, version and "Download" link. Creating it starts
// the scan thread, which fills the rows from the maker's product pages
// through the shared scan (RunScanLoop) and the WinINet fetch; destroying
// it ends the scan at once without waiting for it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

namespace quorlex {

struct UpdatePageOptions {
  // The base address to scan; empty: the configured setting.
  std::string baseUrl;
  // Opens a link's address; returns above 32 for success, else the
  // failure's code. Empty: the shell, for http and https addresses only.
  std::function<int(const std::wstring& address)> openAddress;
};

// Creates the page hidden as a child of `parent`; null when the template
// could not be loaded.
HWND CreateUpdatePage(HWND parent, UpdatePageOptions options);

// The box text for a failed link: "Unable to open hyperlink:\n\n" and the
// reason for `result`.
std::wstring HyperlinkErrorText(int result);

// The shell's "open" for an http or https address; any other address is
// refused with 2 (not found) without reaching the shell.
int OpenWebAddress(const std::wstring& address);

}  // namespace quorlex
