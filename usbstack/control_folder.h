// The emulated writer's control folder: where a requester (the test on this
// machine, or a scenario in the guest through the shared run folder) asks
// the writer to do something and finds its answer and its files.
//
// The requester writes DIR/cmd (atomically, by rename); the writer takes
// it, writes DIR/reply and removes DIR/cmd. Files a command names (an
// image saved, a trace) are plain names in the folder.
//
// The folder is the guest's to write, so nothing in it is trusted: a name
// never leaves the folder, links are never followed, and only a regular
// file is ever read or written in place. Whatever else is named cmd (a
// FIFO, a device node, a socket, a link) is refused unopened, so the
// guest can neither make the writer read a device of this machine nor
// block it. Files the writer makes are fresh ones renamed into place.
#pragma once

#include <chrono>
#include <string>

namespace quorlex::emulated {

class ControlFolder {
 public:
  ControlFolder() = default;
  ~ControlFolder();
  ControlFolder(const ControlFolder&) = delete;
  ControlFolder& operator=(const ControlFolder&) = delete;

  // Opens the folder once; false with the reason on standard error.
  bool Open(const std::string& path);
  bool IsOpen() const { return m_fd >= 0; }

  enum class Take { kNone, kCommand, kRefused };
  // Looks for a command, at most every 50 ms. kCommand: `line` holds its
  // first line; kRefused: `line` holds the reply that says why. Either
  // way Answer must follow.
  Take TakeCommand(std::string* line);
  // Writes the reply and removes the command.
  void Answer(const std::string& reply);

  // Writes a file of the folder whole: a fresh temporary file (never an
  // existing one, never through a link), renamed over NAME (which
  // replaces whatever NAME was, a link included, rather than following it).
  bool WriteFile(const std::string& name, const std::string& bytes);

  // A descriptor of NAME opened for writing, emptied, when NAME is a
  // regular file of the folder or absent (then made); -1 with `error` set
  // otherwise. The caller closes it.
  int OpenForWriting(const std::string& name, std::string* error);

  // A file name the folder accepts: no path, nothing hidden.
  static bool IsPlainName(const std::string& name);

 private:
  // The file NAME opened with FLAGS when it is a regular file; -1 with
  // errno set (ENOENT absent, EINVAL not a regular file) otherwise.
  int OpenRegular(const char* name, int flags);

  int m_fd = -1;
  unsigned m_nTempCounter = 0;
  std::chrono::steady_clock::time_point m_nextPoll{};
};

}  // namespace quorlex::emulated
