// The terminal on POSIX systems: isatty, and SIGPIPE ignored.
#include <signal.h>
#include <unistd.h>

#include "quorlex/console.h"

namespace quorlex {

bool IsTerminal(std::FILE* stream) { return stream != nullptr && isatty(fileno(stream)) == 1; }

void IgnoreBrokenPipes() { signal(SIGPIPE, SIG_IGN); }

}  // namespace quorlex
