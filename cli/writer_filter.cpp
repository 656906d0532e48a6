#include "writer_filter.h"

#include <cerrno>
#include <cstring>

#include "exit_codes.h"
#include "quorlex/isp.h"
#include "quorlex/terminal_text.h"
#include "session.h"

namespace quorlex {

bool IsWriter(const HidDeviceInfo& info) { return info.vendorId == WRITER_VID && info.productId == WRITER_PID; }

std::vector<HidDeviceInfo> FindWriters(IHidBackend& backend) {
  std::vector<HidDeviceInfo> writers;
  for (HidDeviceInfo& info : backend.Enumerate())
    if (IsWriter(info)) writers.push_back(std::move(info));
  return writers;
}

int ListWriters(IHidBackend& backend, std::FILE* out) {
  int writers = 0;
  for (const HidDeviceInfo& info : FindWriters(backend)) {
    ++writers;
    int error = 0;
    std::unique_ptr<IHidDevice> device = backend.Open(info.path, &error);
    std::fprintf(out, "%s  %04x:%04x", EscapeForTerminal(info.path).c_str(), info.vendorId, info.productId);
    if (!device && error == EACCES)
      std::fprintf(out, "  (found but cannot open: permission denied; %s)", kRulesHint);
    else if (!device)
      std::fprintf(out, "  (found but cannot open: %s)", std::strerror(error));
    std::fprintf(out, "\n");
  }
  if (writers == 0) {
    std::fprintf(out, "No writer found.\n");
    return kExitNoWriter;
  }
  return kExitOk;
}

OnePathBackend::OnePathBackend(std::shared_ptr<IHidBackend> inner, std::string path)
    : m_inner(std::move(inner)), m_path(std::move(path)) {}

std::vector<HidDeviceInfo> OnePathBackend::Enumerate() {
  std::vector<HidDeviceInfo> out;
  for (HidDeviceInfo& info : m_inner->Enumerate())
    if (info.path == m_path) out.push_back(info);
  return out;
}

std::unique_ptr<IHidDevice> OnePathBackend::Open(const std::string& path, int* errorCode) {
  return m_inner->Open(path, errorCode);
}

}  // namespace quorlex
