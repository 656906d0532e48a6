// CTextProgressCtrl for the Win32 window: takes over a standard
// "msctls_progress32" control of the dialog template and draws the bar
// itself, double-buffered, with the percentage (or a text given to it)
// centred across the bar in two colours: the window colour over the filled
// part, the highlight colour over the empty part. It keeps its own
// position, range, step and colours and answers the progress messages from
// them; the standard control underneath is never updated nor drawn.
#pragma once

#include <windows.h>

namespace quorlex {

// Messages of its own, beside the standard progress messages.
constexpr UINT WM_TPC_SETTEXTCOLOR = WM_USER + 100;
constexpr UINT WM_TPC_SHOWTEXT = WM_USER + 101;

// Subclasses `control`; the control is released when it is destroyed.
// Returns false when the control could not be taken over.
bool AttachTextProgress(HWND control);

}  // namespace quorlex
