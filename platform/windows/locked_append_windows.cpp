// The locked, flushed append on Windows: LockFileEx on one byte far past
// any real end, so that it orders the processes sharing the file without
// keeping readers out of it; one WriteFile, FlushFileBuffers; a short
// write is cut back through a second handle (the appending one cannot set
// the end). The file's start is read through the appending handle itself.
// The step that failed is named for people, in the run's language; the
// reason is the system's (FormatMessage).
#include "quorlex/locked_append.h"

#include <windows.h>

#include "quorlex/tr.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;

void CutBack(const std::string& path, long long size) {
  HANDLE w = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (w == INVALID_HANDLE_VALUE) return;
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = size;
  SetFileInformationByHandle(w, FileEndOfFileInfo, &end, sizeof end);
  CloseHandle(w);
}

}  // namespace

LockedAppendFile::~LockedAppendFile() {
  if (m_file != kNoFile) CloseHandle(static_cast<HANDLE>(m_file));
}

bool LockedAppendFile::BeginReading() {
  m_reader = m_file;
  return m_file != kNoFile;
}

void LockedAppendFile::EndReading() { m_reader = kNoFile; }

std::string LockedAppendFile::ReadStart(size_t size) {
  std::string start(size, '\0');
  OVERLAPPED at{};
  DWORD n = 0;
  if (m_reader == kNoFile || !ReadFile(static_cast<HANDLE>(m_reader), start.data(), DWORD(start.size()), &n, &at))
    n = 0;
  start.resize(n);
  return start;
}

LockedAppendFile::End LockedAppendFile::Append(const std::function<bool(long long, std::string*)>& compose,
                                               std::string* step, std::string* reason) {
  HANDLE h = static_cast<HANDLE>(m_file);
  auto fail = [&](const i18n::Text& what, DWORD code) {
    *step = i18n::Tr(what);
    *reason = SystemMessage(code);
    return End::kFailed;
  };
  if (h == nullptr) return fail(QLX_TEXT("OutputFile", "not open"), ERROR_INVALID_HANDLE);
  OVERLAPPED at{};
  at.OffsetHigh = kLockOffsetHigh;
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at)) return fail(QLX_TEXT("OutputFile", "lock"), GetLastError());
  auto unlock = [&] {
    OVERLAPPED same{};
    same.OffsetHigh = kLockOffsetHigh;
    UnlockFileEx(h, 0, 1, 0, &same);
  };
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(h, &size)) {
    const DWORD code = GetLastError();
    unlock();
    return fail(QLX_TEXT("OutputFile", "size"), code);
  }
  std::string text;
  if (!compose(size.QuadPart, &text)) {
    unlock();
    return End::kRefused;
  }
  End end = End::kDone;
  if (!text.empty()) {
    // One write, so that rows of processes sharing the file never mix.
    DWORD written = 0;
    const BOOL wrote = WriteFile(h, text.data(), DWORD(text.size()), &written, nullptr);
    if (!wrote || written != text.size()) {
      const DWORD code = wrote ? ERROR_DISK_FULL : GetLastError();
      if (written > 0) CutBack(m_path, size.QuadPart);
      end = fail(QLX_TEXT("OutputFile", "write"), code);
    } else if (!FlushFileBuffers(h)) {
      end = fail(QLX_TEXT("OutputFile", "flush to disk"), GetLastError());
    }
  }
  unlock();
  return end;
}

}  // namespace quorlex
