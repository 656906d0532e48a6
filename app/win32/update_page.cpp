// The update page: its dialog procedure, the "Download" link controls (with
// what assistive tools read of them) and the scan thread.
//
// The scan thread is the shared one (UpdateScanShared); it reaches the page
// only through that state: each change is sent to the page's window as
// WM_QUORLEX_SCAN and waits for the UI thread to carry it out; the page's
// WM_DESTROY tells the state the page is gone and raises the stop token,
// and the thread, detached, finishes on its own.
#include "update_page.h"

#include <commctrl.h>
#include <oleacc.h>
#include <shellapi.h>

#include <cwchar>
#include <mutex>
#include <optional>
#include <utility>

#include "control_accessible.h"
#include "dialog_layout.h"
#include "dialog_texts.h"
#include "quorlex/update_page_model.h"
#include "resource.h"
#include "quorlex/wide_text.h"
#include "win32_window_port.h"

namespace quorlex {
namespace {

// Creates a child page whose links open web addresses and whose texts are filled in by a
// background scan. CreateUpdatePage hands a PageState to PageProc, which attaches a HyperLink to
// the controls in kLinkIds and then starts the scan thread. The scan reports through PageTarget,
// whose messages return to PageProc and are carried out by ApplyScanChange on the UI thread. On
// the way down the page is cut off from the scan first, in WM_DESTROY, and its own state is freed
// later, in WM_NCDESTROY.
constexpr UINT WM_QUORLEX_SCAN = WM_APP + 2;
constexpr UINT_PTR kLinkSubclassId = 0x484C;  // "HL"

// A link opens its address when this comes: an assistive tool's press,
// which must not wait for the box a failure shows.
constexpr UINT WM_QUORLEX_OPEN_LINK = WM_APP + 4;

// --- Link control --------------------------------------------------------

struct HyperLink {
  std::mutex lock;  // the address is replaced whole, from either thread
  std::wstring address;
  bool visited = false;
  bool hovered = false;
  HFONT font = nullptr;  // underlined copy of the control's font
  HWND tooltip = nullptr;
  std::function<int(const std::wstring&)> open;

