// Every text of the Win32 window against its control, in every language,
// in the program's own process: the window's own dialog, update page and
// About box are made in each language, and each control's text is measured
// in the font the control really has (WM_GETFONT) against its client area:
// GetTextExtentPoint32 for a line, DrawText with DT_CALCRECT for a text of
// several lines. The texts the writer core switches a control to later
// (Connected, Disconnect) are measured in that control too. In the real
// languages each text's font must have its glyphs; in the pseudo-language
// every caption must carry its marks (a caption left from the template
// has none). The screen's dots per inch are the prefix's (the script sets
// them); the tightest text of each language is printed for the record.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "about_box.h"
#include "language_font.h"
#include "quorlex/main_window_model.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/tr.h"
#include "quorlex/update_page_model.h"
#include "quorlex/wide_text.h"
#include "quorlex/window_images.h"
#include "quorlex/window_texts.h"
#include "quorlex_dlg.h"
#include "resource.h"

namespace quorlex {
namespace {

void Pump(int ms) {
  const DWORD end = GetTickCount() + DWORD(ms);
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  } while (GetTickCount() < end);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(HWND window) {
  std::wstring text(size_t(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(window, text.data(), int(text.size()))));
  return text;
}

// A control that shows a caption: static texts (not pictures) and buttons
// that are not drawn by the window itself.
bool ShowsCaption(HWND control) {
  const std::wstring cls = ClassOf(control);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  if (cls == L"Static") return (style & SS_TYPEMASK) <= SS_RIGHT;
  if (cls == L"Button") return (style & BS_TYPEMASK) != BS_OWNERDRAW;
  return false;
}

struct Measure {
  std::string where;  // "main 1004", "page 1011", "about 1200"
  std::wstring text;
  std::wstring face;  // the font's face, as the system chose it
  int need = 0, room = 0;      // widths
  int needY = 0, roomY = 0;    // heights
  bool glyphs = true;
  bool inside = true;  // the control lies within its parent's client area
};

// `text` as control `control` would show it, in the control's own font.
Measure MeasureIn(HWND control, const std::wstring& text, const std::string& where) {
  const std::wstring cls = ClassOf(control);
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  std::wstring shown = text;
  if (cls == L"Button" || (cls == L"Static" && (style & SS_NOPREFIX) == 0)) {
    // "&&" shows one "&"; a single one marks the mnemonic and is not drawn.
    std::wstring out;
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i] == L'&' && i + 1 < shown.size()) ++i;
      else if (shown[i] == L'&') continue;
      out += shown[i];
    }
    shown = out;
  }
  while (!shown.empty() && shown.back() == L' ') shown.pop_back();  // a trailing blank may be cut
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  RECT client;
  GetClientRect(control, &client);
  Measure m{where, text};
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  m.face = face;
  if (shown.find(L'\n') != std::wstring::npos) {
    RECT r{0, 0, client.right, 0};
    DrawTextW(dc, shown.c_str(), int(shown.size()), &r, DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
    m.need = r.right;
    m.needY = r.bottom;
  } else {
    SIZE size{};
    GetTextExtentPoint32W(dc, shown.c_str(), int(shown.size()), &size);
    m.need = size.cx;
    m.needY = size.cy;
  }
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  // Buttons and group boxes keep a frame around their text.
  m.room = client.right;
  m.roomY = client.bottom;
  if (cls == L"Button" && (style & BS_TYPEMASK) == BS_GROUPBOX) {
    m.room -= 16;
    m.roomY = m.needY;  // the text sits on the frame's top line
  } else if (cls == L"Button") {
    m.room -= 4;
    m.roomY -= 2;
  }
  std::wstring letters;
  for (wchar_t c : shown) {
    if (c != L'\n' && c != L' ') letters += c;
  }
  m.glyphs = font != nullptr && FontHasGlyphs(font, letters);
  // A control widened for its text (the status label, a link) must not
  // leave its dialog.
  RECT place, parent;
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  GetClientRect(GetParent(control), &parent);
  m.inside = place.right <= parent.right && place.bottom <= parent.bottom;
  return m;
}

