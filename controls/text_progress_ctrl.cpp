// The text progress bar: message handling, the repaint rule for position
// changes, and the double-buffered painting of the bar and its two-colour
// text.
#include "quorlex/text_progress_ctrl.h"

#include <QAccessible>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "quorlex/mem_dc.h"
#include "quorlex/text_progress_accessible.h"

namespace quorlex {
namespace {

// Widget extents are far below this; a fraction far outside the range
// saturates here instead of overflowing the int conversion.
constexpr double kExtentLimit = 1 << 24;

// Marks "no bar can be drawn" (an empty range); differs from every extent a
// valid range yields, so the first position after the range becomes valid
// again repaints.
constexpr int kNoBar = std::numeric_limits<int>::min();

int TruncSaturated(double value, double limit) {
  if (std::isnan(value)) {
    return 0;
  }
  return static_cast<int>(std::clamp(value, -limit, limit));
}

// Message parameters carry signed ints in their low 32 bits.
int IntParam(std::uintptr_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }
std::uintptr_t ToParam(int value) { return static_cast<std::uintptr_t>(static_cast<std::intptr_t>(value)); }

// Position arithmetic wraps like the 32-bit control does instead of
// overflowing.
int WrapAdd(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

QColor FromColorRef(COLORREF color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

// A rectangle from its edges, right and bottom exclusive; edges that cross
// give an empty rectangle.
QRect FromEdges(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) {
    return QRect();
  }
  return QRect(left, top, right - left, bottom - top);
}

long PackRange(int low, int high) {
  return static_cast<long>((static_cast<std::uint32_t>(low) & 0xFFFFu) |
                           ((static_cast<std::uint32_t>(high) & 0xFFFFu) << 16));
}

}  // namespace

CTextProgressCtrl::CTextProgressCtrl(QWidget* parent) : QWidget(parent) { InstallTextProgressAccessibility(); }

QString CTextProgressCtrl::DisplayText() const {
  if (!m_strCustomText.empty()) {
    return QString::fromUtf8(m_strCustomText.data(), static_cast<qsizetype>(m_strCustomText.size()));
  }
  if (m_nRangeMin >= m_nRangeMax) {
    return QString();
  }
  return QString::number(TruncSaturated(Fraction() * 100.0, std::numeric_limits<int>::max())) + "%";
}

void CTextProgressCtrl::AnnounceValue() {
  // Assistive tools follow the bar without the focus on it: the value and
  // its text are read again on this event.
  QAccessibleValueChangeEvent event(this, m_nPos);
  QAccessible::updateAccessibility(&event);
}

long CTextProgressCtrl::SendMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (msg) {
    case WM_SETTEXT:
      return SetText(reinterpret_cast<const char*>(lParam));
    case WM_GETTEXT:
      return GetText(static_cast<std::size_t>(wParam), reinterpret_cast<char*>(lParam));
    case PBM_DELTAPOS:
      return SendMessage(PBM_SETPOS, ToParam(WrapAdd(m_nPos, IntParam(wParam))));
    case PBM_GETPOS:
      return m_nPos;
    case PBM_GETRANGE:
      if (lParam != 0) {
        auto* range = reinterpret_cast<PBRANGE*>(lParam);
        range->iLow = m_nRangeMin;
        range->iHigh = m_nRangeMax;
      }
      return wParam != 0 ? m_nRangeMin : m_nRangeMax;
    case PBM_SETBARCOLOR: {
      update();
      const COLORREF previous = m_crBar;
      m_crBar = static_cast<COLORREF>(lParam);
      return static_cast<long>(previous);
    }
    case PBM_SETBKCOLOR: {
      update();
      const COLORREF previous = m_crBarBk;
      m_crBarBk = static_cast<COLORREF>(lParam);
      return static_cast<long>(previous);
    }
    case PBM_SETPOS:
      return SetPos(IntParam(wParam));
    case PBM_SETRANGE:
      return SetRange(static_cast<int>(lParam & 0xFFFF), static_cast<int>((lParam >> 16) & 0xFFFF));
    case PBM_SETRANGE32:
      return SetRange(IntParam(wParam), IntParam(static_cast<std::uintptr_t>(lParam)));
    case PBM_SETSTEP: {
      const int previous = m_nStep;
      m_nStep = IntParam(wParam);
      return previous;
    }
    case PBM_STEPIT:
      return SendMessage(PBM_SETPOS, ToParam(WrapAdd(m_nPos, m_nStep)));
    case WM_TPC_SETTEXTCOLOR: {
      update();
      const COLORREF previous = m_crText;
      m_crText = static_cast<COLORREF>(lParam);
      return static_cast<long>(previous);
    }
    case WM_TPC_SHOWTEXT:
      return SetShowText(wParam);
    default:
      return 0;
  }
}

void CTextProgressCtrl::setVertical(bool vertical) {
  const unsigned style = vertical ? (m_uStyle | PBS_VERTICAL) : (m_uStyle & ~PBS_VERTICAL);
  if (style == m_uStyle) {
    return;
  }
  m_uStyle = style;
  m_nLastBarWidth = -1;  // the filled extent is now measured the other way
  update();
}

long CTextProgressCtrl::SetPos(int pos) {
  const int previous = m_nPos;
  m_nPos = pos;
  // The extent is taken along the direction the bar fills, so a vertical
  // bar repaints when its filled height moves.
  const int extent = FilledExtent(isVertical() ? height() : width());
  if (extent != m_nLastBarWidth) {
    m_nLastBarWidth = extent;
    repaint();
  }
  if (pos != previous) AnnounceValue();
  return previous;
}

long CTextProgressCtrl::SetRange(int low, int high) {
  const long previous = PackRange(m_nRangeMin, m_nRangeMax);
  const bool changed = low != m_nRangeMin || high != m_nRangeMax;
  m_nRangeMin = low;
  m_nRangeMax = high;
  if (changed) AnnounceValue();
  return previous;
}

long CTextProgressCtrl::SetText(const char* text) {
  const long result = 1;  // what storing the window text answers
  const bool changed = text ? m_strCustomText != text : !m_strCustomText.empty();
  if (changed) {
    m_strCustomText = text ? text : "";
    update();
    AnnounceValue();  // the text read out is the value's text
  }
  return result;
}

long CTextProgressCtrl::GetText(std::size_t bufferSize, char* buffer) const {
  if (buffer == nullptr || bufferSize == 0) {
    return 0;
  }
  std::size_t count = std::min(m_strCustomText.size(), bufferSize - 1);
  // Never cut a multibyte character: back off to the start of the one that
  // would be split.
  while (count > 0 && count < m_strCustomText.size() &&
         (static_cast<unsigned char>(m_strCustomText[count]) & 0xC0) == 0x80) {
    --count;
  }
  std::memcpy(buffer, m_strCustomText.data(), count);
  buffer[count] = '\0';
  return static_cast<long>(count);
}

long CTextProgressCtrl::SetShowText(std::uintptr_t show) {
  const long result = 0;  // the plain control ignores this message
  if (show != m_bShowText) {
    update();
  }
  m_bShowText = show;
  return result;
}

double CTextProgressCtrl::Fraction() const {
  return (static_cast<double>(m_nPos) - m_nRangeMin) /
         (static_cast<double>(m_nRangeMax) - m_nRangeMin);
}

int CTextProgressCtrl::FilledExtent(int total) const {
  if (m_nRangeMin >= m_nRangeMax) {
    return kNoBar;
  }
  return TruncSaturated(total * Fraction(), kExtentLimit);
}

QColor CTextProgressCtrl::BarColor() const {
  return m_crBar == CLR_DEFAULT ? palette().color(QPalette::Active, QPalette::Highlight)
                                : FromColorRef(m_crBar);
}

QColor CTextProgressCtrl::EmptyColor() const {
  return m_crBarBk == CLR_DEFAULT ? palette().color(QPalette::Active, QPalette::Base)
                                  : FromColorRef(m_crBarBk);
}

void CTextProgressCtrl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A real change of size forces the next position to repaint. The resize
  // that Qt delivers late, when a bar laid out while hidden is first shown,
  // changes nothing: positions set meanwhile were measured at this size.
  if (event->oldSize().isValid() && event->oldSize() != event->size()) m_nLastBarWidth = -1;
}

