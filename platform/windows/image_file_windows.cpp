// The image store's file operations on Windows: the roaming application-data
// folder, a folder lock taken in short slices up to a limit, and whole-file
// writes and reads that refuse anything but the user's own regular file.
// Every path goes through the wide-character functions (a user name with
// letters outside the ANSI code page works) and may be longer than 260
// characters.
//
// The lock is a file, temp.bin.lock, opened with no sharing at all: a
// second opener, in this process or another, is refused until the first
// closes it, and the system closes it when its process ends. It is deleted
// when closed.
//
// Each refusal is said in the run's language and in English (for the
// records); the system's own words (FormatMessage) stay as they are.
#include <windows.h>
#include <aclapi.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "known_folder.h"
#include "quorlex/display_path.h"
#include "quorlex/image_file.h"
#include "quorlex/said_text.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

constexpr int kLockSliceMs = 10;

bool Fail(SaidText* error, SaidText reason) {
  if (error) *error = std::move(reason);
  return false;
}

// The path and the system's words for an error, as they are.
SaidText SystemSays(const std::string& path, const char* separator, DWORD code) {
  return SaidAsIs(DisplayPath(path) + separator + SystemMessage(code));
}

SaidText NotRegular(const std::string& path) {
  return Say(QLX_TEXT("ImageFile", "%1 is not a regular file"), {DisplayPath(path)});
}

SaidText ReadOnly(const std::string& path) {
  return Say(QLX_TEXT("ImageFile", "%1 is read-only"), {DisplayPath(path)});
}

class FileHandle {
 public:
  explicit FileHandle(HANDLE h) : m_h(h) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE Get() const { return m_h; }
  bool Valid() const { return m_h != INVALID_HANDLE_VALUE; }
  bool Close() {
    if (!Valid()) return true;
    const bool ok = CloseHandle(m_h) != 0;
    m_h = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE m_h;
};

// True when the file's owner is this user (the token's user, or the owner
// the token gives new files, which for an elevated administrator is the
// Administrators group). Where the system cannot tell, the file passes: the
// roaming folder is private to its user anyway.
bool OwnedByThisUser(HANDLE file) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                      &descriptor) != ERROR_SUCCESS) {
    return true;
  }
  bool owned = true;
  HANDLE token = nullptr;
  if (owner != nullptr && OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
    alignas(8) unsigned char user[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    alignas(8) unsigned char defaultOwner[sizeof(TOKEN_OWNER) + SECURITY_MAX_SID_SIZE];
    DWORD size = 0;
    const bool haveUser = GetTokenInformation(token, TokenUser, user, sizeof user, &size);
    const bool haveOwner = GetTokenInformation(token, TokenOwner, defaultOwner, sizeof defaultOwner, &size);
    if (haveUser || haveOwner) {
      owned = (haveUser && EqualSid(owner, reinterpret_cast<TOKEN_USER*>(user)->User.Sid)) ||
              (haveOwner && EqualSid(owner, reinterpret_cast<TOKEN_OWNER*>(defaultOwner)->Owner));
    }
    CloseHandle(token);
  }
  LocalFree(descriptor);
  return owned;
}

