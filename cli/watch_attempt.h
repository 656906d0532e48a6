// One attempt of a watch session, run as a child process of watch
// (`quorlex-cli watch --attempt --device PATH --series N [--sim-fd FD]
// [--firmware-dir DIR]`): connect to the one writer, re-flash it, and say
// how it went as one JSON document on standard output, its progress as JSON
// lines on standard error. SIGTERM (on Windows a byte on standard input)
// gives the attempt up the safe way: the
// connection is taken down, which sends the farewell packet when the
// writer is connected and aborts an exchange in progress.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace quorlex {

// The results of an attempt as the record names them.
inline constexpr const char* kResultSuccess = "success";
inline constexpr const char* kResultVerifyFailed = "verify-failed";
inline constexpr const char* kResultTransferFailed = "transfer-failed";
inline constexpr const char* kResultUnplugged = "unplugged";
inline constexpr const char* kResultNoWriter = "no-writer";

struct AttemptOptions {
  std::string device;
  int series = 0;
  int simFd = -1;  // >= 0: the simulated bus of the watch process
  std::string firmwareDir;
};

// What the child reports.
struct AttemptOutcome {
  std::string result = kResultTransferFailed;
  int version = -1;
  long long deviceId = -1, config0 = -1, config1 = -1;
  long long imageSize = 0;
  int imageChecksum = -1, writerChecksum = -1;
  std::string error;
};

nlohmann::ordered_json OutcomeJson(const AttemptOutcome& outcome);
// False when the document is not one OutcomeJson wrote.
bool OutcomeFromJson(const nlohmann::json& value, AttemptOutcome* outcome);

// Runs the attempt; returns the exit status (0 success, 1 otherwise).
int RunAttempt(const AttemptOptions& options);

}  // namespace quorlex