std::string Utf8(const std::wstring& text) { return NarrowText(text); }

struct Language {
  const char* code;
  bool pseudo;
};

class WindowFitTest : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(i18n::SetLanguage(GetParam().code)) << GetParam().code;
    HDC screen = GetDC(nullptr);
    dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  void TearDown() override { i18n::SetLanguage("en"); }

  // Every shown caption of `root`'s children, and the texts the core gives
  // them later.
  void Collect(HWND root, const std::string& name, bool all) {
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!ShowsCaption(child)) continue;
      if (!all && !IsWindowVisible(child)) continue;
      const std::wstring text = TextOf(child);
      if (text.empty()) continue;
      const std::string where = name + " " + std::to_string(short(GetDlgCtrlID(child)));
      // A path cell is shortened with an ellipsis on purpose.
      const bool ellipsis = ClassOf(child) == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_PATHELLIPSIS) != 0;
      if (!ellipsis) measured_.push_back(MeasureIn(child, text, where));
      // The template's captions must all be replaced; the About box's
      // image cells are data.
      const int id = GetDlgCtrlID(child);
      const bool data = name == "about" && id >= IDC_ABOUT_IMAGES && id < IDC_ABOUT_IMAGES + 20;
      if (!data) captions_.push_back({where, text});
    }
  }

  void Later(HWND dialog, int id, const i18n::Text& text) {
    HWND control = GetDlgItem(dialog, id);
    ASSERT_NE(control, nullptr);
    measured_.push_back(MeasureIn(control, WideText(i18n::Tr(text)), "main " + std::to_string(id) + " (later)"));
  }

  // No two of `root`'s controls (the group box aside, which holds some)
  // cover each other, and what the group box holds stays inside it.
  void NoOverlaps(HWND root, const std::string& name) {
    std::vector<std::pair<HWND, RECT>> placed;
    RECT group{};
    for (HWND child = GetWindow(root, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      RECT r;
      GetWindowRect(child, &r);
      const std::wstring cls = ClassOf(child);
      if (cls == L"Button" && (GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX) {
        group = r;
        continue;
      }
      if (cls == L"#32770") continue;  // the update page lies over the dialog
      placed.push_back({child, r});
    }
    for (size_t i = 0; i < placed.size(); ++i) {
      for (size_t j = i + 1; j < placed.size(); ++j) {
        RECT common;
        EXPECT_FALSE(IntersectRect(&common, &placed[i].second, &placed[j].second))
            << GetParam().code << " at " << dpi_ << " dpi: " << name << " " << short(GetDlgCtrlID(placed[i].first)) << " and "
            << short(GetDlgCtrlID(placed[j].first)) << " overlap";
      }
      RECT common;
      const RECT& r = placed[i].second;
      if (!IsRectEmpty(&group) && IntersectRect(&common, &group, &r)) {
        EXPECT_TRUE(r.left >= group.left && r.right <= group.right && r.bottom <= group.bottom)
            << GetParam().code << " at " << dpi_ << " dpi: " << name << " " << short(GetDlgCtrlID(placed[i].first))
            << " reaches over the group box's frame";
      }
    }
  }

  int dpi_ = 96;
  std::vector<Measure> measured_;
  std::vector<std::pair<std::string, std::wstring>> captions_;
};

TEST_P(WindowFitTest, EveryTextFitsItsControlInItsOwnFont) {
  QuorlexDlgOptions options;
  options.simulator = std::make_shared<SimulatedWriter>(SimOptions{});
  options.updatePage.baseUrl = "http://127.0.0.1:9/";
  auto dialog = std::make_unique<CQuorlexDlg>(std::move(options));
  ASSERT_TRUE(dialog->Create(GetModuleHandleW(nullptr)));
  HWND main = dialog->Handle();
  Pump(300);
  // The main dialog, its hidden transform controls included.
  Collect(main, "main", true);
  Later(main, IDC_STATIC_STATUS, kTextConnected);
  Later(main, IDC_BTN_CONNECT, kTextDisconnect);
  // The series box still holds its widest entry.
  HWND combo = GetDlgItem(main, IDC_COMBO_SERIES);
  LONG widest = 0;
  for (const std::string& entry : SeriesComboEntries()) {
    Measure m = MeasureIn(combo, WideText(entry), "main 1000");
    widest = std::max<LONG>(widest, m.need);
  }
  RECT comboRect;
  GetClientRect(combo, &comboRect);
  EXPECT_LE(widest + GetSystemMetrics(SM_CXVSCROLL), comboRect.right)
      << GetParam().code << " at " << dpi_ << " dpi: the series box is too narrow for its entries";
  NoOverlaps(main, "main");
  HWND page = FindWindowExW(main, nullptr, L"#32770", nullptr);
  ASSERT_NE(page, nullptr);
  Collect(page, "page", true);
  NoOverlaps(page, "page");

  const std::vector<AboutImageRow> rows = AboutImageRows(WindowFirmwareImages().Images());
  HWND about = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_ABOUTBOX), main, AboutBoxProc,
                                  reinterpret_cast<LPARAM>(&rows));
  ASSERT_NE(about, nullptr);
  Pump(100);
  Collect(about, "about", false);
  NoOverlaps(about, "about");
  // The box's title is a caption too.
  captions_.push_back({"about title", TextOf(about)});
  DestroyWindow(about);

  const char* code = GetParam().code;
  const Measure* tightest = nullptr;
  for (const Measure& m : measured_) {
    EXPECT_LE(m.need, m.room) << code << " at " << dpi_ << " dpi: " << m.where << " \"" << Utf8(m.text) << "\" needs "
                              << m.need << " px, has " << m.room;
    EXPECT_LE(m.needY, m.roomY) << code << " at " << dpi_ << " dpi: " << m.where << " \"" << Utf8(m.text)
                                << "\" needs " << m.needY << " px high, has " << m.roomY;
    EXPECT_TRUE(m.inside) << code << " at " << dpi_ << " dpi: " << m.where << " \"" << Utf8(m.text)
                          << "\" reaches out of its dialog";
    if (!GetParam().pseudo) {
      EXPECT_TRUE(m.glyphs) << code << ": " << m.where << " \"" << Utf8(m.text) << "\" has no glyphs in its font (" << Utf8(m.face) << ")";
    }
    // The links are fitted to their captions: the record names the
    // tightest of the others.
    const bool link = m.where.rfind("page ", 0) == 0 &&
                      std::find(UpdatePageLinkIds().begin(), UpdatePageLinkIds().end(), std::atoi(m.where.c_str() + 5)) !=
                          UpdatePageLinkIds().end();
    if (!link && (tightest == nullptr || m.room - m.need < tightest->room - tightest->need)) tightest = &m;
  }
  if (GetParam().pseudo) {
    for (const auto& [where, text] : captions_) {
      EXPECT_TRUE(text.size() >= 2 && text.front() == L'\u27E6' && text.find(L'\u27E7') != std::wstring::npos)
          << where << " \"" << Utf8(text) << "\" is not marked: it does not come through the catalog";
    }
  }
  ASSERT_NE(tightest, nullptr);
  std::printf("fit %s at %d dpi: %zu texts, tightest %s \"%s\" %d of %d px (%s)\n", code, dpi_, measured_.size(),
              tightest->where.c_str(), Utf8(tightest->text).c_str(), tightest->need, tightest->room,
              Utf8(tightest->face).c_str());
  dialog.reset();
  Pump(100);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFitTest,
                         ::testing::Values(Language{"en", false}, Language{"zh_CN", false}, Language{"zh_TW", false},
                                           Language{"ja", false}, Language{"de", false}, Language{"qps", true}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace quorlex
