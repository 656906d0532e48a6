// Terminal rendering of what the window would show. The bar is redrawn only
// when its percentage changes.
#include "terminal_port.h"

#include "progress_bar.h"
#include "quorlex/console.h"
#include "quorlex/messages.h"

namespace quorlex {

TerminalPort::TerminalPort(std::FILE* out, std::FILE* err, bool showProgress)
    : m_out(out), m_err(err), m_showProgress(showProgress), m_isTerminal(IsTerminal(out)),
      m_selection(CB_ERR) {}

long TerminalPort::SendProgressMessage(unsigned message, long wParam) {
  std::lock_guard<std::mutex> lock(m_lock);
  if (message == PBM_GETPOS) return m_position;
  if (message != PBM_SETPOS) return 0;
  long old = m_position;
  m_position = wParam;
  DrawProgress(int(wParam));
  return old;
}

void TerminalPort::DrawProgress(int position) {
  if (!m_showProgress || position == m_drawn) return;
  // The bar starts at 0 with every command; a fresh 0 is not worth a line.
  if (m_drawn < 0 && position == 0) return;
  m_drawn = position;
  if (m_isTerminal) {
    std::fprintf(m_out, "\r%s", ProgressBarText(position, 40).c_str());
    m_lineOpen = true;
  } else {
    std::fprintf(m_out, "%d%%\n", position);
  }
  std::fflush(m_out);
}

void TerminalPort::FinishProgress() {
  std::lock_guard<std::mutex> lock(m_lock);
  if (m_lineOpen) std::fputc('\n', m_out);
  m_lineOpen = false;
  std::fflush(m_out);
}

int TerminalPort::MessageBox(const std::string& text, const std::string& caption, unsigned) {
  std::lock_guard<std::mutex> lock(m_lock);
  if (m_lineOpen) {
    std::fputc('\n', m_out);
    m_lineOpen = false;
  }
  m_boxes.push_back(text);
  // One clear line each: link errors on standard error, the rest on output.
  std::string line = text;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  if (caption == "Error") {
    std::fprintf(m_err, "quorlex-cli: %s\n", line.c_str());
    std::fflush(m_err);
  } else {
    std::fprintf(m_out, "%s\n", line.c_str());
    std::fflush(m_out);
  }
  return IDOK;
}

int TerminalPort::GetSeriesSelection() {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_selection;
}

void TerminalPort::SetSeriesSelection(int selection) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_selection = selection;
}

std::vector<std::string> TerminalPort::Boxes() {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_boxes;
}

}  // namespace quorlex
