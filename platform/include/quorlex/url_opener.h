// Opening a link's address in the user's web browser. The address always
// travels as one argument of a program started without a shell, so no
// character of a web page can change the command. Results use the link
// control's codes: above 32 means the address was handed over; 32 or less
// names the failure (see HyperlinkErrorText).
#pragma once

#include <functional>
#include <string>

namespace quorlex {

constexpr int kOpenSucceeded = 42;

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // Opens `address`; `done` receives the result on the calling (UI) thread,
  // possibly before Open returns. The UI thread is never blocked.
  virtual void Open(const std::string& address, std::function<void(int result)> done) = 0;
};

// The system's opener for the window (on Linux, SystemUrlOpener of
// system_url_opener.h).
IUrlOpener& DefaultUrlOpener();

}  // namespace quorlex
