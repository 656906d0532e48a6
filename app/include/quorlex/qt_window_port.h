// QtWindowPort: the writer core's window, carried to the UI thread. A call
// made on the UI thread runs at once; a call from the worker runs on the UI
// thread through a blocking queued call, so the worker waits until the
// window has handled it, as with a synchronous window message. The UI
// thread never waits for the worker.
//
// The core holds the port by shared_ptr and its detached worker may outlive
// the window. Calls from the worker are posted to a receiver that lives on
// the UI thread and ends with the dialog, and only while it lives: the
// post is made under a lock that the receiver's end takes too, so no call
// is ever posted to a window (or an application) that is going or gone. A
// call that was posted and not run when the receiver ends is dropped, which
// releases the worker waiting for it; a call that finds the window gone
// does nothing and returns a neutral answer.
#pragma once

#include <QPointer>

#include <memory>

#include "quorlex/window_port.h"

namespace quorlex {

class CQuorlexDlg;

class QtWindowPort final : public IWindowPort {
 public:
  explicit QtWindowPort(CQuorlexDlg* dialog);

  long SendProgressMessage(unsigned message, long wParam) override;
  void SetControlText(int controlId, const std::string& text) override;
  void EnableControl(int controlId, bool enable) override;
  void ShowControl(int controlId, bool show) override;
  void InvalidateWindow() override;
  int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
  void Beep(unsigned type) override;
  void RefreshCursor() override;
  int GetSeriesSelection() override;

  // The UI thread's end of the calls (defined with the port).
  struct Gate;

 private:
  // Runs `call` with the dialog on the UI thread and returns its result, or
  // `absent` when the dialog is gone or no application runs.
  template <typename Result, typename Call>
  Result OnUiThread(Result absent, Call call);

  QPointer<CQuorlexDlg> m_dialog;
  std::shared_ptr<Gate> m_gate;
};

}  // namespace quorlex
