// The About box's dialog procedure: the texts and their fonts for the
// current language, the image list's cells, the bold headings.
#include "about_box.h"

#include "dialog_layout.h"
#include "dialog_texts.h"
#include "language_font.h"
#include "quorlex/wide_text.h"
#include "resource.h"

namespace quorlex {

// Fills the box when it opens, closes it on OK or Cancel, and frees the bold font when the box is
// destroyed. The rows arrive through lParam and are read during WM_INITDIALOG alone. Texts and
// fonts go in before FitAboutBox, because it measures them.
INT_PTR CALLBACK AboutBoxProc(HWND about, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      SetDialogTexts(about, WindowDialog::kAbout);
      const auto& rows = *reinterpret_cast<const std::vector<AboutImageRow>*>(lParam);
      for (size_t r = 0; r < rows.size() && r < 5; ++r) {
        const std::string* texts[] = {&rows[r].series, &rows[r].source, &rows[r].sha256, &rows[r].state};
        for (int c = 0; c < 4; ++c) {
          // Cell ids run row by row, four to a row: row 2, column 3 is IDC_ABOUT_IMAGES + 11. Rows
          // past the fifth are not shown.
          SetDlgItemTextW(about, IDC_ABOUT_IMAGES + int(r) * 4 + c, WideText(*texts[c]).c_str());
        }
      }
      LOGFONTW face{};
      if (GetObjectW(FontForLanguage(reinterpret_cast<HFONT>(SendMessageW(about, WM_GETFONT, 0, 0))), sizeof face, &face) != 0) {
        face.lfWeight = FW_BOLD;
        HFONT bold = CreateFontIndirectW(&face);
        // The window property keeps the font until WM_DESTROY, as the headings use it without
        // owning it.
        SetPropW(about, L"QuorlexBoldFont", bold);
        for (int c = 0; c < 4; ++c) SendDlgItemMessageW(about, IDC_ABOUT_HEADING + c, WM_SETFONT, WPARAM(bold), FALSE);
      }
      FitAboutBox(about);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(about, LOWORD(wParam));
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      if (HANDLE bold = RemovePropW(about, L"QuorlexBoldFont")) DeleteObject(bold);
      return FALSE;
    default:
      return FALSE;
  }
}


}  // namespace quorlex
