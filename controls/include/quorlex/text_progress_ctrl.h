// CTextProgressCtrl: the main window's progress bar. It keeps its own
// position, range, step, colours and an optional text, answers the classic
// progress-bar messages (PBM_*, WM_SETTEXT, WM_GETTEXT, WM_TPC_*) through
// SendMessage, and paints the bar double-buffered with the percentage (or
// the custom text) centred across it in two colours, split at the bar's
// edge, so the text stays readable over both the filled and the empty part.
// A position change repaints at once, and only when the filled extent moves
// by at least one pixel. UI thread only. Assistive tools see it as a
// progress bar whose value is the position and whose value text is the
// text drawn; every change of either is announced. The state and the
// message rules are the shared TextProgressModel; this class draws and
// delivers.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

#include "quorlex/messages.h"
#include "quorlex/text_progress_model.h"

namespace quorlex {

// A colour as 0x00BBGGRR; CLR_DEFAULT selects the system colour.
using COLORREF = std::uint32_t;
constexpr COLORREF CLR_DEFAULT = kProgressDefaultColour;

// Style flag: the bar fills from the bottom and shows no text.
constexpr unsigned PBS_VERTICAL = 0x04;

// Filled in by PBM_GETRANGE when its lParam points at one.
struct PBRANGE {
  int iLow;
  int iHigh;
};

class CTextProgressCtrl : public QWidget {
  Q_OBJECT

 public:
  explicit CTextProgressCtrl(QWidget* parent = nullptr);

  // The message entry point. Pointers travel in lParam as for the classic
  // control: WM_SETTEXT takes a const char* (UTF-8, may be null), WM_GETTEXT
  // a char* buffer of wParam bytes, PBM_GETRANGE a PBRANGE* (may be null).
  // Unknown messages return 0.
  long SendMessage(unsigned msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

  // The PBS_VERTICAL style.
  void setVertical(bool vertical);
  bool isVertical() const { return (m_uStyle & PBS_VERTICAL) != 0; }

  // The text drawn across the bar: the custom text, else the percentage;
  // empty while the range is empty.
  QString DisplayText() const;

  // Number of paint events handled so far, for tests and benchmarks.
  int PaintCount() const { return m_nPaintCount; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void AnnounceValue();
  QColor BarColor() const;
  QColor EmptyColor() const;

  TextProgressModel<char, PBRANGE> m_model;
  int m_uTextFormat = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;

  unsigned m_uStyle = 0;
  int m_nPaintCount = 0;
};

}  // namespace quorlex
