// CQuorlexDlg: the dialog procedure and its message map, the
// initialisation, the painting of the banner and the hint picture,
// dragging, the window menu, the icon buttons and the update-page toggle.
// Every text comes from the shared window texts in the current language
// (dialog_texts.h), in a font that has the language's glyphs.
#include "quorlex_dlg.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "about_box.h"
#include "dialog_layout.h"
#include "dialog_texts.h"
#include "folder_dialog.h"
#include "icon_button.h"
#include "language_font.h"
#include "quorlex/hidapi_backend.h"
#include "quorlex/main_window_model.h"
#include "quorlex/simulated_writer.h"
#include "quorlex/tr.h"
#include "quorlex/ui_languages.h"
#include "quorlex/update_settings.h"
#include "quorlex/window_images.h"
#include "quorlex/window_texts.h"
#include "quorlex/writer_core.h"
#include "resource.h"
#include "text_progress_ctrl.h"
#include "quorlex/wide_text.h"
#include "win32_window_port.h"

namespace quorlex {
namespace {

// A simulated writer's plug event is waiting in the dialog's queue.
constexpr UINT WM_QUORLEX_SIMULATED_DEVICE = WM_APP + 3;

// Pressing in the top 70 pixels of the client area drags the window.
constexpr int kBannerDragLimit = 70;
// The hint picture's top edge in the client area.
constexpr int kConnectHintTop = 180;

HFONT ArialFont(int cellHeight, int weight) {
  return CreateFontW(cellHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, L"Arial");
}

// Draws the bitmap resource `id` at (x, y), stretched to `width` at its own
// height grown from 96 to `dpi` dots per inch; returns false when it cannot
// be loaded.
bool DrawPicture(HINSTANCE instance, HDC dc, int id, int x, int y, int width, int dpi) {
  HBITMAP picture =
      static_cast<HBITMAP>(LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (picture == nullptr) return false;
  BITMAP info{};
  GetObjectW(picture, sizeof info, &info);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, picture);
  if (dpi != 96) SetStretchBltMode(dc, HALFTONE);
  StretchBlt(dc, x, y, width, MulDiv(info.bmHeight, dpi, 96), memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(picture);
  return true;
}

}  // namespace

CQuorlexDlg::CQuorlexDlg(QuorlexDlgOptions options) : m_options(std::move(options)) {
  if (!m_options.backend) {
    if (m_options.simulator) {
      m_options.backend = m_options.simulator;
    } else {
      m_options.backend = std::make_shared<HidapiBackend>();
    }
  }
  // The maker's images from the folder in use (QUORLEX_FIRMWARE_DIR, else
  // the FirmwareFolder setting), the built-in ones for the series it lacks.
  m_pImages = std::make_shared<WindowFirmwareImages>();
  if (m_options.folderChooser == nullptr) {
    m_pOwnChooser = std::make_unique<FileOpenFolderChooser>();
    m_options.folderChooser = m_pOwnChooser.get();
  }
}

CQuorlexDlg::~CQuorlexDlg() {
  if (m_hWnd != nullptr) DestroyWindow(m_hWnd);
  if (m_fontStatus != nullptr) DeleteObject(m_fontStatus);
  if (m_fontSeries != nullptr) DeleteObject(m_fontSeries);
}

bool CQuorlexDlg::Create(HINSTANCE instance) {
  m_hInstance = instance;
  m_hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                          GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  m_hIconSmall = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  HWND window = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, DialogProc,
                                   reinterpret_cast<LPARAM>(this));
  return window != nullptr;
}

INT_PTR CALLBACK CQuorlexDlg::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<CQuorlexDlg*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
    self->m_hWnd = window;
    return self->OnInitDialog();
  }
  auto* self = reinterpret_cast<CQuorlexDlg*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return FALSE;
  const INT_PTR result = self->HandleMessage(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->m_hWnd = nullptr;
  }
  return result;
}

