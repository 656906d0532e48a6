// A text for people that the program also keeps for machines: said in the
// current language where a person reads it (a box, the About box, the
// command line's messages), and in English where a record keeps it (the
// command line's --json documents, watch's record and events, traces), so
// those read the same in every language. Both are made from the same
// pattern and pieces at once; a piece that is itself such a text goes into
// each form in that form's language, a piece of data (a path, a hash, a
// number) into both as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "quorlex/tr.h"

namespace quorlex {

struct SaidText {
  std::string shown;    // in the current language
  std::string english;  // the source, in English
  bool empty() const { return english.empty() && shown.empty(); }
};

// One piece of a SaidText's pattern: data, the same in both forms, or
// another SaidText.
struct SaidPiece {
  SaidPiece(const SaidText& text) : shown(text.shown), english(text.english) {}
  SaidPiece(const std::string& data) : shown(data), english(data) {}
  SaidPiece(std::string_view data) : shown(data), english(data) {}
  SaidPiece(const char* data) : shown(data), english(data) {}
  std::string_view shown;
  std::string_view english;
};

// The pattern's text in both forms, its %1..%9 filled with `pieces`.
inline SaidText Say(const i18n::Text& pattern, std::initializer_list<SaidPiece> pieces = {}) {
  // Fill takes its arguments as one list: the pieces are laid out twice.
  std::string_view shown[9];
  std::string_view english[9];
  size_t n = 0;
  for (const SaidPiece& piece : pieces) {
    if (n == 9) break;
    shown[n] = piece.shown;
    english[n] = piece.english;
    ++n;
  }
  auto fill = [n](std::string_view text, const std::string_view* args) {
    return i18n::Fill(text, {n > 0 ? args[0] : std::string_view("%1"), n > 1 ? args[1] : std::string_view("%2"),
                             n > 2 ? args[2] : std::string_view("%3"), n > 3 ? args[3] : std::string_view("%4"),
                             n > 4 ? args[4] : std::string_view("%5"), n > 5 ? args[5] : std::string_view("%6"),
                             n > 6 ? args[6] : std::string_view("%7"), n > 7 ? args[7] : std::string_view("%8"),
                             n > 8 ? args[8] : std::string_view("%9")});
  };
  SaidText said;
  said.shown = fill(i18n::Tr(pattern), shown);
  said.english = fill(pattern.source, english);
  return said;
}

// Data the same in both forms (a text from the system, say).
inline SaidText SaidAsIs(std::string text) {
  SaidText said;
  said.shown = text;
  said.english = std::move(text);
  return said;
}

}  // namespace quorlex
