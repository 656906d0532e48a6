// The command line's window: the progress bar drawn on the terminal (plain
// percentage lines when the output is not a terminal), message boxes
// printed, and the chosen series as the combo box's selection.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "quorlex/window_port.h"

namespace quorlex {

class TerminalPort : public IWindowPort {
 public:
  TerminalPort(std::FILE* out, std::FILE* err, bool showProgress);

  long SendProgressMessage(unsigned message, long wParam) override;
  void SetControlText(int, const std::string&) override {}
  void EnableControl(int, bool) override {}
  void ShowControl(int, bool) override {}
  void InvalidateWindow() override {}
  int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
  void Beep(unsigned) override {}
  void RefreshCursor() override {}
  int GetSeriesSelection() override;

  void SetSeriesSelection(int selection);
  // Ends a progress line left open on a terminal.
  void FinishProgress();
  // Every box text shown so far (caption "Error" ones too).
  std::vector<std::string> Boxes();

 private:
  void DrawProgress(int position);

  std::mutex m_lock;
  std::FILE* m_out;
  std::FILE* m_err;
  bool m_showProgress;
  bool m_isTerminal;
  long m_position = 0;
  int m_drawn = -1;
  bool m_lineOpen = false;
  int m_selection;
  std::vector<std::string> m_boxes;
};

}  // namespace quorlex
