// The captions of the three dialogs from the shared window texts: by
// control id where the template gives one, and for the template's controls
// without one (the main dialog's group box, the About box's two lines) by
// their place among the id-less static texts and group boxes.
#include "dialog_texts.h"

#include <vector>

#include "language_font.h"
#include "quorlex/wide_text.h"

namespace quorlex {
namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The template's children without an id that show a text (not the icon),
// in template order.
std::vector<HWND> UnnamedTexts(HWND dialog) {
  std::vector<HWND> found;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) != 0xFFFF && GetDlgCtrlID(child) != -1) continue;
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    const std::wstring cls = ClassOf(child);
    if (cls == L"Static" && (style & SS_TYPEMASK) > SS_RIGHT) continue;  // the icon
    if (cls == L"Static" || cls == L"Button") found.push_back(child);
  }
  return found;
}

}  // namespace

std::wstring ShownText(const i18n::Text& text) { return WideText(i18n::Tr(text)); }

void SetDialogTexts(HWND dialog, WindowDialog which) {
  const std::vector<HWND> unnamed = UnnamedTexts(dialog);
  for (const ControlCaptionEntry& entry : ControlCaptions(which)) {
    if (entry.id == kConnectionGroupId) {
      if (!unnamed.empty()) SetWindowTextW(unnamed.front(), ShownText(entry.caption).c_str());
      continue;
    }
    SetDlgItemTextW(dialog, entry.id, ShownText(entry.caption).c_str());
  }
  if (which == WindowDialog::kAbout) {
    SetWindowTextW(dialog, ShownText(kTextAboutTitle).c_str());
    const i18n::Text lines[] = {kTextAboutVersion, kTextAboutNotice};
    for (size_t i = 0; i < unnamed.size() && i < 2; ++i) SetWindowTextW(unnamed[i], ShownText(lines[i]).c_str());
  }
  ApplyLanguageFonts(dialog);
}

}  // namespace quorlex
