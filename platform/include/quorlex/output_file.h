// The files the command line writes as it goes: watch's record, which must
// be a regular file (it is locked, appended to, flushed and checked to be
// the same file before each row), and a trace, which may also be a pipe or
// a device (`--trace >(gzip >t.gz)`). Both are opened without blocking, so
// a pipe that no program reads is an error at once instead of a wait for
// ever; a regular file that is read-only is refused by its mode bits (its
// attribute on Windows), whoever runs the program, since the system lets
// an administrator write it anyway. Every reason is one line in the
// system's words or ours, without the path: the caller names the file.
#pragma once

#include <cstddef>
#include <string>

namespace quorlex {

#ifdef _WIN32
using NativeFile = void*;  // a HANDLE
inline constexpr NativeFile kNoFile = nullptr;
#else
using NativeFile = int;  // a descriptor
inline constexpr NativeFile kNoFile = -1;
#endif

enum class OutputKind {
  kRecord,  // a regular file, created when missing and appended to
  kStream,  // a regular file (emptied first), a pipe with a reader, or a device
};

// Opens `path` (UTF-8) for writing; kNoFile with the reason in *reason.
NativeFile OpenOutputFile(const std::string& path, OutputKind kind, std::string* reason);
void CloseOutputFile(NativeFile file);

// Writes all of `data`, however many calls it takes; false with the reason
// (a full disk, a reader that went away).
bool WriteWhole(NativeFile file, const void* data, size_t size, std::string* reason);

// Whether `path` still names the open `file`; false with the reason when it
// was deleted, moved away or replaced by another file.
bool StillAtPath(NativeFile file, const std::string& path, std::string* reason);

// A trace: opened once, written line by line as it goes; the first failure
// stops it and stays in Error(), with the file's name, for the command to
// fail with.
class OutputStream {
 public:
  OutputStream() = default;
  ~OutputStream();
  OutputStream(const OutputStream&) = delete;
  OutputStream& operator=(const OutputStream&) = delete;

  // An empty path opens nothing and writes nothing. False with Error().
  bool Open(const std::string& path);
  bool IsOpen() const { return m_file != kNoFile; }
  void Write(const std::string& text);
  const std::string& Error() const { return m_error; }

 private:
  NativeFile m_file = kNoFile;
  std::string m_path;
  std::string m_error;
};

}  // namespace quorlex
