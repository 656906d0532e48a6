// Opening a link's address in the user's web browser. The address always
// travels as one argument of a program started without a shell, so no
// character of a web page can change the command. Results use the link
// control's codes: above 32 means the address was handed over; 32 or less
// names the failure (see HyperlinkErrorText).
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace quorlex {

constexpr int kOpenSucceeded = 42;

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // Opens `address`; `done` receives the result on the calling (UI) thread,
  // possibly before Open returns. The UI thread is never blocked.
  virtual void Open(const std::string& address, std::function<void(int result)> done) = 0;
};

// Result code for a program that could not be started (errno of the spawn).
int OpenResultFromSpawnError(int error);
// Result code for an opener that ended with the given waitpid() status.
int OpenResultFromWaitStatus(int status);

// The command lines tried after the desktop's opener failed: each entry of
// $BROWSER (a colon-separated list; "%s" in an argument stands for the
// address, otherwise the address is appended as the last argument), then
// x-www-browser. Arguments are split at blanks; no shell is involved.
std::vector<std::vector<std::string>> FallbackBrowserCommands(const std::string& address,
                                                              const char* browserVariable);

// xdg-open first; when it fails, the first fallback browser that can be
// started (its start counts as success). A fallback that exists but cannot
// be started passes on to the next; when none starts, the result is the
// reason of the last one that could not be started, or xdg-open's result
// when no fallback exists at all. An xdg-open still running after `grace` (one
// that keeps the browser in the foreground) counts as success.
class SystemUrlOpener : public IUrlOpener {
 public:
  explicit SystemUrlOpener(std::chrono::milliseconds grace = std::chrono::seconds(5)) : grace_(grace) {}
  void Open(const std::string& address, std::function<void(int result)> done) override;

 private:
  std::chrono::milliseconds grace_;
};

IUrlOpener& DefaultUrlOpener();

}  // namespace quorlex
