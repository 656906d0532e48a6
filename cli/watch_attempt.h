// One attempt of a watch session, run as a child process of watch
// (`quorlex-cli watch --attempt --device PATH --series N --prepared-image
// FILE --prepared-sha256 HEX [--sim-fd FD] [--allow-stand-in-images]`):
// load the session's image that watch checked and prepared (refused when
// its SHA-256 differs), connect to the one writer, re-flash it, and say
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
// Nothing sent: the image is a stand-in for a writer reached through HID,
// or it is not the one the session checked.
inline constexpr const char* kResultStandIn = "stand-in-image";
inline constexpr const char* kResultImageRefused = "image-refused";

struct AttemptOptions {
  std::string device;
  int series = 0;
  int simFd = -1;  // >= 0: the simulated bus of the watch process
  std::string preparedImage, preparedSha256;
  bool allowStandIns = false;
};

// What the child reports.
struct AttemptOutcome {
  std::string result = kResultTransferFailed;
  int version = -1;
  long long deviceId = -1, config0 = -1, config1 = -1;
  long long imageSize = 0;
  int imageChecksum = -1, writerChecksum = -1;
  std::string imageSha256;  // empty when no image was loaded
  std::string error;
};

nlohmann::ordered_json OutcomeJson(const AttemptOutcome& outcome);
// False when the document is not one OutcomeJson wrote.
bool OutcomeFromJson(const nlohmann::json& value, AttemptOutcome* outcome);

// Runs the attempt; returns the exit status (0 success, 1 otherwise).
int RunAttempt(const AttemptOptions& options);

}  // namespace quorlex
