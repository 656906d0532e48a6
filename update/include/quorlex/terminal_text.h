// Text from outside (web pages, settings, other programs' answers) made safe
// to show: on a terminal no byte of it can move the cursor, change colours,
// set the window title or rewrite a line, and nowhere can it turn the
// direction of the text around it.
#pragma once

#include <string>
#include <string_view>

namespace quorlex {

// How the reader decodes the bytes.
enum class TextCharset {
  kUtf8,   // UTF-8: valid sequences reach it as characters
  kOther,  // anything else: a byte from 0x80 up may be a control (0x9B is CSI)
};

// Returns `text` with every control written as an escape: \t, \n, \r for
// those three, \xNN for the other bytes 0x00 to 0x1F and 0x7F, and \\ for a
// backslash (so an escape in the output is always one made here).
// With kUtf8, the C1 controls in UTF-8 become \u0080 to \u009F, the
// bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066
// to U+2069) \uNNNN as well, bytes that are not part of valid UTF-8 \xNN,
// and every other character is kept. With kOther, every byte from 0x80 up
// becomes \xNN (the bidirectional controls with them).
// With `keepBackslash` a backslash stays as it is (see EscapePathForTerminal).
std::string EscapeText(std::string_view text, TextCharset charset, bool keepBackslash = false);

// EscapeText for this terminal: kUtf8 when the environment's locale is
// UTF-8, else kOther.
std::string EscapeForTerminal(std::string_view text);

// EscapeForTerminal for a device path, with its backslashes kept: a Windows
// device path is made of them, and the user hands the path shown back to
// --device. Controls are still escaped, so the line stays unambiguous where
// it matters.
std::string EscapePathForTerminal(std::string_view path);

// For text from outside shown in a tooltip or label of the window (UTF-8
// everywhere): EscapeText with kUtf8.
std::string EscapeForDisplay(std::string_view text);

}  // namespace quorlex
