// UTF-8 inside the program, UTF-16 at every Windows call: the two
// conversions, a path made fit for the wide file functions, and the
// system's text for an error code. Windows only (platform/windows/
// wide_text.cpp); the rest of the program holds no conversion of its own.
#pragma once

#include <string>
#include <string_view>

namespace quorlex {

// UTF-8 to UTF-16; text that is not valid UTF-8 gives an empty result.
std::wstring WideText(std::string_view text);
// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string NarrowText(std::wstring_view text);
// A UTF-8 path for CreateFileW and its kin, as PathFromUtf8 makes it for
// the standard file streams (quorlex/utf8_path.h): forward slashes become
// backslashes, and an absolute path longer than MAX_PATH - 12 characters
// gets the "\\?\" prefix, which lifts the 260-character limit.
std::wstring WidePath(std::string_view path);
// The system's text for an error code (GetLastError), without its closing
// full stop and line end; "error N" when the system has none.
std::string SystemMessage(unsigned long code);

}  // namespace quorlex
