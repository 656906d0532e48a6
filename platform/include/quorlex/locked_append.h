// A record that several processes append to: each append goes out in one
// write under an exclusive lock that orders every process sharing the file,
// and is flushed to disk before the lock is let go; a short write (a full
// disk) is cut back, so no half row stays behind. flock, write and
// fdatasync on POSIX systems; LockFileEx on one byte far past any real end
// (readers are not kept out), WriteFile and FlushFileBuffers on Windows.
// The file is opened as an output file of kind kRecord (output_file.h).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "quorlex/output_file.h"

namespace quorlex {

class LockedAppendFile {
 public:
  LockedAppendFile() = default;
  ~LockedAppendFile();
  LockedAppendFile(const LockedAppendFile&) = delete;
  LockedAppendFile& operator=(const LockedAppendFile&) = delete;

  // Opens `path` (UTF-8) for appending, creating it; false with the reason.
  bool Open(const std::string& path, std::string* reason);
  // Whether the path still names the open file (not deleted, moved away or
  // replaced since); false with the reason.
  bool StillAtPath(std::string* reason) const;

  // Makes the file's start readable between BeginReading and EndReading
  // (on POSIX through a second descriptor on the same file, never a FIFO
  // this process would become a reader of). False when it cannot be read.
  bool BeginReading();
  void EndReading();
  // Up to `size` bytes from the file's start (fewer when it is shorter or
  // cannot be read).
  std::string ReadStart(size_t size);

  enum class End { kDone, kRefused, kFailed };
  // Under the lock, `compose` is given the file's size and makes the text
  // to append (possibly none); when it returns false nothing is written and
  // kRefused comes back. kFailed names the step that failed ("not open",
  // "lock", "size", "write", "flush to disk") and the system's reason.
  End Append(const std::function<bool(long long size, std::string* text)>& compose, std::string* step,
             std::string* reason);

 private:
  NativeFile m_file = kNoFile;
  NativeFile m_reader = kNoFile;
  std::string m_path;
};

}  // namespace quorlex
