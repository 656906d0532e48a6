// The window port behind the core's calls, silenced once the window closes.
#include "quorlex/worker_window.h"

#include "quorlex/messages.h"

namespace quorlex {

namespace {

// What the worker talks to once it was told to stop: nothing.
class NullWindowPort final : public IWindowPort {
 public:
  long SendProgressMessage(unsigned, long) override { return 0; }
  void SetControlText(int, const std::string&) override {}
  void EnableControl(int, bool) override {}
  void ShowControl(int, bool) override {}
  void InvalidateWindow() override {}
  int MessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
  void Beep(unsigned) override {}
  void RefreshCursor() override {}
  int GetSeriesSelection() override { return CB_ERR; }
};

}  // namespace

WorkerWindow::WorkerWindow(std::shared_ptr<IWindowPort> window)
    : m_window(std::move(window)), m_silentWindow(std::make_unique<NullWindowPort>()) {}

IWindowPort& WorkerWindow::Port() {
  if (m_bStop.load()) return *m_silentWindow;
  return *m_window;
}

void WorkerWindow::SetProgress(int position) { Port().SendProgressMessage(PBM_SETPOS, position); }

int WorkerWindow::GetProgress() { return int(Port().SendProgressMessage(PBM_GETPOS, 0)); }

void WorkerWindow::HideTransformControls(bool hide) {
  for (int id : {IDC_PROGRESS, IDC_COMBO_SERIES, IDC_STATIC_SERIES, IDC_BTN_TRANSFORM, IDCANCEL})
    Port().ShowControl(id, !hide);
}

}  // namespace quorlex
