// EscapeText: a walk over the bytes, by UTF-8 sequences when the reader
// decodes UTF-8, that writes control characters as escapes.
#include "quorlex/terminal_text.h"

#include <cstdio>

#include "quorlex/locale_charset.h"

namespace quorlex {
namespace {

void AppendHexByte(std::string& out, unsigned char byte) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
  out += buffer;
}

// Length of the valid UTF-8 sequence at text[at], or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view text, size_t at, unsigned* codePoint) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t length = 0;
  unsigned value = 0;
  unsigned minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *codePoint = value;
  return length;
}

// Characters that change the direction of the text around them: an
// address could be shown reversed, or a line's end made to look like
// another's.
bool IsBidiControl(unsigned codePoint) {
  return codePoint == 0x061C || codePoint == 0x200E || codePoint == 0x200F ||
         (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

}  // namespace

std::string EscapeText(std::string_view text, TextCharset charset, bool keepBackslash) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      switch (byte) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += keepBackslash ? "\\" : "\\\\"; break;
        default:
          if (byte < 0x20 || byte == 0x7F) {
            AppendHexByte(out, byte);
          } else {
            out += static_cast<char>(byte);
          }
      }
      ++i;
      continue;
    }
    unsigned codePoint = 0;
    const size_t length = charset == TextCharset::kUtf8 ? Utf8SequenceLength(text, i, &codePoint) : 0;
    if (length == 0) {
      AppendHexByte(out, byte);
      ++i;
    } else if (codePoint <= 0x9F || IsBidiControl(codePoint)) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", codePoint);
      out += buffer;
      i += length;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

namespace {
TextCharset TerminalCharset() {
  // The environment does not change while the program runs.
  static const TextCharset charset = LocaleCharsetIsUtf8() ? TextCharset::kUtf8 : TextCharset::kOther;
  return charset;
}
}  // namespace

std::string EscapeForTerminal(std::string_view text) { return EscapeText(text, TerminalCharset()); }

std::string EscapePathForTerminal(std::string_view path) { return EscapeText(path, TerminalCharset(), true); }

std::string EscapeForDisplay(std::string_view text) { return EscapeText(text, TextCharset::kUtf8); }

}  // namespace quorlex
