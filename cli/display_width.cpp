// How wide a text stands on a terminal, by the East Asian width of its
// characters: wide and full-width forms take two cells, combining marks and
// zero-width characters none, the rest one.
#include "display_width.h"

#include <cstdint>

namespace quorlex {
namespace {

struct Range {
  char32_t first, last;
};

// Wide and full-width characters (Unicode's East Asian Width W and F).
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x2E80, 0x303E},   {0x3041, 0x33FF},
    {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// Combining marks and zero-width characters: no cell of their own.
constexpr Range kZero[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x200B, 0x200F}, {0x2028, 0x202E},
    {0x2060, 0x2064}, {0x20D0, 0x20FF}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
    {0xFEFF, 0xFEFF},
};

bool In(char32_t c, const auto& ranges) {
  for (const Range& r : ranges)
    if (c >= r.first && c <= r.last) return true;
  return false;
}

// Decodes the character at text[i]; sets `length` to its bytes (1 for a
// byte that starts no valid sequence, returned as U+FFFD).
char32_t Decode(std::string_view text, size_t i, size_t* length) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  const uint8_t lead = byte(i);
  *length = 1;
  if (lead < 0x80) return lead;
  size_t count;
  char32_t c;
  if ((lead & 0xE0) == 0xC0) { count = 2; c = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { count = 3; c = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { count = 4; c = lead & 0x07; }
  else return 0xFFFD;
  if (i + count > text.size()) return 0xFFFD;
  for (size_t k = 1; k < count; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  *length = count;
  return c;
}

}  // namespace

size_t DisplayWidth(std::string_view text) {
  size_t cells = 0;
  for (size_t i = 0; i < text.size();) {
    size_t length;
    const char32_t c = Decode(text, i, &length);
    i += length;
    if (In(c, kZero)) continue;
    cells += In(c, kWide) ? 2 : 1;
  }
  return cells;
}

std::string PadRight(std::string_view text, size_t width) {
  const size_t cells = DisplayWidth(text);
  std::string out(text);
  if (cells < width) out.append(width - cells, ' ');
  return out;
}

std::string PadLeft(std::string_view text, size_t width) {
  const size_t cells = DisplayWidth(text);
  std::string out;
  if (cells < width) out.assign(width - cells, ' ');
  out += text;
  return out;
}

}  // namespace quorlex
