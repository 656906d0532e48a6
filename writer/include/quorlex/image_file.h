// The file operations of the firmware image store, one implementation per
// system (platform/posix/image_file_posix.cpp on POSIX systems). The store writes
// the chosen series' image to temp.bin in the user's application-data
// folder and reads it back, with the folder locked against the user's
// other processes for the whole round; firmware folders are read through
// the same careful read.
//
// Every open is made so that nothing can hold the caller: a FIFO or a
// device node named like an image is opened without waiting and refused
// once its kind is known, before anything is read or written.
//
// Every failure is said both in the run's language and in English (the
// records keep the English); the forms with a plain string give the first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "quorlex/said_text.h"

namespace quorlex {

// The per-user application-data folder ($XDG_DATA_HOME, else
// ~/.local/share on Linux), created with mode 0700 when missing; empty when
// it cannot be determined or created.
std::string AppDataFolder();

// A lock on a folder, held until the object is destroyed. It excludes the
// same lock taken by any other process (and by another lock object of this
// one).
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

// Takes the lock on `folder`, waiting at most `timeoutMs`. On failure
// returns null and says why in *error (a lock still held by another
// process when the time ran out, or a folder that cannot be opened).
std::unique_ptr<FolderLock> LockFolder(const std::string& folder, int timeoutMs, SaidText* error);

// How far a file may be trusted.
enum class FileTrust {
  Any,          // any regular file the path leads to (links followed)
  NoLink,       // a regular file of any owner, the path itself no link
  OwnedNoLink   // a regular file owned by this user, the path itself no link
};

// Makes `bytes` the whole content of the file at `path` (created when
// missing, mode 0600). Refuses a symbolic link, a file that is not a
// regular file or not owned by this user, and a file without write
// permission (whoever runs the program). A short write counts as failure.
bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, SaidText* error);

// Reads the whole regular file at `path` when it holds at most `limit`
// bytes. Refuses what is not a regular file, what `trust` excludes, a file
// over the limit and one whose size changes while it is read.
bool ReadWholeFile(const std::string& path, size_t limit, FileTrust trust, std::vector<uint8_t>* bytes,
                   SaidText* error);

// The same, with the reason as a person reads it.
inline std::unique_ptr<FolderLock> LockFolder(const std::string& folder, int timeoutMs, std::string* error) {
  SaidText said;
  std::unique_ptr<FolderLock> lock = LockFolder(folder, timeoutMs, &said);
  if (!lock && error) *error = std::move(said.shown);
  return lock;
}
inline bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  SaidText said;
  if (WriteWholeFile(path, bytes, &said)) return true;
  if (error) *error = std::move(said.shown);
  return false;
}
inline bool ReadWholeFile(const std::string& path, size_t limit, FileTrust trust, std::vector<uint8_t>* bytes,
                          std::string* error) {
  SaidText said;
  if (ReadWholeFile(path, limit, trust, bytes, &said)) return true;
  if (error) *error = std::move(said.shown);
  return false;
}

}  // namespace quorlex
