// `list`: one line per writer, its path (escaped for the terminal: a path
// is outside text) and vendor:product, with why it cannot be opened where
// it cannot. Returns the exit status: kExitOk, or kExitNoWriter.
// In a header, as it stands beside the terminal-text escaping, which the
// program links and the session library does not.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "exit_codes.h"
#include "quorlex/hid_backend.h"
#include "quorlex/open_failure_text.h"
#include "quorlex/terminal_text.h"
#include "quorlex/tr.h"
#include "session.h"
#include "writer_filter.h"

namespace quorlex {

// The words in brackets after a writer that was found but cannot be
// opened. On Linux a refused access points to the rules file; on Windows
// the writer is held by another program or access was denied.
inline std::string CannotOpenText(int error) {
#ifdef _WIN32
  if (error == EACCES || error == EPERM || error == EBUSY) return OpenErrorReason(error);
#else
  if (error == EACCES) return i18n::Fill(i18n::Tr("Cli", "permission denied; %1"), {RulesHint()});
#endif
  return std::strerror(error);
}

inline int ListWriters(IHidBackend& backend, std::FILE* out) {
  int writers = 0;
  for (const HidDeviceInfo& info : FindWriters(backend)) {
    ++writers;
    int error = 0;
    std::unique_ptr<IHidDevice> device = backend.Open(info.path, &error);
    std::fprintf(out, "%s  %04x:%04x", EscapePathForTerminal(info.path).c_str(), info.vendorId, info.productId);
    if (!device)
      std::fprintf(out, "  %s", i18n::Fill(i18n::Tr("Cli", "(found but cannot open: %1)"), {CannotOpenText(error)}).c_str());
    std::fprintf(out, "\n");
  }
  if (writers == 0) {
    std::fprintf(out, "%s\n", i18n::Tr("Cli", "No writer found.").c_str());
    return kExitNoWriter;
  }
  return kExitOk;
}

}  // namespace quorlex
