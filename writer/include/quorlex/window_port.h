// What the writer core asks of its window. The Qt window implements it with
// blocking queued calls to the UI thread, the command line on the terminal,
// and tests with a recorder. Calls may come from the worker thread.
#pragma once

#include <string>

namespace quorlex {

class IWindowPort {
 public:
  virtual ~IWindowPort() = default;
  // A message to the progress bar (PBM_SETPOS, PBM_GETPOS); returns the
  // control's answer.
  virtual long SendProgressMessage(unsigned message, long wParam) = 0;
  virtual void SetControlText(int controlId, const std::string& text) = 0;
  virtual void EnableControl(int controlId, bool enable) = 0;
  virtual void ShowControl(int controlId, bool show) = 0;
  // Repaint the whole window (the hint picture follows the connection).
  virtual void InvalidateWindow() = 0;
  // A modal box; returns when the user has dismissed it. An empty caption
  // stands for the application's name.
  virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;
  virtual void Beep(unsigned type) = 0;
  // WM_SETCURSOR to the main window: the pointer is refreshed.
  virtual void RefreshCursor() = 0;
  // The series combo box's selection, or CB_ERR. UI thread only.
  virtual int GetSeriesSelection() = 0;
};

}  // namespace quorlex
