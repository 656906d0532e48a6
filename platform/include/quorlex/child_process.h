// Starting other programs: one launcher for every front end. A program is
// started from an argument vector, never through a shell; its standard
// input reads nothing; its standard output and error are either captured
// through pipes or thrown away. Every wait has a limit.
//
// ChildProcess is one started program. ReadAny waits on the captured
// streams of several children at once, so one thread can follow many.
// RunCaptured is the common case: run a command and collect its output
// under an overall time limit.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quorlex {

enum class ChildStream { kOut, kErr };

struct ChildCommand {
  // argv[0] is the program: looked up in PATH when `searchPath` is set,
  // else a path to the file.
  std::vector<std::string> argv;
  bool searchPath = false;
  // Captured streams come through pipes; the others go to the null device.
  bool captureOut = true;
  bool captureErr = true;
};

// How a child ended.
struct ChildExit {
  bool exited = false;  // it returned from main or called exit
  int code = -1;        // its exit status when `exited`
  int signal = 0;       // the signal that ended it, else 0
};

struct ChildChunk;

class ChildProcess {
 public:
  ChildProcess();
  ~ChildProcess();  // kills a child still running and collects it
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts the program. Returns 0, or the system's error number of the
  // failed start (ENOENT: no such program).
  int Start(const ChildCommand& command);

  bool Started() const;
  // True while the stream is captured and has not reached its end.
  bool IsOpen(ChildStream stream) const;

  // Ends the child at once (it cannot ignore it).
  void Kill();
  // Waits up to `limit` for the child to end; true once it has ended (the
  // result is then in Exit()). Never waits longer than `limit`.
  bool WaitExit(std::chrono::milliseconds limit);
  const ChildExit& Exit() const;

  struct Impl;

 private:
  friend std::vector<ChildChunk> ReadAny(std::span<ChildProcess* const> children, std::chrono::milliseconds limit);
  std::unique_ptr<Impl> m_impl;
};

// What one wait on several children brought: bytes from one stream, or its
// end (`closed`, with no bytes).
struct ChildChunk {
  ChildProcess* child = nullptr;
  ChildStream stream = ChildStream::kOut;
  std::string bytes;
  bool closed = false;
};

// Waits up to `limit` until one of the children's open streams has bytes or
// ends, and returns what is there then (empty when the limit ran out or no
// stream is open). A stream that ends is closed and not waited on again.
std::vector<ChildChunk> ReadAny(std::span<ChildProcess* const> children, std::chrono::milliseconds limit);

struct CapturedRun {
  int startError = 0;    // the error number of a failed start (ENOENT: not installed)
  bool timedOut = false; // the limit ran out and the child was killed
  ChildExit exit;
  std::string out;       // standard output, cut at `maxBytes`
};

// Runs `argv` (looked up in PATH) with standard error thrown away, collects
// its standard output and waits for its end, all within `limit` from the
// start: a child that keeps running after closing its output is killed at
// the limit just as one that keeps writing.
CapturedRun RunCaptured(const std::vector<std::string>& argv, std::chrono::milliseconds limit,
                        std::size_t maxBytes = std::size_t(1) << 20);

// The file of the running program, for starting copies of it; empty when
// it cannot be told.
std::string CurrentProgramPath();

}  // namespace quorlex
