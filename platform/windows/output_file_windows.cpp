// The record and the traces on Windows. CreateFileW does not wait for a
// named pipe: one that no program serves fails at once. The record is
// opened for appending only, shared for reading and writing (other
// sessions) but not for deleting: while watch runs, Windows refuses to
// delete or move it, so no row can go into a file that is gone. (Shared
// for deleting, a deleted record would keep its name under Wine until the
// last handle closed, with no sign of it, and take every later row with
// it.) What goes round the system's sharing (the file's folder on another
// machine, or under Wine a program of the host) is still found before the
// next row: the file's identity is the volume's serial number and its
// index. A read-only attribute is refused whoever runs the program (under
// Wine as root the system would let the write through). The reasons are
// ours in the run's language, or the system's own words (FormatMessage),
// which stay.
#include <windows.h>

#include "quorlex/output_file.h"
#include "quorlex/tr.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

using i18n::Tr;

bool IsPipeName(const std::wstring& path) {
  return path.rfind(L"\\\\.\\pipe\\", 0) == 0 || path.rfind(L"\\\\?\\pipe\\", 0) == 0;
}

std::string OpenFailure(const std::wstring& path, DWORD error) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return Tr("OutputFile", "it is a folder");
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
    return Tr("OutputFile", "it is read-only");
  if (IsPipeName(path) && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PIPE_BUSY))
    return Tr("OutputFile", "it is a pipe that no program reads");
  return SystemMessage(error);
}

struct Identity {
  DWORD volume = 0, high = 0, low = 0;
  bool operator==(const Identity&) const = default;
};

bool IdentityOf(HANDLE h, Identity* identity) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(h, &info)) return false;
  *identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
  return true;
}

}  // namespace

NativeFile OpenOutputFile(const std::string& path, OutputKind kind, std::string* reason) {
  const std::wstring wide = WidePath(path);
  const bool record = kind == OutputKind::kRecord;
  if (record && IsPipeName(wide)) {
    *reason = Tr("OutputFile", "it is a pipe, not a regular file");
    return kNoFile;
  }
  // Appending only for the record (no FILE_WRITE_DATA): every write goes to
  // the end, as O_APPEND does; reading because LockFileEx wants it.
  const DWORD access = record ? FILE_APPEND_DATA | GENERIC_READ : GENERIC_WRITE;
  const DWORD share = record ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
  // A trace is emptied only once it is known to be a file that may be.
  const DWORD disposition = IsPipeName(wide) ? OPEN_EXISTING : OPEN_ALWAYS;
  HANDLE h = CreateFileW(wide.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    *reason = OpenFailure(wide, GetLastError());
    return kNoFile;
  }
  auto refuse = [&](const std::string& why) {
    CloseHandle(h);
    *reason = why;
    return kNoFile;
  };
  const DWORD type = GetFileType(h);
  if (record && type != FILE_TYPE_DISK)
    return refuse(type == FILE_TYPE_PIPE ? Tr("OutputFile", "it is a pipe, not a regular file")
                                         : Tr("OutputFile", "it is a device, not a regular file"));
  if (type == FILE_TYPE_DISK) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) return refuse(SystemMessage(GetLastError()));
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return refuse(Tr("OutputFile", "it is a folder"));
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return refuse(Tr("OutputFile", "it is read-only"));
    if (!record && !SetEndOfFile(h)) return refuse(SystemMessage(GetLastError()));
  }
  return h;
}

void CloseOutputFile(NativeFile file) {
  if (file != kNoFile) CloseHandle(static_cast<HANDLE>(file));
}

bool WriteWhole(NativeFile file, const void* data, size_t size, std::string* reason) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const DWORD slice = size > 0x10000000 ? 0x10000000 : DWORD(size);
    DWORD written = 0;
    if (!WriteFile(static_cast<HANDLE>(file), at, slice, &written, nullptr)) {
      *reason = SystemMessage(GetLastError());
      return false;
    }
    if (written == 0) {
      *reason = SystemMessage(ERROR_DISK_FULL);
      return false;
    }
    at += written;
    size -= written;
  }
  return true;
}

bool StillAtPath(NativeFile file, const std::string& path, std::string* reason) {
  HANDLE h = static_cast<HANDLE>(file);
  FILE_STANDARD_INFO standard{};
  if (GetFileInformationByHandleEx(h, FileStandardInfo, &standard, sizeof standard) && standard.DeletePending) {
    *reason = Tr("OutputFile", "it was deleted while watch ran");
    return false;
  }
  Identity open, named;
  if (!IdentityOf(h, &open)) {
    *reason = SystemMessage(GetLastError());
    return false;
  }
  // Asks for no access at all, so that no sharing stands in the way.
  HANDLE other = CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (other == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    *reason = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_ACCESS_DENIED
                  ? Tr("OutputFile", "it was deleted or moved away while watch ran")
                  : i18n::Fill(Tr("OutputFile", "it cannot be found again: %1"), {SystemMessage(error)});
    return false;
  }
  const bool same = IdentityOf(other, &named) && named == open;
  CloseHandle(other);
  if (!same) {
    *reason = Tr("OutputFile", "it was moved away or replaced by another file while watch ran");
    return false;
  }
  return true;
}

}  // namespace quorlex
