// Icon buttons: hover tracking through a subclass (WM_MOUSEMOVE with
// TrackMouseEvent, WM_MOUSELEAVE), drawing on the parent's WM_DRAWITEM.
#include "icon_button.h"

#include <commctrl.h>

#include <algorithm>

namespace quorlex {
namespace {

// Attaching allocates a state record that belongs to the button's window: the subclass procedure
// gets it as its reference data, while icon changes and drawing look it up through a window
// property. Mouse messages only update the hover flag and invalidate; the picture is made when the
// parent passes on its WM_DRAWITEM. The record lives until WM_NCDESTROY, so attaching must come
// before setting an icon.
constexpr UINT_PTR kSubclassId = 0x4942;  // "IB"

struct IconButton {
  HICON icon = nullptr;
  int size = 16;  // the icon's side in pixels
  bool hovered = false;
  BackgroundPainter background;
};

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data);

// The button's state is also kept as a window property, so that the
// dialog's drawing can find it.
constexpr wchar_t kStateProperty[] = L"QuorlexIconButton";

IconButton* Find(HWND button) {
  return button != nullptr ? static_cast<IconButton*>(GetPropW(button, kStateProperty)) : nullptr;
}

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto& self = *reinterpret_cast<IconButton*>(data);
  switch (message) {
    case WM_LBUTTONDBLCLK:
      // An owner-drawn button would report the second of two quick clicks
      // as a double click, which the dialog does not take: it is a press
      // like the first.
      return DefSubclassProc(button, WM_LBUTTONDOWN, wParam, lParam);
    case WM_MOUSEMOVE:
      if (!self.hovered) {
        self.hovered = true;
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, button, 0};
        TrackMouseEvent(&track);
        InvalidateRect(button, nullptr, FALSE);
      }
      break;
    case WM_MOUSELEAVE:
      self.hovered = false;
      InvalidateRect(button, nullptr, FALSE);
      break;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_NCDESTROY:
      if (self.icon != nullptr) DestroyIcon(self.icon);
      RemovePropW(button, kStateProperty);
      RemoveWindowSubclass(button, ButtonProc, kSubclassId);
      delete &self;
      break;
    default:
      break;
  }
  return DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace

bool AttachIconButton(HWND button, const wchar_t* name, BackgroundPainter background) {
  if (button == nullptr) return false;
  auto* state = new IconButton;
  state->background = std::move(background);
  if (!SetWindowSubclass(button, ButtonProc, kSubclassId, reinterpret_cast<DWORD_PTR>(state))) {
    // No window owns the state yet, so it is freed here.
    delete state;
    return false;
  }
  SetPropW(button, kStateProperty, state);
  SetWindowTextW(button, name);
  // Owner-drawn from now on, without a repaint now.
  SendMessageW(button, BM_SETSTYLE, BS_OWNERDRAW, FALSE);
  return true;
}

void SetIconButtonIcon(HWND button, HINSTANCE module, int iconId) {
  IconButton* self = Find(button);
  if (self == nullptr) return;
  // 16 pixels at 96 dots per inch; at a higher setting the icon group's
  // larger picture, shrunk to fit.
  int dpi = 96;
  if (HDC dc = GetDC(button)) {
    dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(button, dc);
  }
  const int size = dpi > 96 ? MulDiv(16, dpi, 96) : 16;
  HICON icon = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(iconId), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
  if (self->icon != nullptr) DestroyIcon(self->icon);
  self->icon = icon;
  self->size = size;
  InvalidateRect(button, nullptr, FALSE);
}

bool DrawIconButton(const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_BUTTON) return false;
  IconButton* self = Find(item.hwndItem);
  if (self == nullptr) return false;
  const RECT& r = item.rcItem;
  const int width = r.right - r.left, height = r.bottom - r.top;
  HDC dc = CreateCompatibleDC(item.hDC);
  HBITMAP bitmap = CreateCompatibleBitmap(item.hDC, width, height);
  HGDIOBJ old = SelectObject(dc, bitmap);

  // The dialog's pixels under the button.
  RECT area;
  GetWindowRect(item.hwndItem, &area);
  MapWindowPoints(nullptr, GetParent(item.hwndItem), reinterpret_cast<POINT*>(&area), 2);
  if (self->background) {
    self->background(dc, area);
  } else {
    RECT all{0, 0, width, height};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  }

  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  if (self->icon != nullptr) {
    const int shift = pressed ? 1 : 0;
    const int size = std::max(1, std::min({self->size, width - 2, height - 2}));
    const int x = (width - size) / 2 + shift, y = (height - size) / 2 + shift;
    if (disabled) {
      DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(self->icon), 0, x, y, size, size, DST_ICON | DSS_DISABLED);
    } else {
      DrawIconEx(dc, x, y, self->icon, size, size, 0, nullptr, DI_NORMAL);
    }
  }
  if (pressed || self->hovered) {
    RECT edge{0, 0, width, height};
    DrawEdge(dc, &edge, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
  }
  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus{1, 1, width - 1, height - 1};
    DrawFocusRect(dc, &focus);
  }
  BitBlt(item.hDC, r.left, r.top, width, height, dc, 0, 0, SRCCOPY);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return true;
}

}  // namespace quorlex
