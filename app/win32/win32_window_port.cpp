// Win32WindowPort: the writer core's calls, carried out on the dialog's
// thread. The worker waits in SendMessageW until the UI thread has run the
// call; the UI thread never waits for the worker, so this cannot deadlock.
// A dialog destroyed meanwhile makes SendMessageW fail at once, and Detach
// keeps later calls away from a handle that may be reused.
#include "win32_window_port.h"

#include "resource.h"
#include "wide_text.h"

namespace quorlex {

Win32WindowPort::Win32WindowPort(HWND dialog) : m_hDialog(dialog), m_uiThread(GetCurrentThreadId()) {}

void Win32WindowPort::Detach() {
  std::lock_guard lock(m_lock);
  m_hDialog = nullptr;
}

LRESULT Win32WindowPort::RunPortCall(LPARAM lParam) {
  auto* call = reinterpret_cast<std::function<void()>*>(lParam);
  if (call != nullptr) (*call)();
  return 1;
}

bool Win32WindowPort::OnUiThread(const std::function<void(HWND)>& call) {
  HWND dialog;
  {
    std::lock_guard lock(m_lock);
    dialog = m_hDialog;
  }
  if (dialog == nullptr) return false;
  if (GetCurrentThreadId() == m_uiThread) {
    call(dialog);
    return true;
  }
  bool ran = false;
  std::function<void()> wrapped = [this, &call, &ran] {
    HWND current;
    {
      std::lock_guard lock(m_lock);
      current = m_hDialog;
    }
    if (current == nullptr) return;
    call(current);
    ran = true;
  };
  SendMessageW(dialog, WM_QUORLEX_PORT, 0, reinterpret_cast<LPARAM>(&wrapped));
  return ran;
}

// The control that lost the focus and where the focus went meanwhile, kept
// as properties of the dialog.
constexpr wchar_t kFocusLostProperty[] = L"QuorlexFocusLost";
constexpr wchar_t kFocusParkedProperty[] = L"QuorlexFocusParked";

void KeepFocusReachable(HWND dialog, HWND lostFocus) {
  // Hiding or disabling the focused control leaves the keyboard focus on
  // nothing (or on the dialog itself), where Tab, Enter and Escape do
  // nothing: it moves to the first control that Tab reaches.
  if (GetActiveWindow() != dialog) return;
  HWND focus = GetFocus();
  const bool lost = focus == nullptr || focus == dialog ||
                    (IsChild(dialog, focus) && (!IsWindowVisible(focus) || !IsWindowEnabled(focus)));
  if (!lost) return;
  if (HWND next = GetNextDlgTabItem(dialog, nullptr, FALSE)) {
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
    // Disabling the focused control leaves the focus on nothing: the
    // caller names the control that had it.
    if (lostFocus == nullptr && focus != nullptr && focus != dialog && IsChild(dialog, focus)) lostFocus = focus;
    if (lostFocus != nullptr) {
      SetPropW(dialog, kFocusLostProperty, lostFocus);
      SetPropW(dialog, kFocusParkedProperty, next);
    }
  }
}

void ForgetParkedFocus(HWND dialog) {
  RemovePropW(dialog, kFocusLostProperty);
  RemovePropW(dialog, kFocusParkedProperty);
}

void ReturnParkedFocus(HWND dialog, HWND control) {
  auto lost = static_cast<HWND>(GetPropW(dialog, kFocusLostProperty));
  if (lost == nullptr) return;
  auto parked = static_cast<HWND>(GetPropW(dialog, kFocusParkedProperty));
  if (GetFocus() != parked) {
    // The user moved on: the focus stays where it is.
    ForgetParkedFocus(dialog);
    return;
  }
  if (lost != control || !IsWindowVisible(control) || !IsWindowEnabled(control)) return;
  ForgetParkedFocus(dialog);
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

long Win32WindowPort::SendProgressMessage(unsigned message, long wParam) {
  long result = 0;
  OnUiThread([&](HWND dialog) {
    result = long(SendDlgItemMessageW(dialog, IDC_PROGRESS, message, WPARAM(wParam), 0));
  });
  return result;
}

void Win32WindowPort::SetControlText(int controlId, const std::string& text) {
  OnUiThread([&](HWND dialog) { SetDlgItemTextW(dialog, controlId, WideText(text).c_str()); });
}

void Win32WindowPort::EnableControl(int controlId, bool enable) {
  OnUiThread([&](HWND dialog) {
    HWND control = GetDlgItem(dialog, controlId);
    const bool focused = control != nullptr && GetFocus() == control;
    EnableWindow(control, enable ? TRUE : FALSE);
    KeepFocusReachable(dialog, focused ? control : nullptr);
    if (enable) ReturnParkedFocus(dialog, control);
  });
}

void Win32WindowPort::ShowControl(int controlId, bool show) {
  OnUiThread([&](HWND dialog) {
    HWND control = GetDlgItem(dialog, controlId);
    // Under the shown update page a control stays hidden.
    if (show && m_covered && m_covered(control)) return;
    const bool focused = control != nullptr && GetFocus() == control;
    ShowWindow(control, show ? SW_SHOWNORMAL : SW_HIDE);
    KeepFocusReachable(dialog, focused ? control : nullptr);
    if (show) ReturnParkedFocus(dialog, control);
  });
}

void Win32WindowPort::InvalidateWindow() {
  // The dialog paints its pictures under the controls, so the controls are
  // repainted after it, in one go.
  OnUiThread([](HWND dialog) {
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  });
}

int Win32WindowPort::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
  int answer = IDOK;
  OnUiThread([&](HWND dialog) {
    const std::wstring title = caption.empty() ? ApplicationName() : WideText(caption);
    answer = MessageBoxW(dialog, WideText(text).c_str(), title.c_str(), type);
    // The box handed the activation back to its owner; where the system
    // left no window of the program active, the dialog takes it again.
    if (GetActiveWindow() == nullptr) SetActiveWindow(dialog);
    KeepFocusReachable(dialog);
  });
  return answer;
}

void Win32WindowPort::Beep(unsigned type) { MessageBeep(type); }

void Win32WindowPort::RefreshCursor() {
  OnUiThread([](HWND dialog) {
    POINT point;
    if (!GetCursorPos(&point)) return;
    HWND under = WindowFromPoint(point);
    if (under == dialog || IsChild(dialog, under)) {
      SendMessageW(under, WM_SETCURSOR, WPARAM(under), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    }
  });
}

int Win32WindowPort::GetSeriesSelection() {
  int selection = -1;  // CB_ERR
  OnUiThread([&](HWND dialog) {
    selection = int(SendDlgItemMessageW(dialog, IDC_COMBO_SERIES, CB_GETCURSEL, 0, 0));
  });
  return selection;
}

std::wstring ApplicationName() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring name(path, length);
  const size_t slash = name.find_last_of(L"\\/");
  if (slash != std::wstring::npos) name.erase(0, slash + 1);
  const size_t dot = name.rfind(L'.');
  if (dot != std::wstring::npos) name.erase(dot);
  return name.empty() ? std::wstring(L"Quorlex") : name;
}

}  // namespace quorlex
