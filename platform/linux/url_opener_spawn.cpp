// Starts xdg-open (or a fallback browser) with posix_spawnp and an argument
// vector, never through a shell. The opener's exit is collected by polling
// from the UI thread's event loop so that the UI thread never waits; a
// program that outlives the grace period is left to a small reaper thread.
#include "quorlex/system_url_opener.h"

#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QTimer>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>

extern char** environ;

namespace quorlex {
namespace {

constexpr int kReasonCodes[] = {0, 2, 3, 5, 8, 11, 26, 27, 28, 29, 30, 31, 32};
constexpr std::chrono::milliseconds kPollInterval{20};

// A failure without a code of its own: the value itself when it is free
// (a failure value with no reason in the table), else 1.
int UnknownFailure(int value) {
  if (value < 1 || value > 32) return 1;
  for (int code : kReasonCodes) {
    if (code == value) return 1;
  }
  return value;
}

// Starts argv[0] (searched in PATH). Returns 0 and the child's pid, or the
// errno of the failed start.
int Spawn(const std::vector<std::string>& args, pid_t& pid) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  const int rc = posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  return rc;
}

void ReapInBackground(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

// Tries the fallback browsers in order until one starts. A browser that is
// there but cannot be started (not executable, say) does not end the chain;
// the next one is tried. Returns success, else the reason of the last one
// that could not be started, else `shellResult` when none of them exists.
int OpenWithFallback(const std::string& address, int shellResult) {
  int result = shellResult;
  for (const auto& command : FallbackBrowserCommands(address, std::getenv("BROWSER"))) {
    pid_t pid = 0;
    const int error = Spawn(command, pid);
    if (error == ENOENT) continue;
    if (error != 0) {
      result = OpenResultFromSpawnError(error);
      continue;
    }
    ReapInBackground(pid);
    return kOpenSucceeded;
  }
  return result;
}

// Follows one xdg-open run from the event loop until it ends or the grace
// period is over.
struct OpenerRun {
  pid_t pid = 0;
  std::string address;
  std::chrono::steady_clock::time_point deadline;
  std::function<void(int)> done;
};

void Finish(const std::shared_ptr<OpenerRun>& run, int result) {
  if (result <= 32) result = OpenWithFallback(run->address, result);
  run->done(result);
}

void Poll(std::shared_ptr<OpenerRun> run) {
  int status = 0;
  const pid_t got = waitpid(run->pid, &status, WNOHANG);
  if (got == run->pid) {
    Finish(run, OpenResultFromWaitStatus(status));
  } else if (got < 0 && errno != EINTR) {
    Finish(run, kOpenSucceeded);  // reaped elsewhere: nothing says it failed
  } else if (std::chrono::steady_clock::now() >= run->deadline) {
    ReapInBackground(run->pid);
    run->done(kOpenSucceeded);
  } else {
    QTimer::singleShot(kPollInterval, [run] { Poll(run); });
  }
}

}  // namespace

int OpenResultFromSpawnError(int error) {
  switch (error) {
    case 0: return kOpenSucceeded;
    case EAGAIN: return 0;
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EACCES:
    case EPERM: return 5;
    case ENOMEM: return 8;
    case ENOEXEC: return 11;
    case ETXTBSY: return 26;
    default: return 1;
  }
}

int OpenResultFromWaitStatus(int status) {
  if (!WIFEXITED(status)) return 1;  // killed by a signal
  switch (WEXITSTATUS(status)) {
    case 0: return kOpenSucceeded;
    case 2: return 2;   // the file (address) does not exist
    case 3: return 31;  // no tool or application to open it with
    default: return UnknownFailure(WEXITSTATUS(status));
  }
}

std::vector<std::vector<std::string>> FallbackBrowserCommands(const std::string& address,
                                                              const char* browserVariable) {
  std::vector<std::vector<std::string>> commands;
  std::string list = browserVariable != nullptr ? browserVariable : "";
  std::stringstream entries(list);
  std::string entry;
  while (std::getline(entries, entry, ':')) {
    std::vector<std::string> args;
    std::stringstream words(entry);
    std::string word;
    bool placed = false;
    while (words >> word) {
      for (size_t at = word.find("%s"); at != std::string::npos; at = word.find("%s", at + address.size())) {
        word.replace(at, 2, address);
        placed = true;
      }
      args.push_back(word);
    }
    if (args.empty()) continue;
    if (!placed) args.push_back(address);
    commands.push_back(std::move(args));
  }
  commands.push_back({"x-www-browser", address});
  return commands;
}

void SystemUrlOpener::Open(const std::string& address, std::function<void(int)> done) {
  auto run = std::make_shared<OpenerRun>();
  run->address = address;
  run->done = std::move(done);
  const int error = Spawn({"xdg-open", address}, run->pid);
  if (error != 0) {
    Finish(run, OpenResultFromSpawnError(error));
    return;
  }
  run->deadline = std::chrono::steady_clock::now() + grace_;
  Poll(run);
}

IUrlOpener& DefaultUrlOpener() {
  static SystemUrlOpener opener;
  return opener;
}

}  // namespace quorlex
