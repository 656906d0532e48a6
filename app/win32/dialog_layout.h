// The dialogs' controls fitted to their texts in the language in use. The
// templates are laid out for the English texts; a longer translation would
// be cut off at its control's edge. Each control that shows a caption grows
// to its text where the dialog has room, its neighbours moving or giving
// way: on the main dialog (whose size stays) the series box gives up the
// room its entries do not need; the update page's columns move apart; the
// About box grows. Nothing changes where the texts fit as they are.
#pragma once

#include <windows.h>

namespace quorlex {

// After the captions and fonts are set (dialog_texts.h).
void FitMainDialog(HWND dialog);
void FitUpdatePage(HWND page);
void FitAboutBox(HWND about);

}  // namespace quorlex
