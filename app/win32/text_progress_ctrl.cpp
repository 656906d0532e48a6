// The text progress bar: state, messages, painting and what assistive
// tools read of it. The state lives in a heap object reached through the
// subclass's reference data and freed on WM_NCDESTROY.
#include "text_progress_ctrl.h"

#include "control_accessible.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace quorlex {
namespace {

constexpr UINT_PTR kSubclassId = 0x5450;  // "TP"

struct TextProgress {
  COLORREF crText = CLR_DEFAULT;
  int nPos = 0;
  int nStep = 1;
  int nRangeMax = 100;
  int nRangeMin = 0;
  std::wstring strCustomText;
  BOOL bShowText = TRUE;
  int nLastBarWidth = -1;
  COLORREF crBar = CLR_DEFAULT;
  COLORREF crBarBk = CLR_DEFAULT;
  UINT uTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

  double Fraction() const {
    return double(nPos - nRangeMin) / double(nRangeMax - nRangeMin);
  }
};

// The face of the text's font, as the classic code names it: four bytes
// that read as SimSun under code page 936; elsewhere no face has that name
// and the font mapper chooses by the other attributes.
const char kTextFace[] = "\xCB\xCE\xCC\xE5";

void Paint(HWND window, TextProgress& self) {
  PAINTSTRUCT ps;
  HDC paintDc = BeginPaint(window, &ps);
  if (self.nRangeMin >= self.nRangeMax) {
    EndPaint(window, &ps);
    return;
  }
  const COLORREF bar = self.crBar == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : self.crBar;
  const COLORREF empty = self.crBarBk == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : self.crBarBk;
  RECT client;
  GetClientRect(window, &client);
  const double f = self.Fraction();

  // Off-screen copy of the clip box, in window coordinates.
  RECT box = ps.rcPaint;
  if (IsRectEmpty(&box)) box = client;
  HDC dc = CreateCompatibleDC(paintDc);
  HBITMAP bitmap = CreateCompatibleBitmap(paintDc, box.right - box.left, box.bottom - box.top);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  SetWindowOrgEx(dc, box.left, box.top, nullptr);
  HBRUSH background = CreateSolidBrush(GetBkColor(paintDc));
  FillRect(dc, &box, background);
  DeleteObject(background);

  HFONT parentFont = reinterpret_cast<HFONT>(SendMessageW(GetParent(window), WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = parentFont != nullptr ? SelectObject(dc, parentFont) : nullptr;

  RECT filled = client, rest = client;
  const bool vertical = (GetWindowLongW(window, GWL_STYLE) & PBS_VERTICAL) != 0;
  if (vertical) {
    filled.top = client.bottom - int((client.bottom - client.top) * f);
    rest.bottom = filled.top;
  } else {
    filled.right = client.left + int((client.right - client.left) * f);
    rest.left = filled.right;
  }
  HBRUSH barBrush = CreateSolidBrush(bar);
  HBRUSH emptyBrush = CreateSolidBrush(empty);
  FillRect(dc, &filled, barBrush);
  FillRect(dc, &rest, emptyBrush);
  DeleteObject(barBrush);
  DeleteObject(emptyBrush);

  if (self.bShowText && !vertical) {
    std::wstring text = self.strCustomText;
    if (text.empty()) {
      wchar_t percent[32];
      std::swprintf(percent, 32, L"%d%%", int(f * 100.0));
      text = percent;
    }
    SetBkMode(dc, TRANSPARENT);
    const bool large = text == L"NG" || text == L"PASS";
    // The pixel sizes are for 96 dots per inch.
    const int dpi = GetDeviceCaps(paintDc, LOGPIXELSY) > 0 ? GetDeviceCaps(paintDc, LOGPIXELSY) : 96;
    HFONT font = CreateFontA(MulDiv(large ? 27 : 14, dpi, 96), 0, 0, 0, 956, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | VARIABLE_PITCH, kTextFace);
    HGDIOBJ previous = SelectObject(dc, font);
    RECT all = client;
    // Window coordinates: the clip regions are in device coordinates of
    // the memory context, which starts at the clip box.
    auto clipTo = [&](const RECT& r) {
      HRGN region = CreateRectRgn(r.left - box.left, r.top - box.top, r.right - box.left, r.bottom - box.top);
      SelectClipRgn(dc, region);
      DeleteObject(region);
    };
    clipTo(filled);
    SetTextColor(dc, self.crText == CLR_DEFAULT ? empty : self.crText);
    DrawTextW(dc, text.c_str(), int(text.size()), &all, self.uTextFormat);
    clipTo(rest);
    SetTextColor(dc, self.crText == CLR_DEFAULT ? bar : self.crText);
    DrawTextW(dc, text.c_str(), int(text.size()), &all, self.uTextFormat);
    SelectClipRgn(dc, nullptr);
    SelectObject(dc, previous);
    DeleteObject(font);
  }
  if (oldFont != nullptr) SelectObject(dc, oldFont);

  BitBlt(paintDc, box.left, box.top, box.right - box.left, box.bottom - box.top, dc, box.left, box.top, SRCCOPY);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(window, &ps);
}

// The percentage a tool reads as the bar's value, as the text shows it.
int Percent(const TextProgress& self) {
  return self.nRangeMin < self.nRangeMax ? int(self.Fraction() * 100.0) : 0;
}

// The bar's face for assistive tools: named "Progress", its value the
// percentage the bar shows; read through the bar's own messages, so the
// object a tool holds never reaches a freed state.
AccessibleControl ProgressFace() {
  AccessibleControl face;
  face.describe = [](HWND window) {
    AccessibleFace f;
    f.name = L"Progress";
    f.role = ROLE_SYSTEM_PROGRESSBAR;
    f.state = STATE_SYSTEM_READONLY;
    TextProgress probe;
    probe.nPos = int(SendMessageW(window, PBM_GETPOS, 0, 0));
    PBRANGE range{};
    SendMessageW(window, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
    probe.nRangeMin = range.iLow;
    probe.nRangeMax = range.iHigh;
    f.value = std::to_wstring(Percent(probe)) + L"%";
    return f;
  };
  return face;
}

LRESULT SetPos(HWND window, TextProgress& self, int position) {
  const int old = self.nPos;
  const int oldPercent = Percent(self);
  self.nPos = position;
  // Every change of the value is told to assistive tools.
  if (position != old || Percent(self) != oldPercent) {
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  }
  RECT client;
  GetClientRect(window, &client);
  const int width = int((client.right - client.left) * self.Fraction());
  if (width != self.nLastBarWidth) {
    self.nLastBarWidth = width;
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  return old;
}

LRESULT CALLBACK ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto& self = *reinterpret_cast<TextProgress*>(data);
  switch (message) {
    case WM_ERASEBKGND:
      return TRUE;
    case WM_GETOBJECT:
      if (LRESULT answer = AnswerGetObject(window, wParam, lParam, ProgressFace())) return answer;
      return DefSubclassProc(window, message, wParam, lParam);
    case WM_PAINT:
      Paint(window, self);
      return 0;
    case WM_SIZE: {
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      self.nLastBarWidth = -1;
      return result;
    }
    case WM_SETTEXT: {
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      const auto* text = reinterpret_cast<const wchar_t*>(lParam);
      if ((text == nullptr && !self.strCustomText.empty()) || (text != nullptr && self.strCustomText != text)) {
        self.strCustomText = text != nullptr ? text : L"";
        InvalidateRect(window, nullptr, TRUE);
      }
      return result;
    }
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<wchar_t*>(lParam);
      if (buffer == nullptr || wParam == 0) return 0;
      const size_t count = std::min<size_t>(self.strCustomText.size(), size_t(wParam) - 1);
      self.strCustomText.copy(buffer, count);
      buffer[count] = L'\0';
      return LRESULT(count);
    }
    case WM_GETTEXTLENGTH:
      return LRESULT(self.strCustomText.size());
    case PBM_DELTAPOS:
      return SendMessageW(window, PBM_SETPOS, WPARAM(self.nPos + int(wParam)), 0);
    case PBM_GETPOS:
      return self.nPos;
    case PBM_GETRANGE: {
      auto* range = reinterpret_cast<PBRANGE*>(lParam);
      if (range != nullptr) {
        range->iLow = self.nRangeMin;
        range->iHigh = self.nRangeMax;
      }
      return wParam != 0 ? self.nRangeMin : self.nRangeMax;
    }
    case PBM_SETBARCOLOR: {
      InvalidateRect(window, nullptr, TRUE);
      const COLORREF old = self.crBar;
      self.crBar = COLORREF(lParam);
      return old;
    }
    case PBM_SETBKCOLOR: {
      InvalidateRect(window, nullptr, TRUE);
      const COLORREF old = self.crBarBk;
      self.crBarBk = COLORREF(lParam);
      return old;
    }
    case PBM_SETPOS:
      return SetPos(window, self, int(wParam));
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
      const LRESULT old = MAKELRESULT(WORD(self.nRangeMin), WORD(self.nRangeMax));
      const int oldPercent = Percent(self);
      if (message == PBM_SETRANGE) {
        self.nRangeMin = LOWORD(lParam);
        self.nRangeMax = HIWORD(lParam);
      } else {
        self.nRangeMin = int(wParam);
        self.nRangeMax = int(lParam);
      }
      if (Percent(self) != oldPercent) NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
      return old;
    }
    case PBM_SETSTEP: {
      const int old = self.nStep;
      self.nStep = int(wParam);
      return old;
    }
    case PBM_STEPIT:
      return SendMessageW(window, PBM_SETPOS, WPARAM(self.nPos + self.nStep), 0);
    case WM_TPC_SETTEXTCOLOR: {
      InvalidateRect(window, nullptr, TRUE);
      const COLORREF old = self.crText;
      self.crText = COLORREF(lParam);
      return old;
    }
    case WM_TPC_SHOWTEXT: {
      const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
      if (BOOL(wParam) != self.bShowText) InvalidateRect(window, nullptr, TRUE);
      self.bShowText = BOOL(wParam);
      return result;
    }
    case WM_NCDESTROY: {
      RemoveWindowSubclass(window, ProgressProc, kSubclassId);
      delete &self;
      return DefSubclassProc(window, message, wParam, lParam);
    }
    default:
      return DefSubclassProc(window, message, wParam, lParam);
  }
}

}  // namespace

bool AttachTextProgress(HWND control) {
  if (control == nullptr) return false;
  auto* state = new TextProgress;
  if (!SetWindowSubclass(control, ProgressProc, kSubclassId, reinterpret_cast<DWORD_PTR>(state))) {
    delete state;
    return false;
  }
  return true;
}

}  // namespace quorlex
