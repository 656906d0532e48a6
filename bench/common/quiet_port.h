// A window port for the benchmarks: it answers at once, shows nothing, and
// keeps the progress position, the last box's text and the series chosen.
#pragma once

#include <string>

#include "quorlex/messages.h"
#include "quorlex/window_port.h"

namespace quorlex {

class QuietPort final : public IWindowPort {
 public:
  long SendProgressMessage(unsigned message, long wParam) override {
    if (message == PBM_SETPOS) pos = wParam;
    return message == PBM_GETPOS ? pos : 0;
  }
  void SetControlText(int, const std::string&) override {}
  void EnableControl(int, bool) override {}
  void ShowControl(int, bool) override {}
  void InvalidateWindow() override {}
  int MessageBox(const std::string& text, const std::string&, unsigned) override {
    last = text;
    return IDOK;
  }
  void Beep(unsigned) override {}
  void RefreshCursor() override {}
  int GetSeriesSelection() override { return selection; }
  long pos = 0;
  int selection = 4;  // ZK37E
  std::string last;
};

}  // namespace quorlex