// The message map.
INT_PTR CQuorlexDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITMENU:
      // The simulated writer's item says what choosing it does now.
      if (Simulated() && reinterpret_cast<HMENU>(wParam) == GetSystemMenu(m_hWnd, FALSE)) SetSimulatedWriterItem();
      return FALSE;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == IDM_ABOUTBOX || (wParam & 0xFFF0) == IDM_SIMULATED_WRITER ||
          (wParam & 0xFFF0) == IDM_FIRMWARE_FOLDER ||
          ((wParam & 0xFFF0) >= IDM_LANGUAGE_FIRST && (wParam & 0xFFF0) <= IDM_LANGUAGE_LAST)) {
        OnSysCommand(UINT(wParam), lParam);
        return TRUE;
      }
      return FALSE;
    case WM_PAINT:
      OnPaint();
      return TRUE;
    case WM_ERASEBKGND:
      EraseBackground(reinterpret_cast<HDC>(wParam));
      SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, 1);
      return TRUE;
    case WM_QUERYDRAGICON:
      return reinterpret_cast<INT_PTR>(m_hIcon);
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    case WM_LBUTTONDOWN: {
      POINT point{short(LOWORD(lParam)), short(HIWORD(lParam))};
      return OnLButtonDown(point) ? TRUE : FALSE;
    }
    case WM_DRAWITEM:
      return DrawIconButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_CLOSE:
      DestroyWindow(m_hWnd);
      return TRUE;
    case WM_DESTROY:
      OnDestroy();
      return TRUE;
    case WM_QUORLEX_PORT:
      // Not once the dialog is going: the core was told to stop.
      if (m_bDestroyed) return TRUE;
      Win32WindowPort::RunPortCall(lParam);
      return TRUE;
    case WM_QUORLEX_SIMULATED_DEVICE:
      TakeSimulatedEvents();
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CQuorlexDlg::OnInitDialog() {
  // The window menu: the languages, the firmware folder, a separator and
  // the About item at its end; with the simulated writer, also its plug
  // item.
  if (HMENU menu = GetSystemMenu(m_hWnd, FALSE)) {
    if (HMENU languages = MakeLanguageMenu()) {
      AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(languages),
                  WideText(i18n::Tr(kTextMenuLanguage)).c_str());
    }
    AppendMenuW(menu, MF_STRING, IDM_FIRMWARE_FOLDER, ShownText(kTextMenuFirmwareFolder).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, IDM_ABOUTBOX, ShownText(kTextMenuAbout).c_str());
    if (Simulated()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      AppendMenuW(menu, MF_STRING, IDM_SIMULATED_WRITER, L"");
      SetSimulatedWriterItem();
    }
  }
  // Without a caption the title only names the taskbar button: the
  // program's name, the same in every language.
  SetWindowTextW(m_hWnd, L"Quorlex");
  // The captions and their fonts; the status and series fonts below are
  // made in the language's face as well.
  SetDialogTexts(m_hWnd, WindowDialog::kMain);

  SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIconSmall != nullptr ? m_hIconSmall : m_hIcon));

  // The icon buttons, each named by its window text, drawn over the
  // dialog's own background.
  auto background = [this](HDC dc, const RECT& area) { PaintBackground(dc, area); };
  const std::pair<int, std::pair<i18n::Text, int>> buttons[] = {
      {IDC_BTN_CLOSE, {kTextClose, IDI_CLOSE}},
      {IDC_BTN_MINIMIZE, {kTextMinimize, IDI_MINIMIZE}},
      {IDC_BTN_UPDATE, {kTextSoftwareUpdates, IDI_PAGE_SHOW}},
  };
  for (const auto& [id, named] : buttons) {
    HWND button = GetDlgItem(m_hWnd, id);
    if (AttachIconButton(button, ShownText(named.first).c_str(), background)) {
      SetIconButtonIcon(button, m_hInstance, named.second);
    }
  }

  HWND combo = GetDlgItem(m_hWnd, IDC_COMBO_SERIES);
  for (const std::string& entry : SeriesComboEntries()) {
    const std::wstring wide = WideText(entry);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }

  // The screen's dots per inch: the pixel sizes below are for 96.
  if (HDC screen = GetDC(m_hWnd)) {
    m_dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(m_hWnd, screen);
  }
  if (m_dpi <= 0) m_dpi = 96;
  m_fontSeries = ArialFont(Scaled(20), FW_BOLD);
  SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(FontForLanguage(m_fontSeries)), 0);
  m_fontStatus = ArialFont(Scaled(25), FW_THIN);
  HWND status = GetDlgItem(m_hWnd, IDC_STATIC_STATUS);
  const HFONT statusFont = FontForLanguage(m_fontStatus);
  SendMessageW(status, WM_SETFONT, reinterpret_cast<WPARAM>(statusFont), 0);
  // The controls fitted to their texts; the status label then to its two.
  FitMainDialog(m_hWnd);
  // The label keeps its place but is widened when the longer of its two
  // texts would be cut off in the font at hand; the group box has room.
  if (HDC dc = GetDC(status)) {
    HGDIOBJ old = SelectObject(dc, statusFont);
    LONG widest = 0;
    for (const i18n::Text& text : {kTextDisconnected, kTextConnected}) {
      const std::wstring shown = ShownText(text);
      SIZE extent{};
      GetTextExtentPoint32W(dc, shown.c_str(), int(shown.size()), &extent);
      widest = std::max(widest, extent.cx);
    }
    SelectObject(dc, old);
    ReleaseDC(status, dc);
    RECT r;
    GetClientRect(status, &r);
    if (r.right < widest + 2) {
      SetWindowPos(status, nullptr, 0, 0, widest + 2, r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }

  AttachTextProgress(GetDlgItem(m_hWnd, IDC_PROGRESS));
  HideTransformControls(true);

  m_pageUpdate = CreateUpdatePage(m_hWnd, m_options.updatePage);
  PlaceUpdatePage();

  // The writer core and its worker.
  m_pPort = std::make_shared<Win32WindowPort>(m_hWnd);
  // What the core shows while the page is up stays under it until the
  // page goes.
  m_pPort->SetCoverCheck([this](HWND control) { return PageCovers(control); });
  CWriterCore::Options core;
  core.backend = m_options.backend;
  core.window = m_pPort;
  core.resources = m_pImages.get();
  m_pCore = std::make_shared<CWriterCore>(std::move(core));
  m_pCore->StartWorker();

  // The simulated writer reports its plugging from its own thread.
  if (m_options.simulator) {
    m_simEvents = std::make_shared<SimulatedEvents>();
    m_simEvents->window = m_hWnd;
    std::weak_ptr<SimulatedEvents> events = m_simEvents;
    m_options.simulator->SetHotplugListener([events](unsigned event, const std::string& path) {
      auto shared = events.lock();
      if (!shared) return;
      std::lock_guard lock(shared->lock);
      if (shared->window == nullptr) return;
      shared->pending.emplace_back(event, path);
      PostMessageW(shared->window, WM_QUORLEX_SIMULATED_DEVICE, 0, 0);
    });
  }
  return TRUE;
}

void CQuorlexDlg::TakeSimulatedEvents() {
  if (!m_simEvents) return;
  std::deque<std::pair<unsigned, std::string>> pending;
  {
    std::lock_guard lock(m_simEvents->lock);
    pending.swap(m_simEvents->pending);
  }
  // DBT_DEVTYP_DEVICEINTERFACE
  for (const auto& [event, path] : pending) OnDeviceChange(event, 5, path);
}

void CQuorlexDlg::HideTransformControls(bool bHide) {
  for (int id : TransformControls()) ShowWindow(GetDlgItem(m_hWnd, id), bHide ? SW_HIDE : SW_SHOWNORMAL);
}

// --- Painting ----------------------------------------------------------------

void CQuorlexDlg::PaintBackground(HDC dc, const RECT& area) {
  RECT client;
  GetClientRect(m_hWnd, &client);
  RECT all{0, 0, area.right - area.left, area.bottom - area.top};
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  DrawPicture(m_hInstance, dc, IDB_BANNER, -area.left, -area.top, client.right, m_dpi);
  if (m_pCore && m_pCore->m_bConnected.load() == 0) {
    DrawPicture(m_hInstance, dc, IDB_CONNECT_HINT, -area.left, Scaled(kConnectHintTop) - area.top, client.right, m_dpi);
  }
}

void CQuorlexDlg::OnPaint() {
  RECT client;
  GetClientRect(m_hWnd, &client);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(m_hWnd, &ps);
  if (IsIconic(m_hWnd)) {
    SendMessageW(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, m_hIcon);
  } else {
    // Each picture is stretched to the client width at its own height
    // (grown with the screen's dots per inch); nothing is drawn over the
    // update page while it is shown.
    ExcludePage(dc);
    DrawPicture(m_hInstance, dc, IDB_BANNER, 0, 0, client.right, m_dpi);
    if (m_pCore && m_pCore->m_bConnected.load() == 0) {
      DrawPicture(m_hInstance, dc, IDB_CONNECT_HINT, 0, Scaled(kConnectHintTop), client.right, m_dpi);
    }
  }
  EndPaint(m_hWnd, &ps);
}

// --- Mouse and window menu ----------------------------------------------------

bool CQuorlexDlg::OnLButtonDown(POINT point) {
  if (point.y >= Scaled(kBannerDragLimit)) return false;
  // The system runs its window-moving loop, as for a press on a caption.
  ClientToScreen(m_hWnd, &point);
  SendMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
  return true;
}

void CQuorlexDlg::OnSysCommand(UINT id, LPARAM) {
  switch (id & 0xFFF0) {
    case IDM_ABOUTBOX: {
      const std::vector<AboutImageRow> rows = AboutImageRows(m_pImages->Images());
      DialogBoxParamW(m_hInstance, MAKEINTRESOURCEW(IDD_ABOUTBOX), m_hWnd, AboutBoxProc, reinterpret_cast<LPARAM>(&rows));
      break;
    }
    case IDM_FIRMWARE_FOLDER:
      OnFirmwareFolder();
      break;
    case IDM_SIMULATED_WRITER:
      ToggleSimulatedWriter();
      break;
    default:
      if ((id & 0xFFF0) >= IDM_LANGUAGE_FIRST && (id & 0xFFF0) <= IDM_LANGUAGE_LAST) {
        OnLanguageChosen(((id & 0xFFF0) - IDM_LANGUAGE_FIRST) / 0x10);
      }
      break;
  }
}

void CQuorlexDlg::SetSimulatedWriterItem() {
  HMENU menu = GetSystemMenu(m_hWnd, FALSE);
  if (menu == nullptr || !m_options.simulator) return;
  // The key that does the same is named after a tab, as menus show keys.
  const std::wstring item = ShownText(m_options.simulator->IsPlugged() ? kTextMenuUnplugSimulated : kTextMenuPlugInSimulated) + L"\tF8";
  ModifyMenuW(menu, IDM_SIMULATED_WRITER, MF_BYCOMMAND | MF_STRING, IDM_SIMULATED_WRITER, item.c_str());
}

HMENU CQuorlexDlg::MakeLanguageMenu() {
  HMENU menu = CreatePopupMenu();
  if (menu == nullptr) return nullptr;
  // The system's choice, then each language in its own name, so that a
  // user finds theirs whatever the window shows now.
  m_languageCodes = {std::string()};
  for (const i18n::Language& language : i18n::Languages()) {
    if (language.offered) m_languageCodes.push_back(language.code);
  }
  const std::string setting = i18n::NormalizeLanguage(ReadLanguageSetting());
  for (size_t i = 0; i < m_languageCodes.size() && IDM_LANGUAGE_FIRST + 0x10 * i <= IDM_LANGUAGE_LAST; ++i) {
    std::string name = i18n::Tr(kTextSystemLanguage);
    for (const i18n::Language& language : i18n::Languages()) {
      if (i > 0 && language.code == m_languageCodes[i]) name = language.nativeName;
    }
    const UINT id = UINT(IDM_LANGUAGE_FIRST + 0x10 * i);
    AppendMenuW(menu, MF_STRING | (m_languageCodes[i] == setting ? MF_CHECKED : MF_UNCHECKED), id, WideText(name).c_str());
  }
  return menu;
}

void CQuorlexDlg::OnLanguageChosen(size_t index) {
  if (m_bDestroyed || index >= m_languageCodes.size()) return;
  const std::string code = m_languageCodes[index];
  std::string error;
  if (!WriteLanguageSetting(code, &error)) {
    m_pPort->MessageBox(i18n::Fill(i18n::Tr(kTextLanguageNotRemembered), {error}), "",
                        MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (HMENU menu = GetSystemMenu(m_hWnd, FALSE)) {
    const UINT chosen = UINT(IDM_LANGUAGE_FIRST + 0x10 * index);
    for (size_t i = 0; i < m_languageCodes.size(); ++i) {
      const UINT id = UINT(IDM_LANGUAGE_FIRST + 0x10 * i);
      CheckMenuItem(menu, id, MF_BYCOMMAND | (id == chosen ? MF_CHECKED : MF_UNCHECKED));
    }
  }
  // The writer core sets some captions itself as the connection changes,
  // in the language of the moment: the window shows one language only from
  // a fresh start.
  if (i18n::ChooseLanguage(std::string(), code, SystemUiLanguages()) == i18n::CurrentLanguage()) return;
  m_pPort->MessageBox(i18n::Tr(kTextLanguageNextStart), "", MB_OK);
}

void CQuorlexDlg::ToggleSimulatedWriter() {
  if (!m_options.simulator || m_bDestroyed) return;
  m_options.simulator->TogglePlugged();
}

// --- Handlers -----------------------------------------------------------------

void CQuorlexDlg::OnCommand(int id, int code, HWND control) {
  // "Close", Escape and Enter without a default button end the dialog;
  // Escape ends it also while "Close" is hidden by the connection.
  if (id == IDOK || id == IDCANCEL) {
    if (control != nullptr && code != BN_CLICKED) return;
    // Over the update page, whose controls hide "Close", Escape leaves the
    // page as in the Linux window.
    if (id == IDCANCEL && m_pageUpdate != nullptr && IsWindowVisible(m_pageUpdate)) {
      OnBnClickedUpdate();
      return;
    }
    DestroyWindow(m_hWnd);
    return;
  }
  // The Language submenu's items come as commands, not as system commands
  // (the submenu is not the window menu itself).
  if (control == nullptr && id >= IDM_LANGUAGE_FIRST && id <= IDM_LANGUAGE_LAST && (id & 0xF) == 0) {
    OnLanguageChosen(size_t(id - IDM_LANGUAGE_FIRST) / 0x10);
    return;
  }
  // A control the user cannot see cannot be clicked: a hidden "Transform"
  // that Enter or an assistive tool presses anyway does nothing.
  if (control != nullptr && !IsWindowVisible(control)) return;
  switch (id) {
    case IDC_BTN_TRANSFORM:
      if (code == BN_CLICKED) m_pCore->OnBnClickedTransform();
      break;
    case IDC_BTN_CONNECT:
      if (code == BN_CLICKED) m_pCore->OnBnClickedConnect();
      break;
    case IDC_BTN_MINIMIZE:
      if (code == BN_CLICKED) PostMessageW(m_hWnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      break;
    case IDC_BTN_CLOSE:
      if (code == BN_CLICKED) PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
      break;
    case IDC_COMBO_SERIES:
      if (code == CBN_SELCHANGE) OnCbnSelchangeSeries();
      break;
    case IDC_BTN_UPDATE:
      if (code == BN_CLICKED) OnBnClickedUpdate();
      break;
    default:
      break;
  }
}

void CQuorlexDlg::OnBnClickedUpdate() {
  if (m_pageUpdate == nullptr) return;
  HWND toggle = GetDlgItem(m_hWnd, IDC_BTN_UPDATE);
  if (IsWindowVisible(m_pageUpdate)) {
    ShowWindow(m_pageUpdate, SW_HIDE);
    SetIconButtonIcon(toggle, m_hInstance, IDI_PAGE_SHOW);
    UncoverControls();
  } else {
    CoverControls();
    SetWindowPos(m_pageUpdate, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetIconButtonIcon(toggle, m_hInstance, IDI_PAGE_HIDE);
  }
  KeepFocusReachable(m_hWnd);
}

// --- The update page over the dialog's controls -------------------------------

int CQuorlexDlg::Scaled(int pixels) const { return MulDiv(pixels, m_dpi, 96); }

void CQuorlexDlg::PlaceUpdatePage() {
  if (m_pageUpdate == nullptr) return;
  // Hidden, at the top of the sibling order, over every control of the
  // template. At a higher DPI the dialog units grow with the font, a little
  // more than the dots per inch: the page reaches the client area's edges.
  RECT client;
  GetClientRect(m_hWnd, &client);
  const int top = Scaled(80);
  const int width = std::max<int>(Scaled(535), client.right);
  const int height = std::max<int>(Scaled(300), client.bottom - top);
  SetWindowPos(m_pageUpdate, HWND_TOP, 0, top, width, height, SWP_HIDEWINDOW | SWP_NOACTIVATE);
}

bool CQuorlexDlg::UnderPage(HWND control) const {
  if (m_pageUpdate == nullptr || control == nullptr || control == m_pageUpdate || GetParent(control) != m_hWnd) {
    return false;
  }
  RECT page, rect, common;
  GetWindowRect(m_pageUpdate, &page);
  GetWindowRect(control, &rect);
  return IntersectRect(&common, &page, &rect) != FALSE;
}

bool CQuorlexDlg::PageCovers(HWND control) const {
  return m_pageUpdate != nullptr && IsWindowVisible(m_pageUpdate) && UnderPage(control);
}

void CQuorlexDlg::CoverControls() {
  // Every control the page will lie over goes from sight, from the mouse,
  // from Tab and from assistive tools until the page goes.
  m_covered.clear();
  for (HWND child = GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child) || !UnderPage(child)) continue;
    ShowWindow(child, SW_HIDE);
    m_covered.push_back(child);
  }
}

void CQuorlexDlg::UncoverControls() {
  // The connection look as it stands now: what the page covered comes
  // back, the transform controls only while connected. What changed under
  // the page (an unplug, a connect) is in it; texts and enabled states were
  // kept on the hidden controls.
  for (HWND child : m_covered) {
    const int id = GetDlgCtrlID(child);
    if (IsTransformControl(id)) continue;
    if (IsWindow(child)) ShowWindow(child, SW_SHOWNORMAL);
  }
  m_covered.clear();
  // Connect is hidden while the page shows, whatever covers it.
  ShowWindow(GetDlgItem(m_hWnd, IDC_BTN_CONNECT), SW_SHOWNORMAL);
  HideTransformControls(!m_pCore || m_pCore->m_bConnected.load() == 0);
}

void CQuorlexDlg::ExcludePage(HDC dc) const {
  if (m_pageUpdate == nullptr || !IsWindowVisible(m_pageUpdate)) return;
  RECT page;
  GetWindowRect(m_pageUpdate, &page);
  MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&page), 2);
  ExcludeClipRect(dc, page.left, page.top, page.right, page.bottom);
}

void CQuorlexDlg::EraseBackground(HDC dc) {
  RECT client;
  GetClientRect(m_hWnd, &client);
  const int saved = SaveDC(dc);
  ExcludePage(dc);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RestoreDC(dc, saved);
}

void CQuorlexDlg::OnCbnSelchangeSeries() {
  m_pCore->OnCbnSelchangeSeries();
  const std::string text =
      PreparedImageBoxText(m_pCore->LoadedImageInfo(), m_pCore->ImageError(), m_pCore->m_bConnected.load() == 1,
                           m_options.backend->ReachesRealWriters());
  if (!text.empty()) m_pPort->MessageBox(text, "", MB_OK | MB_ICONEXCLAMATION);
}

void CQuorlexDlg::OnFirmwareFolder() {
  if (m_bDestroyed) return;
  // The system's dialog is modal to the window.
  if (m_pOwnChooser && m_pOwnChooser.get() == m_options.folderChooser) {
    static_cast<FileOpenFolderChooser*>(m_pOwnChooser.get())->SetOwner(m_hWnd);
  }
  const std::optional<std::string> folder = m_options.folderChooser->ChooseFolder(FirmwareFolderDialogStart(*m_pImages));
  if (!folder) return;
  const std::string note = ApplyFirmwareFolderChoice(*folder, *m_pImages);
  if (!note.empty()) m_pPort->MessageBox(note, "", MB_OK | MB_ICONEXCLAMATION);
  // The chosen series takes its image from the folder now in use.
  if (SendDlgItemMessageW(m_hWnd, IDC_COMBO_SERIES, CB_GETCURSEL, 0, 0) != CB_ERR) OnCbnSelchangeSeries();
}

int CQuorlexDlg::OnDeviceChange(unsigned event, unsigned deviceType, const std::string& path) {
  if (m_bDestroyed || !m_pCore) return 1;
  return m_pCore->OnDeviceChange(event, deviceType, path);
}

void CQuorlexDlg::OnDestroy() {
  if (m_bDestroyed) return;
  m_bDestroyed = true;
  // The worker ends at once and is not waited for; the port lets no call
  // reach the dialog from now on.
  if (m_pCore) m_pCore->OnDestroy();
  if (m_pPort) m_pPort->Detach();
  ForgetParkedFocus(m_hWnd);
  if (m_simEvents) {
    std::lock_guard lock(m_simEvents->lock);
    m_simEvents->window = nullptr;
  }
  if (m_options.simulator) m_options.simulator->SetHotplugListener({});
  if (m_pageUpdate != nullptr) {
    DestroyWindow(m_pageUpdate);
    m_pageUpdate = nullptr;
  }
  PostQuitMessage(0);
}

}  // namespace quorlex
