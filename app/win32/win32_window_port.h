// The window port of the Win32 window: what the writer core asks of the
// window (progress, control texts, visibility, repaint, message boxes,
// beeps), carried out on the UI thread. A call from the worker thread is
// sent to the dialog as WM_QUORLEX_PORT and waits until the UI thread has
// run it; a call on the UI thread runs at once. Once the dialog is being
// destroyed (Detach), calls do nothing and return as a dismissed box would.
#pragma once

#include <windows.h>
#undef MessageBox

#include <functional>
#include <mutex>
#include <string>

#include "quorlex/window_port.h"

namespace quorlex {

// The private message that carries a port call to the dialog: lParam is a
// std::function<void()>* that the dialog runs (RunPortCall).
constexpr UINT WM_QUORLEX_PORT = WM_APP + 1;

class Win32WindowPort final : public IWindowPort {
 public:
  // `dialog` is the main dialog; the calling thread is its UI thread.
  explicit Win32WindowPort(HWND dialog);

  // The dialog is going away: no call reaches it from now on.
  void Detach();

  // Tells whether a control lies under the update page while it is shown:
  // such a control is not shown by ShowControl (the dialog shows what the
  // connection look holds when the page goes). Set before the core starts.
  void SetCoverCheck(std::function<bool(HWND control)> covered) { m_covered = std::move(covered); }

  // The dialog's handling of WM_QUORLEX_PORT.
  static LRESULT RunPortCall(LPARAM lParam);

  long SendProgressMessage(unsigned message, long wParam) override;
  void SetControlText(int controlId, const std::string& text) override;
  void EnableControl(int controlId, bool enable) override;
  void ShowControl(int controlId, bool show) override;
  void InvalidateWindow() override;
  int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
  void Beep(unsigned type) override;
  void RefreshCursor() override;
  int GetSeriesSelection() override;

 private:
  // Runs `call` on the UI thread with the dialog's handle; false when the
  // dialog is gone (then `call` did not run).
  bool OnUiThread(const std::function<void(HWND)>& call);

  std::mutex m_lock;
  HWND m_hDialog;
  DWORD m_uiThread;
  std::function<bool(HWND)> m_covered;
};

// Gives the keyboard focus back to the dialog's first reachable control
// when the focused one was hidden or disabled (only while the dialog is the
// active window). The control that lost it takes it back when it is
// enabled or shown again while the focus still waits where it was put
// (Connect, disabled while it connects, keeps the focus through it).
void KeepFocusReachable(HWND dialog, HWND lostFocus = nullptr);
void ReturnParkedFocus(HWND dialog, HWND control);
// Drops what ReturnParkedFocus keeps on the dialog (before it is destroyed).
void ForgetParkedFocus(HWND dialog);

// The caption of the boxes that name the application: the executable's
// base name.
std::wstring ApplicationName();

}  // namespace quorlex
