// Why a writer that is present may not be opened, on Windows: each writer's
// interface is opened for reading and writing as the HID backend opens it,
// and a failure is named (another program holding it, access denied).
// Windows needs no rule or group for HID access, so nothing else is
// checked.
#include <windows.h>

#include "quorlex/access_checks.h"
#include "quorlex/tr.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

// doctor's lines for people, in the run's language.
using i18n::Fill;
using i18n::Tr;

AccessFinding CheckInterface(const std::string& device, const OutsideText& outside) {
  const std::string path = outside(device);
  HANDLE h = CreateFileW(WideText(device).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    CloseHandle(h);
    return {AccessFinding::Kind::kOk, Fill(Tr("CliDoctor", "interface %1: may be read and written"), {path})};
  }
  const DWORD error = GetLastError();
  switch (error) {
    case ERROR_SHARING_VIOLATION:
      return {AccessFinding::Kind::kFix,
              Fill(Tr("CliDoctor", "interface %1: another program holds the writer; close it (another Quorlex, say)"),
                   {path})};
    case ERROR_ACCESS_DENIED:
      return {AccessFinding::Kind::kFix,
              Fill(Tr("CliDoctor", "interface %1: access denied; another program may hold the writer exclusively, "
                                   "or a security product blocks HID access: close it and plug the writer in again"),
                   {path})};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_DEVICE_NOT_CONNECTED:
      return {AccessFinding::Kind::kFix, Fill(Tr("CliDoctor", "interface %1: gone; plug the writer in again"), {path})};
    default:
      return {AccessFinding::Kind::kFix,
              Fill(Tr("CliDoctor", "interface %1: cannot be opened: %2"), {path, outside(SystemMessage(error))})};
  }
}

}  // namespace

std::vector<AccessFinding> CheckWriterAccess(const std::vector<std::string>& writerPaths, bool simulated,
                                             const OutsideText& outside) {
  std::vector<AccessFinding> findings;
  for (const std::string& path : writerPaths) {
    if (simulated) {
      findings.push_back(
          {AccessFinding::Kind::kSkip, Fill(Tr("CliDoctor", "interface %1: a simulated writer has no device"), {outside(path)})});
    } else {
      findings.push_back(CheckInterface(path, outside));
    }
  }
  findings.push_back({AccessFinding::Kind::kInfo, Tr("CliDoctor", "Windows gives HID access to every user: no driver, "
                                                                  "rule or administrator right is needed")});
  return findings;
}

}  // namespace quorlex
