// The text progress bar: the shared model's answers carried out on a
// subclassed progress control (repaint, invalidate, tell assistive tools),
// its painting and what assistive tools read of it. The model lives in a
// heap object reached through the subclass's reference data and freed on
// WM_NCDESTROY.
#include "text_progress_ctrl.h"

#include "control_accessible.h"
#include "dialog_texts.h"
#include "language_font.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "quorlex/text_progress_model.h"
#include "quorlex/tr.h"

namespace quorlex {
namespace {

namespace m = progress_message;
static_assert(m::kSetText == WM_SETTEXT && m::kGetText == WM_GETTEXT);
static_assert(m::kSetRange == PBM_SETRANGE && m::kSetPos == PBM_SETPOS && m::kDeltaPos == PBM_DELTAPOS);
static_assert(m::kSetStep == PBM_SETSTEP && m::kStepIt == PBM_STEPIT && m::kSetRange32 == PBM_SETRANGE32);
static_assert(m::kGetRange == PBM_GETRANGE && m::kGetPos == PBM_GETPOS);
static_assert(m::kSetBarColor == PBM_SETBARCOLOR && m::kSetBkColor == PBM_SETBKCOLOR);
static_assert(m::kSetTextColor == WM_TPC_SETTEXTCOLOR && m::kShowText == WM_TPC_SHOWTEXT);
static_assert(kProgressDefaultColour == CLR_DEFAULT);

// Replaces the drawing and the message handling of a progress bar control. AttachTextProgress
// installs ProgressProc, which answers position, range, step, colour and text messages from one
// TextProgress per control. Position changes, steps and deltas included, end in SetPos, which
// redraws at once but only when the bar's pixel width changes; colour and text changes just mark
// the control for a later WM_PAINT. Paint reads the same state, builds the picture in memory and
// copies it over in one go.
constexpr UINT_PTR kSubclassId = 0x5450;  // "TP"

using TextProgress = TextProgressModel<wchar_t, PBRANGE>;

struct TextProgressState {
  TextProgress model;
  UINT uTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
};

// The face of the text's font, as the classic code names it: four bytes
// that read as SimSun under code page 936; elsewhere no face has that name
// and the font mapper chooses by the other attributes.
const char kTextFace[] = "\xCB\xCE\xCC\xE5";

RECT ToRect(const ProgressRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

void Paint(HWND window, TextProgressState& self) {
  PAINTSTRUCT ps;
  HDC paintDc = BeginPaint(window, &ps);
  const TextProgress& model = self.model;
  if (!model.HasBar()) {
    EndPaint(window, &ps);
    return;
  }
  const ProgressColours colours = model.Colours(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_WINDOW));
  RECT client;
  GetClientRect(window, &client);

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

  const bool vertical = (GetWindowLongW(window, GWL_STYLE) & PBS_VERTICAL) != 0;
  const ProgressSplit split = model.Split(client.right - client.left, client.bottom - client.top, vertical);
  const RECT filled = ToRect(split.filled);
  const RECT rest = ToRect(split.empty);
  HBRUSH barBrush = CreateSolidBrush(colours.bar);
  HBRUSH emptyBrush = CreateSolidBrush(colours.empty);
  if (!split.filled.IsEmpty()) FillRect(dc, &filled, barBrush);
  if (!split.empty.IsEmpty()) FillRect(dc, &rest, emptyBrush);
  DeleteObject(barBrush);
  DeleteObject(emptyBrush);

  if (model.ShowsText() && !vertical) {
    const std::wstring text = model.DisplayText();
    SetBkMode(dc, TRANSPARENT);
    // The pixel sizes are for 96 dots per inch.
    const int dpi = GetDeviceCaps(paintDc, LOGPIXELSY) > 0 ? GetDeviceCaps(paintDc, LOGPIXELSY) : 96;
    // In a language the classic face cannot show, the language's face.
    const std::optional<LanguageFace> face = FaceForLanguage(i18n::CurrentLanguage());
    HFONT font = face ? CreateFontW(MulDiv(model.TextPixels(), dpi, 96), 0, 0, 0, 956, FALSE, FALSE, FALSE, face->charset,
                                    OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | VARIABLE_PITCH,
                                    face->face.c_str())
                      : CreateFontA(MulDiv(model.TextPixels(), dpi, 96), 0, 0, 0, 956, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                    OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | VARIABLE_PITCH, kTextFace);
    HGDIOBJ previous = SelectObject(dc, font);
    RECT all = client;
    // Window coordinates: the clip regions are in device coordinates of
    // the memory context, which starts at the clip box.
    auto clipTo = [&](const RECT& r) {
      HRGN region = CreateRectRgn(r.left - box.left, r.top - box.top, r.right - box.left, r.bottom - box.top);
      SelectClipRgn(dc, region);
      DeleteObject(region);
    };
    if (!split.filled.IsEmpty()) {
      clipTo(filled);
      SetTextColor(dc, colours.textOverFilled);
      DrawTextW(dc, text.c_str(), int(text.size()), &all, self.uTextFormat);
    }
    if (!split.empty.IsEmpty()) {
      clipTo(rest);
      SetTextColor(dc, colours.textOverEmpty);
      DrawTextW(dc, text.c_str(), int(text.size()), &all, self.uTextFormat);
    }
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

// The bar's face for assistive tools: named "Progress", its value the
// percentage the bar shows (0% while the range is empty); read through the
// bar's own messages, so the object a tool holds never reaches a freed
// state.
AccessibleControl ProgressFace() {
  AccessibleControl face;
  face.describe = [](HWND window) {
    AccessibleFace f;
    f.name = ShownText(kTextProgress);
    f.role = ROLE_SYSTEM_PROGRESSBAR;
    f.state = STATE_SYSTEM_READONLY;
    TextProgress probe;
    PBRANGE range{};
    SendMessageW(window, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
    probe.Message(PBM_SETRANGE32, WPARAM(range.iLow), LPARAM(range.iHigh), 0);
    probe.Message(PBM_SETPOS, WPARAM(SendMessageW(window, PBM_GETPOS, 0, 0)), 0, 0);
    f.value = std::to_wstring(probe.Percent().value_or(0)) + L"%";
    return f;
  };
  return face;
}

LRESULT CALLBACK ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto& self = *reinterpret_cast<TextProgressState*>(data);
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
      self.model.ForgetBarExtent();
      return result;
    }
    case WM_GETTEXTLENGTH:
      return LRESULT(self.model.CustomText().size());
    case WM_NCDESTROY: {
      RemoveWindowSubclass(window, ProgressProc, kSubclassId);
      delete &self;
      return DefSubclassProc(window, message, wParam, lParam);
    }
    default:
      break;
  }
  // The progress messages: the repaint rule measures the client width.
  RECT client;
  GetClientRect(window, &client);
  const ProgressAnswer answer = self.model.Message(message, wParam, lParam, client.right - client.left);
  if (!answer.handled) return DefSubclassProc(window, message, wParam, lParam);
  if (answer.sendSetPos) return SendMessageW(window, PBM_SETPOS, WPARAM(*answer.sendSetPos), 0);
  const LRESULT result = answer.defaultFirst ? DefSubclassProc(window, message, wParam, lParam) : LRESULT(answer.result);
  // Every change of the percentage read out is told to assistive tools.
  if (answer.positionChanged || answer.percentChanged) {
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  }
  if (answer.repaintNow) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  } else if (answer.invalidate) {
    InvalidateRect(window, nullptr, TRUE);
  }
  return result;
}

}  // namespace

bool AttachTextProgress(HWND control) {
  if (control == nullptr) return false;
  auto* state = new TextProgressState;
  if (!SetWindowSubclass(control, ProgressProc, kSubclassId, reinterpret_cast<DWORD_PTR>(state))) {
    delete state;
    return false;
  }
  return true;
}

}  // namespace quorlex
