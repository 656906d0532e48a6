// Starting other programs: one launcher for every front end. A program is
// started from an argument vector, never through a shell; its standard
// input reads nothing; its standard output and error are either captured
// through pipes or thrown away. Every wait has a limit.
//
// ChildProcess is one started program. ReadAny waits on the captured
// streams of several children at once, so one thread can follow many;
// WaitAny does so together with other things an event loop waits on.
// RunCaptured is the common case: run a command and collect its output
// under an overall time limit.
//
// A child that works for this process (watch's attempts) can be started
// `detached` from the terminal, asked to give up the safe way (GiveUp, see
// interrupts.h), and handed one end of a byte channel (byte_channel.h).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "quorlex/byte_channel.h"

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
  // Apart from this process's terminal: a process group of its own on
  // POSIX systems, no console at all on Windows, so that Ctrl-C reaches
  // this process alone; SIGINT and SIGTERM at their defaults.
  bool detached = false;
  // Its standard input is a pipe on which GiveUp() asks it to give up
  // (Windows); elsewhere GiveUp() sends SIGTERM, which the child starts
  // with blocked until it listens (ListenForGiveUp), and the input reads
  // nothing either way.
  bool canGiveUp = false;
  // One end of a channel that the child inherits, known to it as
  // ChildChannelNumber(channel). The caller still owns its copy and closes
  // it once Start has returned.
  ByteChannel channel = kNoChannel;
};

// The number by which a child started with `channel` knows that end: its
// descriptor 3 on POSIX systems, the handle's value on Windows.
std::intptr_t ChildChannelNumber(ByteChannel channel);

// How a child ended.
struct ChildExit {
  bool exited = false;  // it returned from main or called exit
  int code = -1;        // its exit status when `exited`
  int signal = 0;       // the signal that ended it, else 0
};

// How a child ended when it did not end by itself, in words ("ended by
// signal 9", on Windows "ended by exception 0xC0000005"); empty when it
// ended by itself, whatever its status.
std::string AbnormalEnd(const ChildExit& exit);

struct ChildChunk;
struct ChildWaitResult;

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
  // Asks the child to give up the safe way (interrupts.h); it decides how.
  void GiveUp();
  // Waits up to `limit` for the child to end; true once it has ended (the
  // result is then in Exit()). Never waits longer than `limit`.
  bool WaitExit(std::chrono::milliseconds limit);
  const ChildExit& Exit() const;

  struct Impl;

 private:
  friend std::vector<ChildChunk> ReadAny(std::span<ChildProcess* const> children, std::chrono::milliseconds limit);
  friend ChildWaitResult WaitAny(std::span<ChildProcess* const> children, std::span<const std::intptr_t> handles,
                                 std::chrono::milliseconds limit);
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

// What WaitAny brought: what ReadAny would have, and which of the other
// things waited on are ready (by their place in `handles`).
struct ChildWaitResult {
  std::vector<ChildChunk> chunks;
  std::vector<bool> ready;
  std::string error;  // the system's reason when the wait itself failed
};

// Waits up to `limit` until one of the children's open streams has bytes
// or ends, or one of `handles` is ready: a descriptor that is readable
// (POSIX) or a waitable handle that is set (Windows); -1 and 0 are no
// handle. Returns what is there then; nothing when the limit ran out.
ChildWaitResult WaitAny(std::span<ChildProcess* const> children, std::span<const std::intptr_t> handles,
                        std::chrono::milliseconds limit);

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
