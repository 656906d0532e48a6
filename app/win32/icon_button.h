// The three small icon buttons of the banner: owner-drawn push buttons
// that are flat (a border only while the pointer is over them or while
// pressed), draw the dialog's own background under them, show their 16 x 16
// icon centred (one pixel right and down while pressed, greyed while
// disabled) and report a click as an ordinary BN_CLICKED. Their window text
// is their accessible name.
#pragma once

#include <windows.h>

#include <functional>

namespace quorlex {

// Paints the dialog's background for the rectangle `area` (dialog client
// coordinates) into `dc`, whose origin is the top-left corner of `area`.
using BackgroundPainter = std::function<void(HDC dc, const RECT& area)>;

// Makes `button` an icon button named `name`; it keeps `background` to draw
// under its icon. Returns false when the button could not be taken over.
bool AttachIconButton(HWND button, const wchar_t* name, BackgroundPainter background);

// Gives the button a new icon (its 16 x 16 image from the resource `iconId`
// of `module`); the previous one is released. A missing icon leaves the
// button without one.
void SetIconButtonIcon(HWND button, HINSTANCE module, int iconId);

// The dialog's WM_DRAWITEM for one of these buttons; false when `item` is
// not an icon button.
bool DrawIconButton(const DRAWITEMSTRUCT& item);

}  // namespace quorlex
