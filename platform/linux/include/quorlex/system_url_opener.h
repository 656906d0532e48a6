// Opening a link on Linux: xdg-open, then the fallback browsers, each
// started from an argument vector without a shell. The opener's exit is
// followed from the UI thread's event loop (Qt), so the UI thread never
// waits for it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "quorlex/url_opener.h"

namespace quorlex {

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

}  // namespace quorlex