  // Hands out a copy, so the lock is not held while a browser is started or a message box is open.
  std::wstring Address() {
    std::lock_guard guard(lock);
    return address;
  }
};

LRESULT CALLBACK LinkProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data);

// The link's state is also kept as a window property, for the scan's
// changes.
constexpr wchar_t kLinkProperty[] = L"QuorlexHyperLink";

// Null for a missing control and for one AttachLink did not take over.
HyperLink* FindLink(HWND link) {
  return link != nullptr ? static_cast<HyperLink*>(GetPropW(link, kLinkProperty)) : nullptr;
}

// The extra place is for the terminator GetWindowTextW writes. The reported length may exceed the
// real one, so the string is cut to the count actually copied: "Download" needs 9 places and ends
// up 8 long.
std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(size_t(length) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

// The control fitted to its caption, its left and top edges kept.
void FitToCaption(HWND link, HyperLink& self) {
  const std::wstring caption = WindowText(link);
  HDC dc = GetDC(link);
  // Measured with the font PaintLink draws with; a fresh context would measure with the system
  // font and the control would get the wrong size.
  HGDIOBJ old = SelectObject(dc, self.font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, caption.c_str(), int(caption.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(link, dc);
  // SWP_NOMOVE makes the two zeros for the position count for nothing.
  SetWindowPos(link, nullptr, 0, 0, extent.cx, extent.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The tooltip finds its tool by the page and link handles, so both must match what AttachLink
// registered. The local address has to live until SendMessageW returns.
void UpdateTooltip(HWND link, HyperLink& self) {
  if (self.tooltip == nullptr) return;
  std::wstring address = self.Address();
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V1_SIZE;
  tool.hwnd = GetParent(link);
  tool.uId = reinterpret_cast<UINT_PTR>(link);
  tool.lpszText = address.data();
  SendMessageW(self.tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void OpenLink(HWND link, HyperLink& self) {
  const int result = self.open(self.Address());
  // The opener follows ShellExecute's convention: values above 32 mean success, the others are
  // error codes that HyperlinkErrorText puts into words. A failed attempt also takes back the
  // visited colour.
  if (result > 32) {
    self.visited = true;
  } else {
    self.visited = false;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxW(GetAncestor(link, GA_ROOT), HyperlinkErrorText(result).c_str(), ApplicationName().c_str(),
                MB_ICONEXCLAMATION | MB_OK);
  }
  InvalidateRect(link, nullptr, TRUE);
}

void PaintLink(HWND link, HyperLink& self) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(link, &ps);
  RECT client;
  GetClientRect(link, &client);
  // The parent is asked for the ground, as a standard static control would do, so the link matches
  // the page. It may set colours in the context while answering, which is why the text mode and
  // colour are set after this call.
  HBRUSH ground = reinterpret_cast<HBRUSH>(
      SendMessageW(GetParent(link), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(link)));
  FillRect(dc, &client, ground != nullptr ? ground : GetSysColorBrush(COLOR_BTNFACE));
  SetBkMode(dc, TRANSPARENT);
  // Hovering wins over visited, and visited over the plain link colour.
  SetTextColor(dc, self.hovered ? GetSysColor(COLOR_HIGHLIGHT) : self.visited ? RGB(85, 26, 139) : RGB(0, 0, 238));
  HGDIOBJ old = SelectObject(dc, self.font);
  const std::wstring caption = WindowText(link);
  DrawTextW(dc, caption.c_str(), int(caption.size()), &client, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  if (GetFocus() == link) DrawFocusRect(dc, &client);
  EndPaint(link, &ps);
}

// The link's accessible name: "Download" and its row's package, as
// "Download ZK37E Writer Software", in the current language.
std::wstring LinkName(HWND link) {
  const UpdatePageRow* row = UpdatePageRowOfLink(GetDlgCtrlID(link));
  if (row == nullptr) return WindowText(link);
  const std::wstring label = WindowText(GetDlgItem(GetParent(link), row->nameId));
  return WideText(DownloadLinkName(NarrowText(label)));
}

// What assistive tools read of a link: a link named after its row, its
// address as value and description, visited as traversed, and "Jump",
// which opens it as a click does. Read through the window's property, so
// the object a tool holds never reaches a freed link.
AccessibleControl LinkFace() {
  AccessibleControl face;
  face.describe = [](HWND link) {
    AccessibleFace f;
    f.name = LinkName(link);
    f.role = ROLE_SYSTEM_LINK;
    f.state = STATE_SYSTEM_LINKED;
    if (HyperLink* self = FindLink(link)) {
      f.value = self->Address();
      f.description = f.value;
      if (self->visited) f.state |= STATE_SYSTEM_TRAVERSED;
      if (self->hovered) f.state |= STATE_SYSTEM_HOTTRACKED;
    }
    // The action's name as the system's own links give it.
    f.defaultAction = WideText(i18n::Tr("Win32Window", "Jump"));
    return f;
  };
  face.act = [](HWND link) { PostMessageW(link, WM_QUORLEX_OPEN_LINK, 0, 0); };
  return face;
}

LRESULT CALLBACK LinkProc(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto& self = *reinterpret_cast<HyperLink*>(data);
  switch (message) {
    case WM_GETOBJECT:
      if (LRESULT answer = AnswerGetObject(link, wParam, lParam, LinkFace())) return answer;
      break;
    case WM_QUORLEX_OPEN_LINK:
      if (IsWindowVisible(link) && IsWindowEnabled(link)) OpenLink(link, self);
      return 0;
    case WM_PAINT:
      PaintLink(link, self);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(link, nullptr, TRUE);
      break;
    case WM_GETDLGCODE: {
      // Enter and Space open the focused link, as they press a button.
      const auto* msg = reinterpret_cast<const MSG*>(lParam);
      if (msg != nullptr && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_SPACE)) {
        return DLGC_WANTMESSAGE;
      }
      break;
    }
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_SPACE) {
        OpenLink(link, self);
        return 0;
      }
      break;
    case WM_LBUTTONUP:
      OpenLink(link, self);
      return 0;
    case WM_SETCURSOR:
      if (HCURSOR hand = LoadCursorW(nullptr, IDC_HAND)) {
        SetCursor(hand);
        return TRUE;
      }
      break;
    case WM_MOUSEMOVE:
      if (!self.hovered) {
        self.hovered = true;
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, link, 0};
        TrackMouseEvent(&track);
        InvalidateRect(link, nullptr, TRUE);
      }
      break;
    case WM_MOUSELEAVE:
      self.hovered = false;
      InvalidateRect(link, nullptr, TRUE);
      break;
    case WM_NCDESTROY:
      if (self.font != nullptr) DeleteObject(self.font);
      RemovePropW(link, kLinkProperty);
      RemoveWindowSubclass(link, LinkProc, kLinkSubclassId);
      delete &self;
      break;
    default:
      break;
  }
  return DefSubclassProc(link, message, wParam, lParam);
}

// Turns one static control of the page into a link; a missing control is passed over. Until the
// subclass is installed the object and its font are freed here, afterwards by LinkProc.
void AttachLink(HWND page, int id, const std::function<int(const std::wstring&)>& open) {
  HWND link = GetDlgItem(page, id);
  if (link == nullptr) return;
  auto* self = new HyperLink;
  self->open = open;
  self->address = WindowText(link);  // "Download" until the scan finds one
  LOGFONTW lf{};
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0));
  // WM_GETFONT gives null for a control that uses the system font, so a stock font then serves as
  // the model for the underlined copy.
  GetObjectW(font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  lf.lfUnderline = TRUE;
  self->font = CreateFontIndirectW(&lf);
  if (!SetWindowSubclass(link, LinkProc, kLinkSubclassId, reinterpret_cast<DWORD_PTR>(self))) {
    DeleteObject(self->font);
    delete self;
    return;
  }
  // Needed by FindLink; without the property the scan's addresses would not reach this link.
  SetPropW(link, kLinkProperty, self);
  // Clicks are reported, and the keyboard can reach the link.
  SetWindowLongW(link, GWL_STYLE, GetWindowLongW(link, GWL_STYLE) | SS_NOTIFY | WS_TABSTOP);
  FitToCaption(link, *self);

  self->tooltip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, page, nullptr, nullptr, nullptr);
  if (self->tooltip != nullptr) {
    TOOLINFOW tool{};
    // The older, shorter structure size, which common controls accept both with and without a
    // version 6 manifest.
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    // The id is a window handle, and the tooltip watches that window's mouse messages itself, so
    // nothing has to be relayed to it.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = page;
    tool.uId = reinterpret_cast<UINT_PTR>(link);
    tool.lpszText = self->address.data();
    SendMessageW(self->tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// --- Scan thread -----------------------------------------------------------

using Shared = UpdateScanShared<HWND>;

// One change the scan hands to the page, in the window's text.
struct ScanChange {
  bool isLink;
  int id;
  std::wstring text;
};

std::wstring TextFromPage(const std::string& bytes) {
  std::wstring wide = WideText(bytes);
  if (wide.empty() && !bytes.empty()) {
    // Not UTF-8: taken byte for byte.
    for (unsigned char c : bytes) wide.push_back(wchar_t(c));
  }
  return wide;
}

// The page carries the change out on its own thread; a page destroyed
// meanwhile makes the call fail at once.
void DeliverToPage(Shared& shared, UpdateScanChange change) {
  const std::optional<HWND> page = shared.LivePage();
  if (!page) return;
  ScanChange wide{change.isLink, change.id, TextFromPage(change.text)};
  SendMessageW(*page, WM_QUORLEX_SCAN, 0, reinterpret_cast<LPARAM>(&wide));
}

void ApplyScanChange(HWND page, const ScanChange& change) {
  HWND control = GetDlgItem(page, change.id);
  if (control == nullptr) return;
  if (!change.isLink) {
    SetWindowTextW(control, change.text.c_str());
    // A version found may be longer than the one the columns were fitted to.
    FitUpdatePage(page);
    return;
  }
  HyperLink* link = FindLink(control);
  if (link == nullptr) return;
  {
    std::lock_guard guard(link->lock);
    link->address = change.text;
  }
  FitToCaption(control, *link);
  UpdateTooltip(control, *link);
}

struct PageState {
  UpdatePageOptions options;
  std::shared_ptr<Shared> shared;
};

INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* state = reinterpret_cast<PageState*>(lParam);
      SetWindowLongPtrW(page, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
      // The captions first: a link is fitted to its caption, in its font.
      SetDialogTexts(page, WindowDialog::kUpdatePage);
      std::function<int(const std::wstring&)> open = state->options.openAddress;
      if (!open) open = OpenWebAddress;
      for (int id : UpdatePageLinkIds()) AttachLink(page, id, open);
      FitUpdatePage(page);
      state->shared = std::make_shared<Shared>(page, ChooseUpdatePageBaseUrl(state->options.baseUrl, {}),
                                               FetchOptions{}, DeliverToPage, nullptr);
      Shared::Start(state->shared);  // no thread: the rows keep their template texts
      return TRUE;
    }
    case WM_QUORLEX_SCAN:
      ApplyScanChange(page, *reinterpret_cast<const ScanChange*>(lParam));
      return TRUE;
    case WM_DESTROY: {
      auto* state = reinterpret_cast<PageState*>(GetWindowLongPtrW(page, GWLP_USERDATA));
      if (state != nullptr && state->shared) state->shared->PageGone();
      return FALSE;
    }
    case WM_NCDESTROY:
      delete reinterpret_cast<PageState*>(GetWindowLongPtrW(page, GWLP_USERDATA));
      SetWindowLongPtrW(page, GWLP_USERDATA, 0);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

// Returns null when the dialog cannot be created. The state is allocated here because it must
// outlast this call; PageProc receives it as the parameter of WM_INITDIALOG.
HWND CreateUpdatePage(HWND parent, UpdatePageOptions options) {
  auto* state = new PageState{std::move(options), nullptr};
  HWND page = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_UPDATE_PAGE), parent, PageProc,
                                 reinterpret_cast<LPARAM>(state));
  if (page == nullptr) {
    delete state;
    return nullptr;
  }
  // Tab and the arrow keys move from the main dialog into the page.
  SetWindowLongW(page, GWL_EXSTYLE, GetWindowLongW(page, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
  return page;
}

std::wstring HyperlinkErrorText(int result) { return WideText(HyperlinkFailureText(result)); }

// Opens web addresses only; anything else could make the shell start a file or a program. Other
// text gives 2, the file-not-found code, so clicking a link whose address is still its caption
// "Download" brings up that message.
int OpenWebAddress(const std::wstring& address) {
  auto startsWith = [&address](const wchar_t* prefix) { return _wcsnicmp(address.c_str(), prefix, wcslen(prefix)) == 0; };
  if (!startsWith(L"http://") && !startsWith(L"https://")) return 2;
  const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOW));
  return int(result);
}

}  // namespace quorlex