// Checks what an open handle refers to; empty when it may be used.
SaidText Refusal(HANDLE file, const std::string& path, FileTrust trust) {
  if (GetFileType(file) != FILE_TYPE_DISK) return NotRegular(path);
  FILE_ATTRIBUTE_TAG_INFO tag{};
  if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag)) {
    return SystemSays(path, " ", GetLastError());
  }
  if (tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) return NotRegular(path);
  if (trust != FileTrust::Any && (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return Say(QLX_TEXT("ImageFile", "%1 is a symbolic link"), {DisplayPath(path)});
  if (trust == FileTrust::OwnedNoLink && !OwnedByThisUser(file))
    return Say(QLX_TEXT("ImageFile", "%1 belongs to another user"), {DisplayPath(path)});
  return {};
}

SaidText OpenFailure(const std::string& path, DWORD code) {
  if (code == ERROR_ACCESS_DENIED) {
    const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return ReadOnly(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return NotRegular(path);
  }
  return SystemSays(path, ": ", code);
}

class FileFolderLock final : public FolderLock {
 public:
  explicit FileFolderLock(HANDLE h) : m_file(h) {}

 private:
  FileHandle m_file;  // closing it releases the lock and deletes the file
};

}  // namespace

std::string AppDataFolder() { return RoamingAppDataFolder(); }

std::unique_ptr<FolderLock> LockFolder(const std::string& folder, int timeoutMs, SaidText* error) {
  const std::wstring lockPath = WidePath(folder + "\\temp.bin.lock");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    HANDLE h = CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_FLAG_DELETE_ON_CLOSE,
                           nullptr);
    if (h != INVALID_HANDLE_VALUE) return std::make_unique<FileFolderLock>(h);
    const DWORD code = GetLastError();
    // Held by another opener, or its deletion still pending: try again.
    if (code != ERROR_SHARING_VIOLATION && code != ERROR_ACCESS_DENIED && code != ERROR_LOCK_VIOLATION) {
      Fail(error, SystemSays(folder, ": ", code));
      return nullptr;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(kLockSliceMs));
  }
  char waited[32];
  std::snprintf(waited, sizeof waited, "%.1f", timeoutMs / 1000.0);
  Fail(error, Say(QLX_TEXT("ImageFile", "another program has kept %1 locked for %2 s; close it or try again"),
                  {DisplayPath(folder), waited}));
  return nullptr;
}

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, SaidText* error) {
  // Opened without truncating, and a link itself rather than what it leads
  // to: nothing is changed before the file is known to be the user's own
  // regular, writable file. A read-only file cannot be opened for writing.
  FileHandle file(CreateFileW(WidePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file.Valid()) return Fail(error, OpenFailure(path, GetLastError()));
  SaidText refusal = Refusal(file.Get(), path, FileTrust::OwnedNoLink);
  // A read-only temp.bin stays as it is, whoever runs the program (an
  // administrator's or root's open for writing may succeed regardless).
  BY_HANDLE_FILE_INFORMATION info{};
  if (refusal.empty() && GetFileInformationByHandle(file.Get(), &info) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) {
    refusal = ReadOnly(path);
  }
  if (!refusal.empty()) return Fail(error, std::move(refusal));

  DWORD code = 0;
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(file.Get(), start, nullptr, FILE_BEGIN) || !SetEndOfFile(file.Get())) code = GetLastError();
  const uint8_t* data = bytes.data();
  size_t left = bytes.size();
  while (code == 0 && left > 0) {
    const DWORD chunk = left > (1u << 20) ? (1u << 20) : DWORD(left);
    DWORD written = 0;
    if (!WriteFile(file.Get(), data, chunk, &written, nullptr)) {
      code = GetLastError();
      break;
    }
    if (written == 0) {
      code = ERROR_WRITE_FAULT;
      break;
    }
    data += written;
    left -= written;
  }
  if (!FlushFileBuffers(file.Get()) && code == 0) code = GetLastError();
  if (!file.Close() && code == 0) code = GetLastError();
  if (code != 0) return Fail(error, SystemSays(path, ": ", code));
  return true;
}

bool ReadWholeFile(const std::string& path, size_t limit, FileTrust trust, std::vector<uint8_t>* bytes,
                   SaidText* error) {
  const DWORD flags = FILE_ATTRIBUTE_NORMAL | (trust != FileTrust::Any ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  FileHandle file(CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, flags, nullptr));
  if (!file.Valid()) return Fail(error, OpenFailure(path, GetLastError()));
  SaidText refusal = Refusal(file.Get(), path, trust);
  if (!refusal.empty()) return Fail(error, std::move(refusal));
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.Get(), &size)) {
    return Fail(error, SystemSays(path, ": ", GetLastError()));
  }
  if (size.QuadPart < 0 || uint64_t(size.QuadPart) > limit) {
    return Fail(error, Say(QLX_TEXT("ImageFile", "%1 holds %2 bytes, more than the %3 an image may have"),
                           {DisplayPath(path), std::to_string(size.QuadPart), std::to_string(limit)}));
  }
  // Read until the end, whatever the size said, and check the size again: a
  // file that grows or shrinks meanwhile is refused, not cut.
  std::vector<uint8_t> content(size_t(size.QuadPart) + 1);
  size_t done = 0;
  while (done < content.size()) {
    const size_t want = content.size() - done;
    const DWORD chunk = want > (1u << 20) ? (1u << 20) : DWORD(want);
    DWORD got = 0;
    if (!ReadFile(file.Get(), content.data() + done, chunk, &got, nullptr)) {
      return Fail(error, SystemSays(path, ": ", GetLastError()));
    }
    if (got == 0) break;
    done += got;
  }
  if (done != size_t(size.QuadPart))
    return Fail(error, Say(QLX_TEXT("ImageFile", "%1 changed while it was read"), {DisplayPath(path)}));
  content.resize(done);
  *bytes = std::move(content);
  return true;
}

}  // namespace quorlex
