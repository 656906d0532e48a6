// The Win32 window's texts in the current language. The dialog templates
// keep their English captions (the resource compiler needs some), but every
// caption a person reads is set from the shared window texts when a dialog
// is made, and again when the language changes; texts only this window has
// are in context "Win32Window". The fonts follow (language_font.h).
#pragma once

#include <windows.h>

#include <string>

#include "quorlex/window_texts.h"

namespace quorlex {

// Sets the captions of `dialog`'s controls (and the About box's title and
// its two lines) from the shared table, in the current language, and gives
// the controls the language's font.
void SetDialogTexts(HWND dialog, WindowDialog which);

// A text of the shared table or of this window, as the window's calls take
// it.
std::wstring ShownText(const i18n::Text& text);

}  // namespace quorlex
