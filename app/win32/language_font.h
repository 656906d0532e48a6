// The fonts the window shows its texts in, for the language in use. The
// dialog templates name Latin faces (Microsoft Sans Serif, MS Shell Dlg)
// and the window adds Arial ones; none of them has the glyphs of Chinese or
// Japanese. For those languages a face that has them takes their place, at
// the same size and weight, on every control: a known face of the
// language first, else any face the system lists for the language's
// character set. The banner and the pictures are not texts and stay.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace quorlex {

// The face shown for the current language's texts, and its character set.
struct LanguageFace {
  std::wstring face;
  BYTE charset = DEFAULT_CHARSET;
};

// For a language whose glyphs the Latin faces lack (zh_CN, zh_TW, ja): the
// first of its known faces the system has, else the first face the system
// lists for its character set that has the glyphs; nullopt for every other
// language, or when the system has no such face. Found once per language.
std::optional<LanguageFace> FaceForLanguage(std::string_view language);

// Whether `font` has a glyph for every character of `text` (the font's own
// glyphs; what the system might borrow from another face is not counted).
bool FontHasGlyphs(HFONT font, std::wstring_view text);

// `font` as it is when it has the current language's glyphs, else the same
// font in the language's face. The fonts made are kept for the program's
// life, one for each font they stand in for.
HFONT FontForLanguage(HFONT font);

// Gives every child of `window` the font for the current language in place
// of its own (a child with none takes the window's). Nothing changes for a
// language the template's fonts can show.
void ApplyLanguageFonts(HWND window);

}  // namespace quorlex
