// Why a writer's interface cannot be opened for reading and writing, asked
// of the system before the HID library opens it. On Windows the library
// cannot tell this itself: it falls back to a handle without read and
// write access, with which nothing can be sent, and its last error is gone
// by the time it returns. Elsewhere the library's own open tells, and this
// says nothing.
#pragma once

#include <string>

namespace quorlex {

// An errno value: EBUSY when another program holds the interface at `path`
// (UTF-8), EACCES when access is denied; 0 when it can be opened or the
// cause is another (the library's own open then tells).
int HidOpenBlocker(const std::string& path);

}  // namespace quorlex
