// The fitting of each dialog: rectangles in the parent's client
// coordinates, text widths in each control's own font, and the gaps of the
// template kept between neighbours.
#include "dialog_layout.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "quorlex/update_page_model.h"
#include "quorlex/wide_text.h"
#include "quorlex/window_texts.h"
#include "resource.h"

namespace quorlex {
namespace {

RECT PlaceOf(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void Place(HWND control, const RECT& r) {
  SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

LONG Width(const RECT& r) { return r.right - r.left; }

std::wstring TextOf(HWND control) {
  std::wstring text(size_t(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(control, text.data(), int(text.size()))));
  return text;
}

// The width `text` takes in `control`'s font, as the control draws it (a
// mnemonic's "&" not drawn, a trailing blank free to be cut).
LONG TextWidth(HWND control, std::wstring text) {
  wchar_t cls[16] = {};
  GetClassNameW(control, cls, 16);
  const bool prefixes = std::wstring(cls) == L"Button" || (GetWindowLongW(control, GWL_STYLE) & SS_NOPREFIX) == 0;
  if (prefixes) {
    std::wstring shown;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == L'&' && i + 1 < text.size()) ++i;
      else if (text[i] == L'&') continue;
      shown += text[i];
    }
    text = shown;
  }
  while (!text.empty() && text.back() == L' ') text.pop_back();
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size.cx;
}

int Dpi(HWND window) {
  HDC dc = GetDC(window);
  const int dpi = dc != nullptr ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc != nullptr) ReleaseDC(window, dc);
  return dpi > 0 ? dpi : 96;
}

// A push button's frame and the room around its text.
LONG ButtonPadding(HWND button) { return MulDiv(12, Dpi(button), 96); }

// The width a button needs for the widest of `texts` (its own one when
// empty), never less than it has.
LONG ButtonWidth(HWND button, const std::vector<std::wstring>& texts) {
  LONG need = TextWidth(button, TextOf(button));
  for (const std::wstring& text : texts) need = std::max(need, TextWidth(button, text));
  return std::max(Width(PlaceOf(button)), need + ButtonPadding(button));
}

// The room the series box's widest entry takes, with its arrow.
LONG ComboNeed(HWND combo) {
  LONG widest = 0;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(i), 0);
    if (length <= 0) continue;
    std::wstring entry(size_t(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(entry.data()));
    entry.resize(size_t(length));
    widest = std::max(widest, TextWidth(combo, entry));
  }
  return widest + GetSystemMetrics(SM_CXVSCROLL) + MulDiv(8, Dpi(combo), 96);
}

}  // namespace

void FitMainDialog(HWND dialog) {
  // The connection row: Connect (which becomes Disconnect) grows to its
  // longer text, the status label starts after it at the template's gap.
  HWND connect = GetDlgItem(dialog, IDC_BTN_CONNECT);
  HWND status = GetDlgItem(dialog, IDC_STATIC_STATUS);
  if (connect != nullptr && status != nullptr) {
    RECT c = PlaceOf(connect);
    RECT s = PlaceOf(status);
    const LONG gap = s.left - c.right;
    c.right = c.left + ButtonWidth(connect, {WideText(i18n::Tr(kTextDisconnect))});
    Place(connect, c);
    const LONG width = Width(s);
    s.left = std::max(s.left, c.right + gap);
    s.right = s.left + width;
    Place(status, s);
  }
  // The series row: Close keeps its right edge, Transform its gap to
  // Close, the label its left edge; the series box takes what is between,
  // never less than its entries need.
  HWND close = GetDlgItem(dialog, IDCANCEL);
  HWND transform = GetDlgItem(dialog, IDC_BTN_TRANSFORM);
  HWND label = GetDlgItem(dialog, IDC_STATIC_SERIES);
  HWND combo = GetDlgItem(dialog, IDC_COMBO_SERIES);
  if (close == nullptr || transform == nullptr || label == nullptr || combo == nullptr) return;
  RECT cl = PlaceOf(close), t = PlaceOf(transform), l = PlaceOf(label), x = PlaceOf(combo);
  const LONG gapTransform = cl.left - t.right, gapCombo = t.left - x.right, gapLabel = x.left - l.right;
  cl.left = cl.right - ButtonWidth(close, {});
  const LONG transformWidth = ButtonWidth(transform, {});
  t.right = cl.left - gapTransform;
  t.left = t.right - transformWidth;
  l.right = l.left + std::max(Width(l), TextWidth(label, TextOf(label)) + 1);
  x.left = std::max(x.left, l.right + gapLabel);
  x.right = std::min(x.right, t.left - gapCombo);
  // Too little room for the entries: the label gives way first.
  const LONG need = ComboNeed(combo);
  if (Width(x) < need) {
    x.left = x.right - need;
    l.right = std::min(l.right, x.left - gapLabel);
  }
  Place(close, cl);
  Place(transform, t);
  Place(label, l);
  Place(combo, x);
}

