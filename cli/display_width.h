// Columns of the command line's tables in any language: a terminal shows a
// Chinese or Japanese character (and a full-width form) two cells wide and
// a combining mark on the cell before it, so a column is padded by the
// cells its text takes, never by its bytes.
#pragma once

#include <string>
#include <string_view>

namespace quorlex {

// The cells `text` (UTF-8) takes on a terminal; a byte that is no valid
// UTF-8 counts as one cell, as a terminal shows it as one replacement.
size_t DisplayWidth(std::string_view text);

// `text` followed (PadRight) or preceded (PadLeft) by spaces up to `width`
// cells; a text as wide or wider is returned as it is.
std::string PadRight(std::string_view text, size_t width);
std::string PadLeft(std::string_view text, size_t width);

}  // namespace quorlex