void CTextProgressCtrl::paintEvent(QPaintEvent* event) {
  ++m_nPaintCount;
  if (m_nRangeMin >= m_nRangeMax) {
    return;  // an empty range draws nothing
  }
  const QColor barColor = BarColor();
  const QColor emptyColor = EmptyColor();
  const QRect client = rect();
  const int right = client.width();
  const int bottom = client.height();

  QPainter target(this);
  CMemDC_1 dc(target, event->rect(), palette().color(backgroundRole()));
  QPainter& painter = dc.painter();

  // Split the client area at the bar's edge. An extent beyond either end
  // draws the same as one at that end.
  QRect filled;
  QRect empty;
  if (isVertical()) {
    const int top = bottom - std::clamp(FilledExtent(bottom), 0, bottom);
    filled = FromEdges(0, top, right, bottom);
    empty = FromEdges(0, 0, right, top);
  } else {
    const int edge = std::clamp(FilledExtent(right), 0, right);
    filled = FromEdges(0, 0, edge, bottom);
    empty = FromEdges(edge, 0, right, bottom);
  }
  if (!filled.isEmpty()) {
    painter.fillRect(filled, barColor);
  }
  if (!empty.isEmpty()) {
    painter.fillRect(empty, emptyColor);
  }

  if (m_bShowText == 0 || isVertical()) {
    return;
  }
  const QString shown = DisplayText();
  const std::string& text = m_strCustomText;  // the verdicts come only as custom text

  // The verdicts stand out in a larger face; everything else is small.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(text == "NG" || text == "PASS" ? 27 : 14);
  font.setWeight(QFont::Black);
  painter.setFont(font);

  // The same text twice, each copy clipped to one side of the edge, in the
  // colour that contrasts with that side.
  const QColor overFilled = m_crText == CLR_DEFAULT ? emptyColor : FromColorRef(m_crText);
  const QColor overEmpty = m_crText == CLR_DEFAULT ? barColor : FromColorRef(m_crText);
  for (const auto& [clip, color] : {std::pair{filled, overFilled}, std::pair{empty, overEmpty}}) {
    if (clip.isEmpty()) {
      continue;
    }
    painter.save();
    painter.setClipRect(clip);
    painter.setPen(color);
    painter.drawText(client, m_uTextFormat, shown);
    painter.restore();
  }
}

}  // namespace quorlex