void FitUpdatePage(HWND page) {
  // Three columns (name, version, link): each label as wide as its text
  // needs or as the template has it; a column moves right when the one
  // before it reaches closer than the template's nearest gap between them.
  struct Row {
    HWND name, version, link;
  };
  std::vector<Row> rows;
  for (const UpdatePageRow& row : UpdatePageRows()) {
    Row r{GetDlgItem(page, row.nameId), GetDlgItem(page, row.versionId), GetDlgItem(page, row.linkId)};
    if (r.name != nullptr && r.version != nullptr && r.link != nullptr) rows.push_back(r);
  }
  if (rows.empty()) return;
  auto grown = [](HWND label) {
    RECT r = PlaceOf(label);
    r.right = r.left + std::max(Width(r), TextWidth(label, TextOf(label)) + 1);
    return r;
  };
  LONG nameGap = LONG_MAX, versionGap = LONG_MAX, nameRight = 0, versionLeft = 0, linkLeft = 0;
  for (const Row& r : rows) {
    const RECT n = PlaceOf(r.name), v = PlaceOf(r.version), k = PlaceOf(r.link);
    nameGap = std::min(nameGap, v.left - n.right);
    versionGap = std::min(versionGap, k.left - v.right);
    nameRight = std::max(nameRight, grown(r.name).right);
    versionLeft = std::max(versionLeft, v.left);
    linkLeft = std::max(linkLeft, k.left);
  }
  versionLeft = std::max(versionLeft, nameRight + nameGap);
  LONG versionRight = 0;
  for (const Row& r : rows) {
    const RECT v = grown(r.version);
    versionRight = std::max(versionRight, versionLeft + Width(v));
  }
  linkLeft = std::max(linkLeft, versionRight + versionGap);
  for (const Row& r : rows) {
    RECT n = grown(r.name), v = grown(r.version), k = PlaceOf(r.link);
    const LONG versionWidth = Width(v), linkWidth = Width(k);
    v.left = versionLeft;
    v.right = versionLeft + versionWidth;
    k.left = linkLeft;
    k.right = linkLeft + linkWidth;
    Place(r.name, n);
    Place(r.version, v);
    Place(r.link, k);
  }
}

void FitAboutBox(HWND about) {
  // The image list: four columns, each as wide as its heading and its
  // cells need (the image's path is shortened, not fitted), the ones to
  // its right moved along; the two lines beside the icon as wide as their
  // texts; the box grows to hold them, OK at its right edge.
  RECT client;
  GetClientRect(about, &client);
  LONG grow = 0;
  LONG right = 0;
  for (int column = 0; column < 4; ++column) {
    std::vector<HWND> cells{GetDlgItem(about, IDC_ABOUT_HEADING + column)};
    for (int row = 0; row < 5; ++row) cells.push_back(GetDlgItem(about, IDC_ABOUT_IMAGES + row * 4 + column));
    LONG need = 0;
    for (HWND cell : cells) {
      if (cell == nullptr) continue;
      need = std::max(need, Width(PlaceOf(cell)));
      if ((GetWindowLongW(cell, GWL_STYLE) & SS_PATHELLIPSIS) == 0) need = std::max(need, TextWidth(cell, TextOf(cell)) + 1);
    }
    LONG added = 0;
    for (HWND cell : cells) {
      if (cell == nullptr) continue;
      RECT r = PlaceOf(cell);
      added = std::max(added, need - Width(r));
      r.left += grow;
      r.right = r.left + need;
      Place(cell, r);
      right = std::max(right, r.right);
    }
    grow += added;
  }
  for (HWND child = GetWindow(about, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    const int id = GetDlgCtrlID(child);
    if ((id != 0xFFFF && id != -1) || (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) > SS_RIGHT) continue;
    RECT r = PlaceOf(child);
    r.right = r.left + std::max(Width(r), TextWidth(child, TextOf(child)) + 1);
    Place(child, r);
    right = std::max(right, r.right);
  }
  HWND ok = GetDlgItem(about, IDOK);
  if (ok == nullptr) return;
  RECT o = PlaceOf(ok);
  const LONG margin = client.right - o.right;
  const LONG okWidth = ButtonWidth(ok, {});
  const LONG clientWidth = std::max(client.right, right + margin);
  o.right = clientWidth - margin;
  o.left = o.right - okWidth;
  Place(ok, o);
  if (clientWidth > client.right) {
    RECT box;
    GetWindowRect(about, &box);
    SetWindowPos(about, nullptr, 0, 0, Width(box) + clientWidth - client.right, box.bottom - box.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace quorlex
